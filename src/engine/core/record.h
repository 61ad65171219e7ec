#pragma once

#include <algorithm>
#include <limits>
#include <memory>
#include <type_traits>

#include "engine/core/json.h"
#include "engine/core/math.h"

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
// A field is a bool, number, enum (as its number), string, Vec3, Json, record, or a vector, string-keyed
// map, optional or shared_ptr of these. An empty optional or pointer stands for an absent member. A type with a form
// of its own has the members `Json WriteJson() const` and `void ReadJson(const Json&)` in place of `FIELDS`.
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

// One field of one live record, for code that knows neither type.
struct Field {
  std::string_view name;
  void* address;
  void (*read)(const Json&, void*);
  Json (*write)(const void*);

  Json Get() const { return write(address); }
  void Set(const Json& json) const { read(json, address); }
};

template <class T>
Field Named(std::string_view name, T& value) {
  return {name, &value, [](const Json& json, void* address) { ReadValue(json, *static_cast<T*>(address)); },
          [](const void* address) { return WriteValue(*static_cast<const T*>(address)); }};
}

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
    for (size_t i = 0; i < json.Keys().size(); ++i) ReadValue(json[i], value[json.Keys()[i]]);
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
    for (const auto& [key, element] : value) object.Set(key, WriteValue(element));
    return object;
  } else {
    return detail::WriteFields(FieldsOf(const_cast<T&>(value)));
  }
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
