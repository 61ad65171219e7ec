/*
 * Each step reads the input, finds what lies under the pointer, and turns that into hover, press,
 * drag and wheel calls on components. `Ask` puts a question to the handlers of one object, and
 * `Rise` climbs the parents until one answers true. `_event` lasts from frame to frame, so what a
 * press or a look found is still there for the steps that follow. A press may become a drag in
 * `Move`, which can end the press early; letting go ends first the press, then the drag.
 */
#include "engine/ui/pointer.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/canvases.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace engine {
namespace {

// Asks each of the object's running handlers, and says whether any answered true.
template <class Handler, class Question>
bool Ask(const Ref<Object>& object, Question question) {
  bool any = false;
  // By index, since a handler may add components or destroy the object.
  for (size_t i = 0; object && i < object->Components().size(); ++i) {
    Component& component = *object->Components()[i];
    auto* handler = component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
    // The loop goes on after a yes, since the object's other handlers have to hear the event too.
    if (handler) Contain([&] { any |= question(*handler); });
  }
  return any;
}

template <class Handler>
void Send(Ref<Object> object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
  Ask<Handler>(object, [&](Handler& handler) {
    (handler.*method)(event);
    return true;
  });
}

// The nearest object, from `object` upwards, with a handler that answers true.
template <class Handler, class Question>
Ref<Object> Rise(Ref<Object> object, Question question) {
  while (object && !Ask<Handler>(object, question)) object = object ? object->Parent() : nullptr;
  return object;
}

constexpr auto kAnyHandler = [](const auto&) { return true; };

bool IsHandle(const Ref<Object>& object) { return Ask<IDragHandler>(object, std::mem_fn(&IDragHandler::DragsAtOnce)); }

}  // namespace

Pointer::Pointer() : System({Phase::Pointer}) { Input::Get(); }

Ref<Object> Pointer::Raycast(Vec2 point) {
  const std::vector<Ref<Graphic>> hits = Engine::Get<Canvases>().Raycast(point);
  return hits.empty() ? nullptr : &hits.front()->object;
}

Ref<Object> Pointer::PressTarget(Ref<Object> hit) { return Rise<IPressHandler>(hit, kAnyHandler); }

void Pointer::SendClick(Object& target, const PointerEvent& event) { Send(target, &IPressHandler::OnClick, event); }

void Pointer::Select(Ref<Object> object) {
  if (object != std::exchange(_selected, object)) selectionChanged.Dispatch();
}

void Pointer::Step(Phase) {
  const Input& input = Input::Get();
  _event.position = input.position;
  _event.delta = input.delta;
  _event.wheel = input.wheel;
  // Now and then for a resting pointer too, since things move under it.
  constexpr int kFramesBetweenLooks = 6;
  const bool stirred = input.Pressed() || input.Released() || input.delta != Vec2(0) || input.wheel != Vec2(0);
  // A press and a release get a fresh hit, which `Press` and `EndPress` rely on. For a resting
  // pointer it may be up to five frames old.
  if (stirred || Time::Frame() % kFramesBetweenLooks == 0) _event.hit = Raycast(input.position);
  // Nothing lights up under a drag.
  Hover(_dragged ? _dragged : _event.hit);

  if (input.Pressed()) Press();
  if (input.touch && input.delta != Vec2(0)) Move();
  if (input.touch && !input.Held()) {
    EndPress(input.Released());
    EndDrag();
  }
  if (input.wheel != Vec2(0)) Wheel();
}

void Pointer::Hover(Ref<Object> hit) {
  // The chain starts with the same object as before, or is empty as before, so nobody has to be
  // told.
  if (_hovered.empty() ? !hit : hit && _hovered.front() == hit) return;
  std::vector<Ref<Object>> hovered;
  for (; hit; hit = hit->Parent()) hovered.push_back(hit);
  const std::vector<Ref<Object>> earlier = std::exchange(_hovered, hovered);
  for (const Ref<Object>& object : earlier) {
    // Parents that both chains share hear nothing: between two children of one panel, the first
    // gets an exit and the second an enter, but the panel neither.
    if (std::ranges::count(hovered, object) == 0) Send(object, &IHoverHandler::OnPointerExit, _event);
  }
  for (const Ref<Object>& object : hovered) {
    if (std::ranges::count(earlier, object) == 0) Send(object, &IHoverHandler::OnPointerEnter, _event);
  }
}

void Pointer::Press() {
  _event.pressPosition = _event.position;
  _dragOrigin = _event.hit;
  const bool caught(Rise<IDragHandler>(_event.hit, [](IDragHandler& handler) { return handler.CatchPress(); }));
  _event.pressed = PressTarget(_event.hit);
  // A caught press goes to nobody, unless its target is a handle. With no target, the selection is
  // cleared below as well.
  if (caught && !IsHandle(_event.pressed)) _event.pressed = nullptr;

  const Ref<Selectable> control = _event.pressed ? _event.pressed->Get<Selectable>() : nullptr;
  Select(control && control->AcceptsInput() ? _event.pressed : nullptr);
  Send(_event.pressed, &IPressHandler::OnPointerDown, _event);
}

void Pointer::Move() {
  const bool farEnough = glm::distance(_event.position, _event.pressPosition) >= kDragThreshold;
  if (_dragOrigin && (farEnough || IsHandle(_event.pressed))) BeginDrag();
  // Follows `OnBeginDrag` in the same frame, and reaches nobody while there is no drag.
  Send(_dragged, &IDragHandler::OnDrag, _event);
}

void Pointer::BeginDrag() {
  // Emptied at once, so that a press looks for a drag handler only once, even if it finds none.
  const Ref<Object> origin = std::exchange(_dragOrigin, nullptr);
  _dragged = Rise<IDragHandler>(origin, [&](IDragHandler& handler) { return handler.WantsDrag(_event); });
  // Nobody wanted a drag in this direction, so the nearest object with a drag handler gets it
  // anyway.
  if (!_dragged) _dragged = Rise<IDragHandler>(origin, kAnyHandler);
  if (!_dragged) return;
  // An object that is both pressed and dragged keeps its press, which can still end in a click.
  if (_dragged != _event.pressed) EndPress(false);
  Send(_dragged, &IDragHandler::OnBeginDrag, _event);
}

void Pointer::EndPress(bool mayClick) {
  // Settled before `OnPointerUp`, whose handlers may change the scene. If nothing was pressed or
  // hit, both sides are null and the sends reach nobody.
  const bool click = mayClick && PressTarget(_event.hit) == _event.pressed;
  Send(_event.pressed, &IPressHandler::OnPointerUp, _event);
  if (click) Send(_event.pressed, &IPressHandler::OnClick, _event);
  _event.pressed = nullptr;
}

void Pointer::EndDrag() {
  _dragOrigin = nullptr;
  Send(std::exchange(_dragged, nullptr), &IDragHandler::OnEndDrag, _event);
}

void Pointer::Wheel() {
  Rise<IWheelHandler>(_event.hit, [&](IWheelHandler& handler) { return handler.OnWheel(_event); });
}

}  // namespace engine
