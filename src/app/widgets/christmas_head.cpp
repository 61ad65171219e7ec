#include "app/widgets/christmas_head.h"

#include "kit/kit.h"

namespace marvolune {
namespace {

// Worn by a button while the holidays are on: the brim rests on its top edge a little in from the left corner, and
// the hat leans out over that corner, clear of the button's words and of the red dot on its other corner.
constexpr float kHatTilt = 20;  // degrees
constexpr float kHatDip = 6;    // how far the brim of a hat of the usual size sinks into the button's edge

}  // namespace

Node ChristmasHead(std::string name, float side) {
  using namespace kit;
  return Floating(kit::Icon(std::move(name), marvolune::Icon::Hat, side, color::kMagenta))
      .Anchors(anchor::kTopLeft, anchor::kTopLeft)
      .Pivot(anchor::kBottom)
      .Offset(side / 2 + space::kXs, -kHatDip * side / kHat)
      .Rotated({0, 0, kHatTilt})
      .Inactive();
}

}  // namespace marvolune
