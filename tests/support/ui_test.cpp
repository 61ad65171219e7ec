/*
 * Plays a player's gestures as input events, one frame after each, so that the interface reacts to
 * one before the next comes. Down, MoveTo and Up are the basic steps, from which the longer
 * gestures are made; they share _pointer, so a move starts and a release lands where the last step
 * left it.
 */
#include "support/ui_test.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {

using EventType = platform::InputEvent::Type;

Object& UiTest::Show(const Node& node) {
  const auto canvas = Node("Canvas", {node}).With<Canvas>([](Canvas& own) { own.SetReferenceSize(ScreenSize()); });
  Object& shown = canvas.Instantiate()->Child(0);
  Frames(1);
  return shown;
}

Node UiTest::Box(std::string name, std::vector<Node> children) {
  return Node(std::move(name), std::move(children)).With<Image>();
}

Rect UiTest::RectOf(std::string_view name) { return Object::FindInScene(name)->Rectangle().WorldRect(); }

void UiTest::Down(Vec2 point) {
  _pointer = point;
  Send({EventType::PointerDown, point.x, point.y});
}

void UiTest::MoveTo(Vec2 point, int frames) {
  for (; frames > 0; --frames) {
    // Dividing by the frames left gives equal steps and ends on the point: 100 units in 5 frames
    // go by 20 each time.
    _pointer += (point - _pointer) / static_cast<float>(frames);
    Send({EventType::PointerMove, _pointer.x, _pointer.y});
  }
}

void UiTest::Up() { Send({EventType::PointerUp, _pointer.x, _pointer.y}); }

void UiTest::Tap(Vec2 point) {
  Down(point);
  Up();
}

void UiTest::Drag(Vec2 from, Vec2 by) {
  Down(from);
  MoveTo(from + by, 5);
  // These still frames are all that sets a drag apart from a throw.
  RunFor(0.3);
  Up();
}

void UiTest::Throw(Vec2 from, Vec2 by) {
  Down(from);
  MoveTo(from + by, 5);
  Up();
}

void UiTest::Wheel(Vec2 point, float notchesUp) {
  MoveTo(point);
  Send({EventType::Wheel, 0, notchesUp});
}

void UiTest::Type(std::string text) { Send({.type = EventType::Text, .text = std::move(text)}); }

void UiTest::Press(Key key) { Send({.type = EventType::Key, .key = key}); }

void UiTest::Send(platform::InputEvent event) {
  Input::Send(std::move(event));
  Frames(1);
}

}  // namespace engine
