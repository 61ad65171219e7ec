#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/record.h"

namespace engine {

// A method that takes nothing, as the debug tools call it: its result as JSON, or none if it returns nothing.
struct Method {
  std::string name;
  std::function<std::optional<Json>(void*)> call;
};

// A type as the debug tools see it. They reach only what its registration names.
class InspectedType {
 public:
  const std::string& Name() const { return _name; }
  TypeId Type() const { return _type; }

  // The data members of one of its objects, without those kept out.
  std::vector<Field> FieldsOf(void* object) const;
  const Method* FindMethod(std::string_view name) const;
  // A field kept out is named so in the code or in JSON.
  bool KeepsOut(const Field& field) const;

  // The one object of a type that has one (the application, a holder of settings); otherwise null.
  void* Instance() const { return _instance ? _instance() : nullptr; }
  // Its objects that exist now, if it can tell. They are for use at once: the next frame may destroy them.
  std::vector<void*> Live() const { return _live ? _live() : std::vector<void*>{}; }
  // For a type that loads itself by path, such as a picture of the package; null if it doesn't or the path names
  // nothing.
  std::shared_ptr<void> Load(std::string_view path) const { return _load ? _load(path) : nullptr; }

 private:
  template <class T>
  friend class TypeRegistration;
  friend class TypeRegistry;

  std::string _name;
  TypeId _type = nullptr;
  std::function<std::vector<Field>(void*)> _fields;
  std::vector<Method> _methods;
  std::vector<std::string> _keptOut;
  std::function<void*()> _instance;
  std::function<std::vector<void*>()> _live;
  std::function<std::shared_ptr<void>(std::string_view)> _load;
};

// A live object with the type that describes it. Both are null if its type isn't registered.
struct Inspected {
  const InspectedType* type = nullptr;
  void* object = nullptr;

  explicit operator bool() const { return type && object; }
  std::vector<Field> Fields() const { return type->FieldsOf(object); }
  // By the member's name in the code, else in JSON, else in the code in any case. None if it isn't reachable.
  std::optional<Field> FindField(std::string_view name) const;
  const Method* FindMethod(std::string_view name) const { return type->FindMethod(name); }
  std::optional<Json> Call(const Method& method) const { return method.call(object); }
};

// What a type lets the tools reach, named as it is registered:
//
//   TypeRegistry::Get().Add<UsrDataModel>("UsrDataModel")
//       .Fields([](UsrDataModel& model) { return FieldsOf(model.data); })
//       .Method("UnlockLevelCount", &UsrDataModel::UnlockLevelCount)
//       .KeepOut("AppleToken");
template <class T>
class TypeRegistration {
 public:
  explicit TypeRegistration(InspectedType& type) : _type(type) {}

  // In place of the `FIELDS` list, which the type has by default.
  TypeRegistration& Fields(std::function<std::vector<Field>(T&)> list) {
    _type._fields = [list = std::move(list)](void* object) { return list(*static_cast<T*>(object)); };
    return *this;
  }
  // A member function without parameters, or anything else that can be called with a `T&`.
  template <class Call>
  TypeRegistration& Method(std::string name, Call call) {
    _type._methods.push_back({std::move(name), [call = std::move(call)](void* object) -> std::optional<Json> {
                                using Result = std::invoke_result_t<const Call&, T&>;
                                if constexpr (std::is_void_v<Result>) {
                                  std::invoke(call, *static_cast<T*>(object));
                                  return std::nullopt;
                                } else {
                                  return AsJson(std::invoke(call, *static_cast<T*>(object)));
                                }
                              }});
    return *this;
  }
  // Leaves a field out of reach: a secret, such as a login token or a password. JSON that the tools show of any value
  // also loses the members of this name, whatever their case, so that a copy of the secret elsewhere stays hidden.
  TypeRegistration& KeepOut(std::string fieldName) {
    _type._keptOut.push_back(std::move(fieldName));
    return *this;
  }
  TypeRegistration& One(std::function<T&()> instance) {
    _type._instance = [instance = std::move(instance)]() -> void* { return &instance(); };
    return *this;
  }
  TypeRegistration& Live(std::function<std::vector<T*>()> all) {
    _type._live = [all = std::move(all)] {
      std::vector<void*> objects;
      for (T* object : all()) objects.push_back(object);
      return objects;
    };
    return *this;
  }
  TypeRegistration& LoadsByPath(std::function<std::shared_ptr<T>(std::string_view)> load) {
    _type._load = [load = std::move(load)](std::string_view path) -> std::shared_ptr<void> { return load(path); };
    return *this;
  }

 private:
  template <class Value>
  static Json AsJson(const Value& value) {
    if constexpr (std::is_convertible_v<const Value&, std::string> && !std::is_same_v<Value, Json>) {
      return Json(std::string(value));
    } else {
      return WriteValue(value);
    }
  }

  InspectedType& _type;
};

// The types that the debug tools can look into by name. The engine's own go by "engine." and their name, and are
// searched before the game's.
class TypeRegistry {
 public:
  TypeRegistry();
  static TypeRegistry& Get() { return Engine::Get<TypeRegistry>(); }

  // A name given again replaces the earlier registration.
  template <class T>
  TypeRegistration<T> Add(std::string name) {
    InspectedType& type = Insert(std::move(name), TypeOf<T>(), typeid(T));
    if constexpr (requires(T & object) { FieldsOf(object); }) {
      type._fields = [](void* object) { return std::vector<Field>(FieldsOf(*static_cast<T*>(object))); };
    }
    return TypeRegistration<T>(type);
  }

  // For the engine's files, at start-up: `add` registers their types in every registry that is made from then on.
  using EngineTypes = void (*)(TypeRegistry&);
  static bool AddEngineTypes(EngineTypes add);

  const InspectedType* Find(std::string_view name) const;
  const InspectedType* Find(TypeId type) const;
  // The engine's first, each list in the order of registration.
  std::vector<const InspectedType*> Types() const;
  // By the object's run-time type, for a class with virtual functions.
  template <class T>
  Inspected Of(T& object) const {
    if constexpr (std::is_polymorphic_v<T>) {
      const auto found = _byRunTimeType.find(typeid(object));
      if (found == _byRunTimeType.end()) return {};
      return {found->second, const_cast<void*>(dynamic_cast<const void*>(&object))};
    } else {
      const InspectedType* type = Find(TypeOf<std::remove_const_t<T>>());
      return {type, type ? const_cast<std::remove_const_t<T>*>(&object) : nullptr};
    }
  }

  // A text such as "GameSetting.DebugMsg" names a member of a type: the type before its last ".", the member after.
  // A text that holds "Application" anywhere names the application's; one without a "." names no type.
  struct MemberPath {
    std::string typeName, member;
    const InspectedType* type = nullptr;
  };
  MemberPath Resolve(std::string_view text) const;

  // A value as the tools may show it: without the members that any type keeps out, at any depth.
  Json Shown(const Json& value) const;
  // `Field::Text`, with the same care.
  std::string TextOf(const Field& field) const;

 private:
  InspectedType& Insert(std::string name, TypeId type, std::type_index runTimeType);

  std::vector<std::unique_ptr<InspectedType>> _engineTypes, _gameTypes;
  std::map<std::type_index, const InspectedType*> _byRunTimeType;
  std::map<TypeId, const InspectedType*> _byType;
  bool _addingEngineTypes = false;
};

}  // namespace engine
