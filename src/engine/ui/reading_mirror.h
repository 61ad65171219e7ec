#pragma once

#include "engine/scene/component.h"

namespace engine {

class RectTransform;

// Mirrors a rectangle about the middle of its parent: its anchors, pivot and offset. Doing it twice gives the first.
void FlipAcrossParent(RectTransform& rect);

// On a card or a panel whose parts stand where their anchors put them, rather than in a row: in a language read from
// the right it mirrors them, so that what stood at the left stands at the right, and back when the language changes
// again. Rows and grids below it run from the right by themselves: it mirrors what they don't place, at every depth,
// but leaves alone what scrolls, what a slider places, what a row that is `Fixed` holds, and what another mirror below
// it holds.
class ReadingMirror : public Component {
 public:
  // 1, or -1 while the object stands in a mirror: code that moves it sideways, or places parts along a bar, goes
  // that way.
  static float Forward(const Object& object);

  void CopyFrom(const ReadingMirror& source, const CopyMap& copies);

 private:
  void OnAwake() override;
  void Follow();
  void FlipBelow(Object& parent);

  bool _mirrored = false;
};

}  // namespace engine
