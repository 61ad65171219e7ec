#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"

namespace drive {

// The driver counts pixels as a picture does, from the top left; the engine counts from the bottom left.
engine::Vec2 Flipped(engine::Vec2 pixel);

// What the player can see at one moment. It is out of date as soon as another frame runs.
//
// An element of the interface is visible if something at or below it shows on the screen, covered or not. Any other
// object is visible while it is active. Elements are asked for like this:
//   CloseBtn               by name
//   SettingPop/CloseBtn    anywhere below another
//   Cell[2]/PlayBtn        the third of its name, in reading order
//   @Play                  by the text that it shows
class Screen {
 public:
  Screen();

  // The visible matches; those that a press would reach come first.
  std::vector<engine::Object*> Find(std::string_view path) const;
  // Why a press at the element's centre wouldn't reach it, or empty.
  std::string Obstacle(const engine::Object& element) const;
  // The texts that show at and below the element.
  std::vector<std::string> TextsOf(const engine::Object& element) const;
  // One line for each visible element of the interface.
  std::string Tree() const;

  static engine::Vec2 CentreOf(const engine::Object& element);

 private:
  // Of the graphics at and below an element.
  struct Extent {
    int front = -1;  // the place of the last to be drawn
    bool takesPresses = false;
  };

  void Gather(engine::Object& object, bool inInterface);
  std::vector<engine::Object*> Narrow(const std::vector<engine::Object*>* above, std::string_view step) const;
  const std::string* ShownText(const engine::Object& element) const;

  std::unordered_map<const engine::Object*, Extent> _extents;
  std::unordered_map<const engine::Component*, int> _places;  // of the graphics that show, in drawing order
  std::vector<engine::Object*> _visible;                      // in tree order
};

}  // namespace drive
