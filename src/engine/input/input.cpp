/*
 * Turns the host's queue of window events into one pointer, a wheel and keystrokes for each frame.
 * `Step` clears what belonged to the last frame, then applies events in order until `MustWait`
 * holds one back; that one and those behind it stay queued. Focus, pause, link and quit events go
 * on to `Application`.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/input/application.h"

namespace engine {
namespace {

using platform::InputEvent;
using platform::InputSource;
using Type = InputEvent::Type;

// A host without a window still takes the events that are sent to it.
InputSource& Source() {
  Host& host = Engine::Current().host;
  InputSource* source = host.Find<InputSource>();
  return source ? *source : host.Emplace<InputSource>();
}

}  // namespace

Input::Input() : System({Phase::Input}) {}

bool Input::KeyPressed(Key key) const {
  return std::ranges::any_of(keystrokes, [key](const Keystroke& stroke) { return stroke.key == key; });
}

void Input::SetTextEntry(bool on) { Source().SetTextEntry(on); }

void Input::Send(InputEvent event) {
  Get();
  Source().Push(std::move(event));
}

void Input::Step(Phase) {
  // A touch that began or moved carries on as stationary; one that ended or was canceled becomes
  // none.
  touch = Held() ? std::optional(TouchPhase::Stationary) : std::nullopt;
  delta = wheel = Vec2(0);
  keystrokes.clear();
  Application::Get().Begin();

  // One at a time, since a listener may send more.
  auto& events = Source().events;
  while (!events.empty() && !MustWait(events.front())) {
    // Taken off the queue before it is applied, since a listener may change the queue.
    const InputEvent event = std::move(events.front());
    events.erase(events.begin());
    Apply(event);
  }
}

// Moves add up within a frame, and only the release waits for them. After a press, a release or a
// cancel everything waits. So a press, two moves to new points and a release that arrive together
// take three frames: Began, Moved, Ended.
bool Input::MustWait(const InputEvent& event) const {
  if (touch == TouchPhase::Moved) return event.type == Type::PointerUp;
  return touch && touch != TouchPhase::Stationary;
}

void Input::Apply(const InputEvent& event) {
  switch (event.type) {
    case Type::PointerDown:
      if (Held()) break;
      position = {event.x, event.y};
      // Hovering earlier in this frame must not count as a drag.
      delta = Vec2(0);
      touch = TouchPhase::Began;
      break;
    case Type::PointerMove: MoveTo({event.x, event.y}); break;
    case Type::PointerUp:
      MoveTo({event.x, event.y});
      if (Held()) touch = TouchPhase::Ended;
      break;
    case Type::Wheel: wheel += Vec2(event.x, event.y); break;
    case Type::Key: keystrokes.push_back({.key = event.key}); break;
    case Type::Text: keystrokes.push_back({.text = event.text}); break;
    case Type::FocusGained: Application::Get().SetFocus(true); break;
    case Type::FocusLost:
      CancelTouch();
      Application::Get().SetFocus(false);
      break;
    case Type::Minimised:
      CancelTouch();
      Application::Get().SetPaused(true);
      break;
    case Type::Restored: Application::Get().SetPaused(false); break;
    case Type::Link: Application::Get().linkOpened.Dispatch(event.text); break;
    case Type::Quit: Application::Get().Quit(); break;
  }
}

void Input::MoveTo(Vec2 point) {
  if (point == position) return;
  delta += point - position;
  position = point;
  if (Held()) touch = TouchPhase::Moved;
}

void Input::CancelTouch() {
  if (Held()) touch = TouchPhase::Canceled;
}

}  // namespace engine
