#pragma once

#include <algorithm>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/type_id.h"

// A record lists its fields once, in the order in which they are written:
//
//   struct Gift {
//     int id = 0;
//     std::vector<Reward> rewards;
//     bool isDefault = false;
//     FIELDS(id, rewards, Named("default", isDefault))
//   };
//
//   Gift gift = FromJson<Gift>(text);   FromJsonOverwrite(text, gift);   std::string text = ToJson(gift);
//
// A field is a bool, number, enum (as its number), string, Vec3, Json, record, or a vector, map (keyed by strings,
// numbers or enums, which JSON writes as text), optional or shared_ptr of these. An empty optional or pointer stands
// for an absent member. A type with a form of its own has the members `Json WriteJson() const` and `void ReadJson(const
// Json&)` in place of `FIELDS`.
//
// Reading ignores unknown members, and leaves a field alone if its member is absent or of an unusable kind.
// Nested records are overwritten field by field; lists and maps are replaced.
#define FIELDS(...)                           \
  template <class Lister>                     \
  auto ListFields(Lister lister) {            \
    return lister(#__VA_ARGS__, __VA_ARGS__); \
  }

namespace engine {

template <class T>
void ReadValue(const Json& json, T& value);
template <class T>
Json WriteValue(const T& value);

// What the debug tools make of a field: each kind reads, writes and clears in its own way.
enum class FieldKind { Int32, Int64, Bool, Text, Enum, Float, List, Map, Record };

// A value of an enum with its name. An enum names its values with a function beside it, found by the type:
//   std::span<const engine::Enumerator> EnumeratorsOf(Theme);
// Without one, an enum is known by its numbers alone.
struct Enumerator {
  int64_t value;
  std::string_view name;
};

// What can be done with a field of one type, without knowing the type. One exists for each type.
struct FieldType {
  FieldKind kind;
  std::string name;  // "int32", "list<string>", "map<string, bool>", or a record's or enum's own
  void (*read)(const Json&, void*);
  Json (*write)(const void*);
  void (*reset)(void*);
  bool (*assign)(std::string_view, void*);
  bool (*absent)(const void*);
  std::span<const Enumerator> enumerators;
};

// One field of one live record, for code that knows neither type.
struct Field {
  std::string_view name;  // as JSON writes it
  void* address;
  const FieldType* type;
  // The data member as the code names it, where that differs from `name`: `Named("default", isDefault)`.
  std::string_view member;

  Json Get() const { return type->write(address); }
  void Set(const Json& json) const { type->read(json, address); }

  FieldKind Kind() const { return type->kind; }
  std::string_view TypeName() const { return type->name; }
  std::string_view Member() const { return member.empty() ? name : member; }
  // An optional or a pointer that holds nothing.
  bool Absent() const { return type->absent(address); }

  // As a person reads it: a number or text as it is, a boolean as "True" or "False", an enum by its name, and a
  // list, map or record as indented JSON.
  std::string Text() const;
  // From what a person typed: a number that fits the field's width, "true" or "false", an enum's name or number,
  // any text, or the JSON of a list, map or record. Refused, and the field untouched, when it doesn't read as one.
  bool SetText(std::string_view text) const { return type->assign(text, address); }
  // Clears the field where it lies, so that whoever holds it keeps holding it: a number becomes 0, a boolean false,
  // a text empty, an enum its first value, a list or map empty, and a record a new one. A float keeps its value: it
  // is a measure or a tuning, for which 0 is seldom empty and often harmful. An absent value stays absent.
  void Reset() const { type->reset(address); }
};

template <class T>
const FieldType& FieldTypeOf();

template <class T>
Field Named(std::string_view name, T& value) {
  return {name, &value, &FieldTypeOf<T>(), {}};
}

// The field whose member the code names `name`, else the one that JSON writes so; null if there is neither.
const Field* FindField(std::span<const Field> fields, std::string_view name);

namespace detail {

// Gives each nameless field its name from the text of the `FIELDS` list.
std::vector<Field> NameFields(std::string_view list, std::initializer_list<Field> fields);
void ReadFields(const Json& json, const std::vector<Field>& fields);
Json WriteFields(const std::vector<Field>& fields);
Json ParseObject(std::string_view text);

inline Field AsField(Field&& field) { return field; }
template <class T>
Field AsField(T& value) {
  return Named({}, value);
}

struct FieldLister {
  template <class... Members>
  std::vector<Field> operator()(std::string_view list, Members&&... members) const {
    return NameFields(list, {AsField(static_cast<Members&&>(members))...});
  }
};

// A map's key as a JSON member's name, and back; a name that isn't a number makes no number key.
template <class Key>
std::string KeyText(const Key& key) {
  if constexpr (std::is_convertible_v<const Key&, std::string_view>) {
    return std::string(key);
  } else {
    return std::to_string(static_cast<int64_t>(key));
  }
}
template <class Key>
bool ReadKey(const std::string& text, Key& key) {
  if constexpr (std::is_convertible_v<const std::string&, Key>) {
    key = text;
    return true;
  } else {
    const std::optional<int64_t> number = ParseInt64(text);
    if (number) key = static_cast<Key>(*number);
    return number.has_value();
  }
}

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

}  // namespace detail

template <class Record>
auto FieldsOf(Record& record) -> decltype(record.ListFields(detail::FieldLister{})) {
  return record.ListFields(detail::FieldLister{});
}
std::vector<Field> FieldsOf(Vec3& vector);

template <class T>
void ReadValue(const Json& json, T& value) {
  if constexpr (std::is_same_v<T, Json>) {
    value = json;
  } else if constexpr (std::is_same_v<T, bool>) {
    value = json.AsBool(value);
  } else if constexpr (std::is_enum_v<T>) {
    auto number = static_cast<std::underlying_type_t<T>>(value);
    ReadValue(json, number);
    value = static_cast<T>(number);
  } else if constexpr (std::is_integral_v<T>) {
    using Limits = std::numeric_limits<T>;
    value = std::clamp<int64_t>(json.AsInt64(value), Limits::min(), std::min<uint64_t>(Limits::max(), INT64_MAX));
  } else if constexpr (std::is_same_v<T, float>) {
    value = json.AsFloat(value);
  } else if constexpr (std::is_same_v<T, double>) {
    value = json.AsDouble(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = json.AsString(value);
  } else if constexpr (requires { value.ReadJson(json); }) {
    value.ReadJson(json);
  } else if constexpr (detail::kIs<T, std::optional>) {
    if (json.IsNull()) return value.reset();
    if (!value) value = typename T::value_type{};
    ReadValue(json, *value);
  } else if constexpr (detail::kIs<T, std::shared_ptr>) {
    // Null makes a default record too, so that a list of pointers never has a hole.
    if (!value) value = std::make_shared<typename T::element_type>();
    ReadValue(json, *value);
  } else if constexpr (detail::kIs<T, std::vector>) {
    if (!json.IsArray()) return;
    value.clear();
    for (const Json& item : json.Items()) {
      typename T::value_type element{};
      ReadValue(item, element);
      value.push_back(std::move(element));
    }
  } else if constexpr (requires { typename T::mapped_type; }) {
    if (!json.IsObject()) return;
    value.clear();
    for (size_t i = 0; i < json.Keys().size(); ++i) {
      typename T::key_type key{};
      if (detail::ReadKey(json.Keys()[i], key)) ReadValue(json[i], value[key]);
    }
  } else {
    detail::ReadFields(json, FieldsOf(value));
  }
}

template <class T>
Json WriteValue(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<int64_t>(value);
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Json>) {
    return value;
  } else if constexpr (requires { value.WriteJson(); }) {
    return value.WriteJson();
  } else if constexpr (detail::kIs<T, std::optional> || detail::kIs<T, std::shared_ptr>) {
    return value ? WriteValue(*value) : Json();
  } else if constexpr (detail::kIs<T, std::vector>) {
    Json array = Json::Array();
    for (const auto& element : value) array.Add(WriteValue(element));
    return array;
  } else if constexpr (requires { typename T::mapped_type; }) {
    Json object = Json::Object();
    for (const auto& [key, element] : value) object.Set(detail::KeyText(key), WriteValue(element));
    return object;
  } else {
    return detail::WriteFields(FieldsOf(const_cast<T&>(value)));
  }
}

namespace detail {

template <class T>
constexpr bool kIsMap = requires {
  typename T::mapped_type;
};

// What an optional or a pointer holds, as far down as that goes.
template <class T>
struct Unwrap {
  using Type = T;
};
template <class T>
struct Unwrap<std::optional<T>> : Unwrap<T> {};
template <class T>
struct Unwrap<std::shared_ptr<T>> : Unwrap<T> {};
template <class T>
using Unwrapped = typename Unwrap<T>::Type;

template <class T>
std::span<const Enumerator> EnumeratorsFor() {
  if constexpr (requires(T value) { std::span<const Enumerator>(EnumeratorsOf(value)); }) {
    return EnumeratorsOf(T{});
  } else {
    return {};
  }
}

template <class T>
FieldKind KindOf() {
  if constexpr (!std::is_same_v<T, Unwrapped<T>>) {
    return KindOf<Unwrapped<T>>();
  } else if constexpr (std::is_same_v<T, bool>) {
    return FieldKind::Bool;
  } else if constexpr (std::is_enum_v<T>) {
    return FieldKind::Enum;
  } else if constexpr (std::is_integral_v<T>) {
    return std::in_range<int32_t>(std::numeric_limits<T>::min()) &&
                   std::in_range<int32_t>(std::numeric_limits<T>::max())
               ? FieldKind::Int32
               : FieldKind::Int64;
  } else if constexpr (std::is_floating_point_v<T>) {
    return FieldKind::Float;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return FieldKind::Text;
  } else if constexpr (kIs<T, std::vector>) {
    return FieldKind::List;
  } else if constexpr (kIsMap<T> || std::is_same_v<T, Json>) {
    return FieldKind::Map;
  } else {
    return FieldKind::Record;
  }
}

template <class T>
std::string TypeNameOf() {
  if constexpr (kIs<T, std::optional>) {
    return TypeNameOf<typename T::value_type>() + "?";
  } else if constexpr (kIs<T, std::shared_ptr>) {
    return TypeNameOf<typename T::element_type>();
  } else if constexpr (std::is_same_v<T, bool>) {
    return "bool";
  } else if constexpr (std::is_integral_v<T> && !std::is_enum_v<T>) {
    return (std::is_signed_v<T> ? "int" : "uint") + std::to_string(8 * sizeof(T));
  } else if constexpr (std::is_same_v<T, float>) {
    return "float";
  } else if constexpr (std::is_same_v<T, double>) {
    return "double";
  } else if constexpr (std::is_same_v<T, std::string>) {
    return "string";
  } else if constexpr (std::is_same_v<T, Json>) {
    return "json";
  } else if constexpr (std::is_same_v<T, Vec3>) {
    return "Vec3";
  } else if constexpr (kIs<T, std::vector>) {
    return "list<" + TypeNameOf<typename T::value_type>() + ">";
  } else if constexpr (kIsMap<T>) {
    return "map<" + TypeNameOf<typename T::key_type>() + ", " + TypeNameOf<typename T::mapped_type>() + ">";
  } else {
    return std::string(TypeOf<T>()->name);
  }
}

template <class T>
void ResetValue(T& value) {
  if constexpr (kIs<T, std::optional> || kIs<T, std::shared_ptr>) {
    if (value) ResetValue(*value);
  } else if constexpr (std::is_same_v<T, Json>) {
    value = Json();
  } else if constexpr (std::is_enum_v<T>) {
    const auto values = EnumeratorsFor<T>();
    value = values.empty() ? T{} : static_cast<T>(values.front().value);
  } else if constexpr (std::is_floating_point_v<T>) {
    // Kept: see `Field::Reset`.
  } else if constexpr (std::is_arithmetic_v<T>) {
    value = T{};
  } else if constexpr (std::is_same_v<T, std::string> || kIs<T, std::vector> || kIsMap<T>) {
    value.clear();
  } else if constexpr (std::is_move_assignable_v<T>) {
    value = T{};
  } else {
    ReadValue(WriteValue(T{}), value);
  }
}

bool ReadsAsBool(std::string_view text, bool& value);
std::optional<Json> ParseContainer(std::string_view text, bool array);

template <class T>
bool AssignText(std::string_view text, T& value) {
  if constexpr (kIs<T, std::optional>) {
    typename T::value_type inner = value.value_or(typename T::value_type{});
    if (!AssignText(text, inner)) return false;
    value = std::move(inner);
    return true;
  } else if constexpr (kIs<T, std::shared_ptr>) {
    if (value) return AssignText(text, *value);
    auto made = std::make_shared<typename T::element_type>();
    if (!AssignText(text, *made)) return false;
    value = std::move(made);
    return true;
  } else if constexpr (std::is_same_v<T, Json>) {
    const std::optional<Json> parsed = Json::TryParse(text);
    if (parsed) value = *parsed;
    return parsed.has_value();
  } else if constexpr (std::is_same_v<T, bool>) {
    return ReadsAsBool(text, value);
  } else if constexpr (std::is_enum_v<T>) {
    const auto values = EnumeratorsFor<T>();
    const auto byName = std::ranges::find(values, text, &Enumerator::name);
    std::optional<int64_t> number = byName != values.end() ? byName->value : ParseInt64(text);
    if (number && !values.empty() && std::ranges::find(values, *number, &Enumerator::value) == values.end()) {
      number.reset();  // a number that no name stands for
    }
    if (!number || !std::in_range<std::underlying_type_t<T>>(*number)) return false;
    value = static_cast<T>(*number);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    const std::optional<int64_t> number = ParseInt64(text);
    if (!number || !std::in_range<T>(*number)) return false;
    value = static_cast<T>(*number);
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    const std::optional<double> number = ParseDouble(text);
    if (!number || std::abs(*number) > std::numeric_limits<T>::max()) return false;
    value = static_cast<T>(*number);
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = text;
    return true;
  } else {
    const std::optional<Json> parsed = ParseContainer(text, kIs<T, std::vector>);
    if (parsed) ReadValue(*parsed, value);
    return parsed.has_value();
  }
}

template <class T>
bool IsAbsent(const T& value) {
  if constexpr (kIs<T, std::optional> || kIs<T, std::shared_ptr>) {
    return !value;
  } else {
    return false;
  }
}

}  // namespace detail

template <class T>
const FieldType& FieldTypeOf() {
  static const FieldType type{
      detail::KindOf<T>(),
      detail::TypeNameOf<T>(),
      [](const Json& json, void* address) { ReadValue(json, *static_cast<T*>(address)); },
      [](const void* address) { return WriteValue(*static_cast<const T*>(address)); },
      [](void* address) { detail::ResetValue(*static_cast<T*>(address)); },
      [](std::string_view text, void* address) { return detail::AssignText(text, *static_cast<T*>(address)); },
      [](const void* address) { return detail::IsAbsent(*static_cast<const T*>(address)); },
      detail::EnumeratorsFor<detail::Unwrapped<T>>(),
  };
  return type;
}

template <class Record>
std::string ToJson(const Record& record, bool indented = false) {
  return WriteValue(record).Dump(indented);
}

// Throws `JsonError`, with the record untouched, unless the text is a JSON object.
template <class Record>
void FromJsonOverwrite(std::string_view text, Record& record) {
  ReadValue(detail::ParseObject(text), record);
}

template <class Record>
Record FromJson(std::string_view text) {
  Record record{};
  FromJsonOverwrite(text, record);
  return record;
}

template <class Record>
std::optional<Record> TryFromJson(std::string_view text) {
  try {
    return FromJson<Record>(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

}  // namespace engine
