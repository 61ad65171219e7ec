#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Node;

// A named place in the scene tree, with components. The scene owns it; everyone else holds a `Ref`.
//
// Searches below an object include the object itself (`FindBelow`, `GetBelow`) and inactive children, and go depth
// first in sibling order. Scene-wide searches see active objects only. `T` may be a base class or an interface.
class Object final : public Tracked {
 public:
  static Ref<Object> Create(std::string name, Ref<Object> parent = {});
  ~Object() override;

  // A copy of this object and all below it, under `parent` or at the top level. See `Component` for what is copied.
  Ref<Object> Clone(Ref<Object> parent = {}) const;

  // At the end of the frame. Asking twice does no harm.
  void Destroy();
  void DestroyNow();
  void DestroyChildren();
  // Counts while the object is at the top level.
  void KeepAcrossScenes() { _keptAcrossScenes = true; }

  std::string name;
  std::string tag;
  int layer = 0;
  void SetLayerBelow(int newLayer);

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // The tree.
  Ref<Object> Parent() const { return _parent; }
  // Makes it the last child, or a top-level object. Unless asked, it keeps its local place, not that in the world.
  void SetParent(Ref<Object> parent, bool keepWorldPlace = false);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  // Throws if there is no such child.
  Object& Child(int index) const;
  // A snapshot, safe to walk while the tree changes.
  std::vector<Ref<Object>> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // True for `ancestor` itself too.
  bool IsBelow(const Object& ancestor) const;
  // "Canvas/Panel/Title", from the top level.
  std::string Path() const;

  // A child, or with "Panel/Title" a child's child.
  Ref<Object> Find(std::string_view path) const;
  Ref<Object> FindBelow(std::string_view objectName);
  static Ref<Object> FindInScene(std::string_view nameOrPath);
  static Ref<Object> FindWithTag(std::string_view wantedTag);

  // Components. On an active object, `Add` wakes the component before it returns.
  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    const Ref<T> component = AddAsleep<T>(std::forward<Args>(args)...);
    Wake();
    return component;
  }
  // For setting a component up before `Wake` lets it see its settings.
  template <class T, class... Args>
  T& AddAsleep(Args&&... args);
  void Wake();
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> existing = Get<T>();
    return existing ? existing : Add<T>();
  }

  template <class T>
  Ref<T> Get() const {
    return Cast<T>(First(&Is<T>));
  }
  // The `T` of the child at `path`.
  template <class T>
  Ref<T> Find(std::string_view path) const {
    const Ref<Object> child = Find(path);
    return child ? child->Get<T>() : nullptr;
  }
  // The first `T` at or below this object; with a name, only on objects of that name.
  template <class T>
  Ref<T> GetBelow(std::string_view objectName = {}) const {
    return Cast<T>(FirstBelow(&Is<T>, objectName));
  }
  template <class T>
  std::vector<Ref<T>> GetAllBelow() const {
    std::vector<Ref<T>> all;
    for (Component* component : AllBelow(&Is<T>)) all.push_back(Cast<T>(component));
    return all;
  }
  // Hands each `T` at or below this object to `visit`, in the order of `GetAllBelow`, without making a list of them.
  template <class T, class Visit>
  void ForEachBelow(Visit&& visit) const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) visit(*found);
    }
    for (const auto& child : _children) child->ForEachBelow<T>(visit);
  }
  // The nearest `T` at or above this object.
  template <class T>
  Ref<T> GetAbove() const {
    return Cast<T>(FirstAbove(&Is<T>));
  }
  template <class T>
  static Ref<T> GetInScene() {
    return Cast<T>(FirstInScene(&Is<T>));
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  // The object's rectangle in an interface; added on first use.
  RectTransform& Rectangle();
  RectTransform* FindRectangle() const { return _rectangle; }

  // The place, relative to the parent.
  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);

  // The place in the world.
  const Mat4& WorldMatrix() const;
  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  Vec3 ToWorld(Vec3 localPoint) const;
  Vec3 ToLocal(Vec3 worldPoint) const;

  // The object whose component is being constructed just now, if any.
  static Object* Receiving();

 private:
  friend class Component;
  friend class Node;
  friend class RectTransform;
  friend class World;
  using Objects = std::vector<std::unique_ptr<Object>>;
  using Test = bool (*)(const Component&);

  class Receiver {
   public:
    explicit Receiver(Object& object);
    ~Receiver();

   private:
    Object* _earlier;
  };

  template <class T>
  static bool Is(const Component& component) {
    return std::is_base_of_v<T, Component> || dynamic_cast<const T*>(&component);
  }
  template <class T>
  static Ref<T> Cast(Component* component) {
    return Ref<Component>(component).As<T>();
  }
  Component* First(Test test) const;
  Component* FirstBelow(Test test, std::string_view objectName) const;
  Component* FirstAbove(Test test) const;
  static Component* FirstInScene(Test test);
  std::vector<Component*> AllBelow(Test test) const;

  explicit Object(std::string objectName);
  // Nothing wakes at or below an unfinished object until `Finish`.
  static Object& CreateUnfinished(std::string name, Object* parent);
  Object& CreateChild(std::string childName);
  void Finish();
  void CopyTree(const Object& source, CopyMap& copies);
  void CopySettings(const Object& source, const CopyMap& copies);

  Objects& Siblings() const;
  std::unique_ptr<Object> Detach();
  void Release(Component& component);
  void RefreshActive();
  void MarkActive();
  void MarkMoved();
  void Tell(void (Component::*hook)());
  void TellParentChanged();
  void TellRectChanged() { Tell(&Component::OnRectChanged); }
  void AnnounceDestruction();
  void ExpireTree();
  void Bury();

  Object* _parent = nullptr;
  Objects _children;
  std::vector<std::unique_ptr<Component>> _components;
  RectTransform* _rectangle = nullptr;

  Vec3 _localPosition{0}, _localScale{1};
  Quat _localRotation = kNoRotation;
  mutable Mat4 _worldMatrix{1};
  mutable bool _moved = true;

  bool _activeSelf = true, _activeInHierarchy = false;
  bool _unfinished = false, _dying = false, _keptAcrossScenes = false;
};

template <class T, class... Args>
T& Object::AddAsleep(Args&&... args) {
  const Receiver receiver(*this);
  T* added = new T(std::forward<Args>(args)...);
  Component& component = *_components.emplace_back(added);
  if constexpr (T::kCopied && std::is_default_constructible_v<T>) {
    component._addTwin = [](Object& copy) -> Component* { return &copy.AddAsleep<T>(); };
    if constexpr (requires(T & copy, const CopyMap& copies) { copy.CopyFrom(copy, copies); }) {
      component._copySettings = [](Component& copy, const Component& source, const CopyMap& copies) {
        static_cast<T&>(copy).CopyFrom(static_cast<const T&>(source), copies);
      };
    }
  }
  return *added;
}

}  // namespace engine
