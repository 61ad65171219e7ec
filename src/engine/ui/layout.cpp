/*
 * Gathers the layouts that have gone stale, does them again, and works out the size each object in
 * them asks for. Marking an object climbs through the running groups that place it and queues the
 * topmost. A step of the queue, by phase or on demand, then sizes and arranges each queued root,
 * widths before heights. Sizes set on the way are remembered as driven, which tells them from
 * sizes given by others.
 */
#include "engine/ui/layout.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"

namespace engine {
namespace {

template <class T>
T* Running(const Object& object) {
  T* component = object.Get<T>().Get();
  return component && component->IsActiveAndEnabled() ? component : nullptr;
}

bool IsPlacedByParent(const Object& object) {
  if (!object.Parent() || !Running<LayoutGroup>(*object.Parent())) return false;
  const Ref<LayoutElement> element = object.Get<LayoutElement>();
  return !element || !element->ignoreLayout;
}

Object& LayoutRoot(Object& object) { return IsPlacedByParent(object) ? LayoutRoot(*object.Parent()) : object; }

float ContentSize(Object& object, Axis axis) {
  // The group comes before the graphic, so a panel with a background picture takes the size its
  // group asks for.
  if (const Ref<LayoutGroup> group = object.Get<LayoutGroup>(); group && group->Enabled())
    return group->Preferred(axis);
  const Ref<Graphic> graphic = object.Get<Graphic>();
  if (!graphic) return 0;
  return axis == kHorizontal ? graphic->PreferredWidth() : graphic->PreferredHeight(object.Rectangle().Size().x);
}

// The tops of the layouts that have to be done again.
class LayoutQueue : public System {
 public:
  LayoutQueue() : System({Phase::Layout}) {}

  void Add(Object& root) {
    // Resizing during a layout can lead back here through `OnRectChanged`; without the first test
    // the root being laid out would queue itself again.
    if (&root == _current || std::find(_roots.begin(), _roots.end(), Ref<Object>(root)) != _roots.end()) return;
    _roots.emplace_back(root);
  }

  void Step(Phase) override {
    // A call from within a layout must not swap the lists, as the loop below is still walking
    // `_running`.
    if (_current) return;
    // One layout may resize another below it. The limit only keeps two that fight from hanging the game.
    constexpr int kMostRounds = 16;
    for (int round = 0; round < kMostRounds && !_roots.empty(); ++round) {
      // The two lists trade places, and each keeps its room for the next frame's.
      _running.swap(_roots);
      for (const Ref<Object>& queued : _running) {
        if (!queued || !queued->ActiveInHierarchy()) continue;
        // Looked up again, as the object's parent or its groups may have changed since it was
        // queued.
        _current = &LayoutRoot(*queued);
        Contain([&] { LayOut(*_current); });
        _current = nullptr;
      }
      _running.clear();
    }
  }

 private:
  static void LayOut(Object& root) {
    LayoutGroup* group = Running<LayoutGroup>(root);
    for (const Axis axis : {kHorizontal, kVertical}) {
      if (group && group->Fits(axis)) {
        LayoutElement& element = *root.GetOrAdd<LayoutElement>();
        element.Drive(axis, element.Preferred(axis));
      }
      if (group) group->Arrange(axis);
    }
  }

  std::vector<Ref<Object>> _roots, _running;
  Object* _current = nullptr;
};

}  // namespace

void MarkLayoutDirty(Object& object) {
  if (!object.ActiveInHierarchy()) return;
  Object& root = LayoutRoot(object);
  if (root.Get<LayoutGroup>()) Engine::Get<LayoutQueue>().Add(root);
}

void LayOutNow() { Engine::Get<LayoutQueue>().Step(Phase::Layout); }

bool LayoutElement::IsFixed(Axis axis) {
  NoteGivenSize(axis);
  return _given[axis] > 0;
}

float LayoutElement::Preferred(Axis axis) {
  if (IsFixed(axis)) return std::max(_given[axis], Min(axis));
  if (axis == kVertical) return std::max(ContentSize(object, axis), Min(axis));
  const float content = maxWidth > 0 ? std::min(ContentSize(object, axis), maxWidth) : ContentSize(object, axis);
  // The minimum beats the maximum: content of 300 with a `maxWidth` of 200 gives 200, but 250 if
  // `minWidth` is 250.
  return std::max({content, preferredWidth, Min(axis)});
}

void LayoutElement::Drive(Axis axis, float size) {
  NoteGivenSize(axis);
  RectTransform& rect = Rectangle();
  Vec2 sizeDelta = rect.SizeDelta();
  const bool stretches = rect.AnchorMin()[axis] != rect.AnchorMax()[axis];
  // Between parted anchors the delta is relative to their span: at -20 and 180 wide, a wanted 200
  // gives -20 + 200 - 180 = 0.
  sizeDelta[axis] = stretches ? sizeDelta[axis] + size - rect.Size()[axis] : size;
  _driven[axis] = sizeDelta[axis];
  rect.SetSizeDelta(sizeDelta);
}

void LayoutElement::NoteGivenSize(Axis axis) {
  const float size = Rectangle().SizeDelta()[axis];
  // A size that differs from the last driven one was set by someone else. After driving 120,
  // finding 80 makes 80 the given size, and finding 0 returns the side to its content.
  if (size != _driven[axis]) _given[axis] = _driven[axis] = size;
}

void LayoutElement::CopyFrom(const LayoutElement& source, const CopyMap&) {
  flexibleWidth = source.flexibleWidth;
  flexibleHeight = source.flexibleHeight;
  minWidth = source.minWidth;
  minHeight = source.minHeight;
  maxWidth = source.maxWidth;
  preferredWidth = source.preferredWidth;
  ignoreLayout = source.ignoreLayout;
  atLeastContent = source.atLeastContent;
  // Without both, a copy whose rectangle holds a driven size would take it for a given one.
  _given = source._given;
  _driven = source._driven;
}

}  // namespace engine
