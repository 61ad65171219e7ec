#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "support/engine_test.h"

namespace engine {

// An engine with a player's hand. Every gesture runs the frames that it takes.
class UiTest : public EngineTest {
 protected:
  // Puts the node on a canvas of its own on which a unit is a pixel, and lets it settle.
  Object& Show(const Node& node);
  // Something that takes presses.
  static Node Box(std::string name, std::vector<Node> children = {});
  static Rect RectOf(std::string_view name);
  static Vec2 CentreOf(std::string_view name) { return RectOf(name).Centre(); }

  void Down(Vec2 point);
  void MoveTo(Vec2 point, int frames = 1);
  void Up();
  void Tap(Vec2 point);
  void Tap(std::string_view name) { Tap(CentreOf(name)); }
  // Comes to rest before it lets go.
  void Drag(Vec2 from, Vec2 by);
  // Lets go at full speed.
  void Throw(Vec2 from, Vec2 by);
  void Wheel(Vec2 point, float notchesUp);
  void Type(std::string text);
  void Press(Key key);

 private:
  void Send(platform::InputEvent event);

  Vec2 _pointer{0};
};

}  // namespace engine
