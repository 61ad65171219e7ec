/*
 * Holds what the debug tools can look into: descriptions of types in two lists, the engine's and
 * the game's, and two maps that index the same objects by `TypeId` and by run-time type. `Insert`
 * chooses the list by a flag that is set only while the constructor runs the engine's
 * registrations. Lookups lead from a name or type to a description, and from there to its fields
 * without those kept out; `Shown` filters JSON by the same names.
 */
#include "engine/core/type_registry.h"

#include <algorithm>
#include <cctype>

#include "engine/core/time.h"

namespace engine {
namespace {

// Made on first use, so that `AddEngineTypes` can be called while other files' static objects are
// still being initialised, in whatever order.
std::vector<TypeRegistry::EngineTypes>& EngineTypeLists() {
  static std::vector<TypeRegistry::EngineTypes> lists;
  return lists;
}

bool SameLetters(std::string_view a, std::string_view b) {
  // The parameters are unsigned because `std::tolower` is undefined for negative values other than
  // EOF, which a plain `char` beyond ASCII can be.
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Stands in for the one object of a type whose members are all static.
struct Statics {};

void AddTime(TypeRegistry& types) {
  static Statics time;
  types.Add<Statics>("engine.Time")
      .One([]() -> Statics& { return time; })
      .Method("Now", [](Statics&) { return Time::Now(); })
      .Method("Real", [](Statics&) { return Time::Real(); })
      .Method("Delta", [](Statics&) { return Time::Delta(); })
      .Method("Frame", [](Statics&) { return Time::Frame(); })
      .Method("Scale", [](Statics&) { return Time::Scale(); });
}

}  // namespace

std::vector<Field> InspectedType::FieldsOf(void* object) const {
  if (!_fields || !object) return {};
  std::vector<Field> fields = _fields(object);
  std::erase_if(fields, [this](const Field& field) { return KeepsOut(field); });
  return fields;
}

const Method* InspectedType::FindMethod(std::string_view name) const {
  // If two methods share a name, the one registered first is found. The pointer holds until the
  // type gets another method or is registered anew.
  const auto found = std::ranges::find(_methods, name, &Method::name);
  return found == _methods.end() ? nullptr : &*found;
}

// Compares case exactly, unlike `Shown`, which ignores it.
bool InspectedType::KeepsOut(const Field& field) const {
  return std::ranges::any_of(_keptOut,
                             [&](const std::string& name) { return name == field.Member() || name == field.name; });
}

std::optional<Field> Inspected::FindField(std::string_view name) const {
  if (!*this) return std::nullopt;
  // Fields kept out are already gone from this list, so the looser comparison below can't bring
  // one back. The result is a copy, as the list ends with this call.
  const std::vector<Field> fields = Fields();
  if (const Field* found = engine::FindField(fields, name)) return *found;
  // A name typed by hand, or a label written before a member was renamed, may differ from the code in case alone.
  const auto alike =
      std::ranges::find_if(fields, [&](const Field& field) { return SameLetters(field.Member(), name); });
  return alike != fields.end() ? std::optional(*alike) : std::nullopt;
}

TypeRegistry::TypeRegistry() {
  _addingEngineTypes = true;
  AddTime(*this);
  for (const EngineTypes add : EngineTypeLists()) add(*this);
  _addingEngineTypes = false;
}

bool TypeRegistry::AddEngineTypes(EngineTypes add) {
  EngineTypeLists().push_back(add);
  // The result lets a call initialise a variable at start-up.
  return true;
}

InspectedType& TypeRegistry::Insert(std::string name, TypeId type, std::type_index runTimeType) {
  auto& types = _addingEngineTypes ? _engineTypes : _gameTypes;
  // Looks in the one list only: a game type with the name of an engine type is added beside it,
  // and `Find` by name still returns the engine's.
  auto existing = std::ranges::find(types, name, [](const auto& each) { return each->_name; });
  // In place, so that whoever found the earlier one finds this one.
  InspectedType& inserted =
      existing != types.end() ? (** existing = {}) : *types.emplace_back(std::make_unique<InspectedType>());
  // Drops the index entries of the replaced registration. If a name went from type A to type B,
  // A's entry would otherwise lead to B's description, whose functions would cast an A to a B.
  std::erase_if(_byType, [&](const auto& entry) { return entry.second == &inserted; });
  std::erase_if(_byRunTimeType, [&](const auto& entry) { return entry.second == &inserted; });
  inserted._name = std::move(name);
  inserted._type = type;
  _byType[type] = &inserted;
  _byRunTimeType.insert_or_assign(runTimeType, &inserted);
  return inserted;
}

const InspectedType* TypeRegistry::Find(std::string_view name) const {
  for (const auto* types : {&_engineTypes, &_gameTypes}) {
    const auto found = std::ranges::find(*types, name, [](const auto& each) { return std::string_view(each->_name); });
    if (found != types->end()) return found->get();
  }
  return nullptr;
}

std::vector<const InspectedType*> TypeRegistry::Types() const {
  std::vector<const InspectedType*> all;
  for (const auto* types : {&_engineTypes, &_gameTypes}) {
    for (const auto& type : *types) all.push_back(type.get());
  }
  return all;
}

const InspectedType* TypeRegistry::Find(TypeId type) const {
  const auto found = _byType.find(type);
  return found == _byType.end() ? nullptr : found->second;
}

TypeRegistry::MemberPath TypeRegistry::Resolve(std::string_view text) const {
  MemberPath path;
  // Splits at the last dot: "engine.Time.Now" gives the type "engine.Time" and the member "Now",
  // while "Now" alone gives an empty type name and the member "Now".
  const size_t dot = text.rfind('.');
  path.typeName = text.substr(0, dot == text.npos ? 0 : dot);
  path.member = text.substr(dot == text.npos ? 0 : dot + 1);
  // Tested before the dot, so this also works without one. `typeName` keeps what was written, even
  // though `type` is the application's.
  if (text.find("Application") != text.npos) {
    path.type = Find("engine.Application");
  } else if (dot != text.npos) {
    path.type = Find(path.typeName);
  }
  return path;
}

Json TypeRegistry::Shown(const Json& value) const {
  if (value.IsArray()) {
    Json shown = Json::Array();
    for (const Json& item : value.Items()) shown.Add(Shown(item));
    return shown;
  }
  if (!value.IsObject()) return value;
  // JSON doesn't tell which type it came from, so a key is checked against the names kept out by
  // all registered types. A match drops the whole value under it.
  const auto keptOut = [this](std::string_view key) {
    for (const auto* types : {&_engineTypes, &_gameTypes}) {
      for (const auto& type : *types) {
        if (std::ranges::any_of(type->_keptOut, [&](const std::string& name) { return SameLetters(name, key); })) {
          return true;
        }
      }
    }
    return false;
  };
  Json shown = Json::Object();
  for (size_t i = 0; i < value.Keys().size(); ++i) {
    if (!keptOut(value.Keys()[i])) shown.SetNew(value.Keys()[i], Shown(value.Items()[i]));
  }
  return shown;
}

std::string TypeRegistry::TextOf(const Field& field) const {
  const bool container =
      field.Kind() == FieldKind::List || field.Kind() == FieldKind::Map || field.Kind() == FieldKind::Record;
  // Lists, maps and records can hold members to be kept out further down, so they go through
  // `Shown`; other fields, and absent ones, use their own text.
  return container && !field.Absent() ? Shown(field.Get()).Dump(true) : field.Text();
}

}  // namespace engine
