/*
 * Holds the scene's tree: parents own their children and components, and the world owns the
 * top-level objects. Making, copying and moving objects first settles the links and active flags,
 * and only then runs callbacks, which may change the tree again. Destruction announces itself
 * while the tree is still linked, then marks it as expired and hands it to the world's graveyard.
 * World matrices are worked out on demand and kept until something at or above the object moves.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// The object whose component is being constructed, which the `Component` constructor reads.
// `Receiver` sets it and puts the earlier one back, so that a component can add others from its
// own constructor.
Object* receivingObject = nullptr;

// Callbacks may add, move and destroy things in the middle of a walk. What is destroyed stays in memory until the end
// of the frame, so a snapshot of plain pointers is safe, and every step of a walk does no harm when repeated.
template <class T, class Visit>
void ForEach(const std::vector<std::unique_ptr<T>>& items, Visit visit) {
  // Lists of up to 32 items need no allocation. Whether an item is alive is asked just before its
  // visit, so one destroyed earlier in the walk is passed over.
  constexpr size_t kOnStack = 32;
  std::array<T*, kOnStack> few;
  std::vector<T*> many(items.size() > kOnStack ? items.size() : 0);
  const std::span<T*> snapshot(many.empty() ? few.data() : many.data(), items.size());
  std::ranges::transform(items, snapshot.begin(), [](const auto& item) { return item.get(); });
  for (T* item : snapshot) {
    if (item->Alive()) visit(*item);
  }
}

template <class T>
auto Locate(std::vector<std::unique_ptr<T>>& items, const T* item) {
  return std::ranges::find(items, item, [](const auto& candidate) -> const T* { return candidate.get(); });
}

// Gives up ownership without destroying the item, and closes the gap so that the others keep their
// order. The item must be in the list.
template <class T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& items, const T* item) {
  const auto position = Locate(items, item);
  std::unique_ptr<T> taken = std::move(*position);
  items.erase(position);
  return taken;
}

template <class Predicate>
Object* Search(Object& object, bool activeOnly, const Predicate& matches) {
  // An inactive object hides everything below it, so the whole branch can be skipped.
  if (activeOnly && !object.ActiveInHierarchy()) return nullptr;
  if (matches(object)) return &object;
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (Object* found = Search(object.Child(i), activeOnly, matches)) return found;
  }
  return nullptr;
}

template <class Predicate>
Object* SearchScene(const Predicate& matches) {
  for (const auto& root : Engine::Get<World>().Roots()) {
    if (Object* found = Search(*root, true, matches)) return found;
  }
  return nullptr;
}

// Compares from the last name upwards. "Arm/Hand" fits Robot/Arm/Hand, since the name is Hand and
// the parent's is Arm, but not Robot/Hand.
bool PathEndsWith(const Object& object, std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == path.npos) return object.name == path;
  return object.name == path.substr(slash + 1) && object.Parent() &&
         PathEndsWith(*object.Parent(), path.substr(0, slash));
}

}  // namespace

Object::Receiver::Receiver(Object& object) : _earlier(std::exchange(receivingObject, &object)) {}

Object::Receiver::~Receiver() { receivingObject = _earlier; }

Object* Object::Receiving() { return receivingObject; }

Object::Object(std::string objectName) : name(std::move(objectName)) {}

Object::~Object() = default;

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
  Object& object = CreateUnfinished(std::move(name), parent.Get());
  object.Finish();
  return object;
}

Object& Object::CreateUnfinished(std::string name, Object* parent) {
  Object& object = parent ? parent->CreateChild(std::move(name))
                          : *Engine::Get<World>()._roots.emplace_back(new Object(std::move(name)));
  // Keeps the object and all below it inactive until `Finish`, so components added meanwhile stay
  // asleep.
  object._unfinished = true;
  return object;
}

Object& Object::CreateChild(std::string childName) {
  Object& child = *_children.emplace_back(new Object(std::move(childName)));
  child._parent = this;
  child.layer = layer;
  return child;
}

// The parent hears of its new child only after the child's components have woken.
void Object::Finish() {
  _unfinished = false;
  RefreshActive();
  if (_parent) _parent->Tell(&Component::OnChildrenChanged);
}

Ref<Object> Object::Clone(Ref<Object> parent) const {
  // A copy placed inside its source would become one of the children being walked, and the copying
  // would never end.
  if (parent && parent->IsBelow(*this)) throw std::logic_error(Path() + " can't be copied into itself");
  Object& copy = CreateUnfinished(name, parent.Get());
  CopyMap copies;
  // The tree is copied in full before any settings, so that a reference to a part that comes later
  // in the tree already has a copy to lead to.
  copy.CopyTree(*this, copies);
  copy.CopySettings(*this, copies);
  copy.Finish();
  return copy;
}

void Object::CopyTree(const Object& source, CopyMap& copies) {
  copies._copies[&source] = this;
  tag = source.tag;
  layer = source.layer;
  _activeSelf = source._activeSelf;
  _localPosition = source._localPosition;
  _localRotation = source._localRotation;
  _localScale = source._localScale;
  // The rectangle is made by `Rectangle`, which also sets `_rectangle` on the copy, and so the
  // loop below leaves it out. It is still entered in the map, for the settings pass to find.
  if (source._rectangle) copies._copies[source._rectangle] = &Rectangle();
  for (const auto& component : source._components) {
    if (!component->_addTwin || component.get() == source._rectangle) continue;
    Component* twin = component->_addTwin(*this);
    // Set directly, since the twin is still asleep and no callback is due.
    twin->_enabled = component->_enabled;
    copies._copies[component.get()] = twin;
  }
  for (const auto& child : source._children) CreateChild(child->name).CopyTree(*child, copies);
}

void Object::CopySettings(const Object& source, const CopyMap& copies) {
  for (const auto& component : source._components) {
    if (component->_copySettings) component->_copySettings(*copies(Ref<Component>(*component)), *component, copies);
  }
  for (const auto& child : source._children) copies(Ref<Object>(*child))->CopySettings(*child, copies);
}

void Object::Destroy() { Engine::Get<World>().DestroyLater(*this); }

void Object::DestroyNow() {
  if (_dying) return;
  // Every component below hears of the destruction before anything is detached, so `OnDestroy` can
  // still reach its parent, siblings and children.
  AnnounceDestruction();
  Bury();
}

void Object::DestroyChildren() {
  for (const auto& child : _children) child->Destroy();
}

void Object::AnnounceDestruction() {
  _dying = true;
  // Last added first: a mediator takes its leave while its view is whole.
  for (size_t i = _components.size(); i-- > 0;) {
    // An earlier callback may have removed components and shortened the list, so the index is
    // checked again.
    if (i < _components.size()) _components[i]->AnnounceDestruction();
  }
  ForEach(_children, [](Object& child) { child.AnnounceDestruction(); });
}

// Components that have already taken their leave are in the dying stage and ignore the second
// announcement.
void Object::ExpireTree() {
  Expire();
  _dying = true;
  _activeInHierarchy = false;
  for (const auto& component : _components) {
    component->AnnounceDestruction();  // one that was added while the others took their leave
    component->Expire();
  }
  for (const auto& child : _children) child->ExpireTree();
}

void Object::Bury() {
  if (!Alive()) return;
  ExpireTree();
  // `Detach` clears `_parent`, so it is remembered here for the message afterwards.
  Object* const parent = _parent;
  Engine::Get<World>()._graveyard.push_back(Detach());
  if (parent) parent->Tell(&Component::OnChildrenChanged);
}

void Object::Release(Component& component) {
  // Forgotten first, so that a later `Rectangle` call adds a new one instead of returning the one
  // removed. The graveyard keeps the component in memory, since it may be in the middle of one of
  // its own methods.
  if (&component == _rectangle) _rectangle = nullptr;
  Engine::Get<World>()._graveyard.push_back(Take(_components, &component));
}

void Object::SetLayerBelow(int newLayer) {
  layer = newLayer;
  for (const auto& child : _children) child->SetLayerBelow(newLayer);
}

void Object::SetActive(bool active) {
  // The parent is told whenever this object's own switch changes, even if an inactive ancestor
  // means that nothing wakes or stops.
  if (active == std::exchange(_activeSelf, active)) return;
  RefreshActive();
  if (_parent) _parent->Tell(&Component::OnChildrenChanged);
}

void Object::RefreshActive() {
  const bool wasActive = _activeInHierarchy;
  MarkActive();
  // `Wake` also serves for switching off: each component's `Wake` ends in `RefreshRunning`, which
  // calls `OnDisable` once the object is inactive.
  if (wasActive != _activeInHierarchy) Wake();
}

// All flags are set before the first callback runs, so that it sees the tree as it will be.
void Object::MarkActive() {
  // Looking at the direct parent is enough, because its flag already takes in everything above it
  // and is set before its children's.
  const bool active = _activeSelf && !_unfinished && Alive() && (!_parent || _parent->_activeInHierarchy);
  // If the flag stays the same, so do those below, and the walk can stop here.
  if (active == std::exchange(_activeInHierarchy, active)) return;
  if (!active) {
    for (const auto& component : _components) component->StopAllRoutines();
  }
  for (const auto& child : _children) child->MarkActive();
}

void Object::Wake() {
  // Components wake from the top down, but `OnReady` comes from the bottom up: an object's own are
  // called only after all its children have finished waking. Repeating the walk is harmless, since
  // each component remembers what it has been through.
  ForEach(_components, [](Component& component) { component.Wake(); });
  ForEach(_children, [](Object& child) { child.Wake(); });
  ForEach(_components, [](Component& component) { component.AnnounceReady(); });
}

void Object::Tell(void (Component::*hook)()) {
  ForEach(_components, [hook](Component& component) {
    // Disabled components that have woken are told too; those asleep, waking or dying are not.
    if (component._stage == Component::Stage::Awake) Contain([&] { (component.*hook)(); });
  });
}

void Object::TellParentChanged() {
  Tell(&Component::OnParentChanged);
  ForEach(_children, [](Object& child) { child.TellParentChanged(); });
}

Object::Objects& Object::Siblings() const { return _parent ? _parent->_children : Engine::Get<World>()._roots; }

std::unique_ptr<Object> Object::Detach() {
  // `Siblings` depends on `_parent`, so the object must leave the list before the link is cleared.
  std::unique_ptr<Object> self = Take(Siblings(), this);
  _parent = nullptr;
  return self;
}

void Object::SetParent(Ref<Object> parent, bool keepWorldPlace) {
  // A dying object stays where it is, so that callbacks can't pull it out of a tree that is being
  // destroyed.
  if (parent.Get() == _parent || _dying) return;
  if (parent && parent->IsBelow(*this)) throw std::logic_error(Path() + " can't be its own ancestor");
  // Read before the move, as these are worked out through the old parent.
  const Vec3 position = Position(), scale = WorldScale();
  const Quat rotation = Rotation();
  // The callbacks below may destroy the old parent, so it is held by a `Ref` and tested again
  // before it is told.
  const Ref<Object> oldParent = _parent;
  // An object that steps out to the top level stays on the side of a scene change where it was.
  for (const Object* above = _parent; above; above = above->_parent) _keptAcrossScenes = above->_keptAcrossScenes;

  std::unique_ptr<Object> self = Detach();
  _parent = parent.Get();
  Siblings().push_back(std::move(self));
  // The kept matrices of this object and all below it were worked out through the old parent.
  MarkMoved();
  if (_rectangle) _rectangle->Refresh();
  if (keepWorldPlace) {
    const Vec3 parentScale = _parent ? _parent->WorldScale() : Vec3(1);
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 2 under a parent scaled by 4 gives a local scale of 0.5. If the parent is
    // flat along an axis there is nothing to divide by, and the local scale stays as it was.
    if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
  }

  // Activity is settled before the hooks run, so `OnParentChanged` already reaches components that
  // woke through the move.
  RefreshActive();
  TellParentChanged();
  if (oldParent) oldParent->Tell(&Component::OnChildrenChanged);
  if (parent) parent->Tell(&Component::OnChildrenChanged);
}

Object& Object::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
  return *_children[index];
}

std::vector<Ref<Object>> Object::Children() const {
  std::vector<Ref<Object>> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.emplace_back(*child);
  return children;
}

int Object::SiblingIndex() const { return static_cast<int>(Locate(Siblings(), this) - Siblings().begin()); }

void Object::SetSiblingIndex(int index) {
  Objects& siblings = Siblings();
  // Numbers out of range mean the first or last place.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (_dying || index == SiblingIndex()) return;
  // `index` is the place after the move. Taking A out of A, B, C, D and inserting it at 2 gives B,
  // C, A, D.
  std::unique_ptr<Object> self = Take(siblings, this);
  siblings.insert(siblings.begin() + index, std::move(self));
  if (_parent) _parent->Tell(&Component::OnChildrenChanged);
}

// An object counts as below itself, which also keeps `SetParent` from making it its own parent.
bool Object::IsBelow(const Object& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsBelow(ancestor));
}

std::string Object::Path() const { return _parent ? _parent->Path() + "/" + name : name; }

Ref<Object> Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : _children) {
    // Siblings may share a name. If the first Arm has no Hand, the search for "Arm/Hand" goes on
    // to the next Arm. Inactive objects are found too.
    if (child->name != path.substr(0, slash)) continue;
    if (slash == path.npos) return *child;
    if (Ref<Object> found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Ref<Object> Object::FindBelow(std::string_view objectName) {
  // Starts with this object itself and includes inactive ones, unlike the searches through the
  // scene.
  return Search(*this, false, [&](const Object& object) { return object.name == objectName; });
}

Ref<Object> Object::FindInScene(std::string_view nameOrPath) {
  return SearchScene([&](const Object& object) { return PathEndsWith(object, nameOrPath); });
}

Ref<Object> Object::FindWithTag(std::string_view wantedTag) {
  return SearchScene([&](const Object& object) { return object.tag == wantedTag; });
}

Component* Object::First(Test test) const {
  for (const auto& component : _components) {
    if (test(*component)) return component.get();
  }
  return nullptr;
}

Component* Object::FirstBelow(Test test, std::string_view objectName) const {
  // An empty name lets every object match. An object's own components come before those of its
  // children.
  if (Component* own = objectName.empty() || name == objectName ? First(test) : nullptr) return own;
  for (const auto& child : _children) {
    if (Component* found = child->FirstBelow(test, objectName)) return found;
  }
  return nullptr;
}

Component* Object::FirstAbove(Test test) const {
  Component* own = First(test);
  // The nearest match wins, beginning with this object.
  return own || !_parent ? own : _parent->FirstAbove(test);
}

Component* Object::FirstInScene(Test test) {
  const Object* found = SearchScene([test](const Object& object) { return object.First(test) != nullptr; });
  return found ? found->First(test) : nullptr;
}

std::vector<Component*> Object::AllBelow(Test test) const {
  std::vector<Component*> all;
  // Lists an object's own components before those below it, whether or not they are active.
  for (const auto& component : _components) {
    if (test(*component)) all.push_back(component.get());
  }
  for (const auto& child : _children) std::ranges::copy(child->AllBelow(test), std::back_inserter(all));
  return all;
}

RectTransform& Object::Rectangle() {
  // It has nothing to do on waking, and so may sleep until the object is next woken.
  return _rectangle ? *_rectangle : AddAsleep<RectTransform>();
}

void Object::SetLocalPosition(Vec3 position) {
  _localPosition = position;
  MarkMoved();
  // The rectangle has a position of its own that must keep in step with the object's.
  if (_rectangle) _rectangle->FollowObject();
}

void Object::SetLocalRotation(Quat rotation) {
  _localRotation = rotation;
  MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
  _localScale = scale;
  MarkMoved();
}

void Object::MarkMoved() {
  // A matrix is worked out after its parent's, so everything below a stale one is stale already.
  if (std::exchange(_moved, true)) return;
  for (const auto& child : _children) child->MarkMoved();
}

const Mat4& Object::WorldMatrix() const {
  // Asking for the parent's matrix brings that up to date as well, so an up-to-date object never
  // sits below a stale one. `MarkMoved` relies on this when it stops early.
  if (std::exchange(_moved, false)) {
    Mat4 local = glm::mat4_cast(_localRotation);
    // Scaling the columns of the rotation applies the scale first, along the object's own axes,
    // and then the rotation.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= _localScale[axis];
    local[3] = Vec4(_localPosition, 1);
    _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
  }
  return _worldMatrix;
}

Quat Object::Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }

// Multiplies axis by axis and ignores rotation, so it matches the matrix only where no turned
// object sits below an unevenly scaled one.
Vec3 Object::WorldScale() const { return _parent ? _parent->WorldScale() * _localScale : _localScale; }

void Object::SetPosition(Vec3 position) { SetLocalPosition(_parent ? _parent->ToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
  // The world rotation is the parent's times the local one, so the parent's is undone from the
  // left.
  SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

Vec3 Object::ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }

Vec3 Object::ToLocal(Vec3 worldPoint) const {
  // Only the turning and scaling part is inverted; the position is subtracted first. For an
  // unrotated object at x = 10 with scale 2, the world point x = 14 becomes (14 - 10) / 2 = 2.
  const glm::mat3 axes(WorldMatrix());
  // An object scaled to nothing has only one point.
  return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (worldPoint - Position());
}

}  // namespace engine
