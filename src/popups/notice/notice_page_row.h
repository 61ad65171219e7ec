#pragma once

#include <map>
#include <vector>

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "kit/prelude.h"

namespace marvolune {

// The row of notice pages that a swipe moves, on the object that holds the pages. The page in the middle is the
// largest; a swipe settles on the nearest page, and when a page closes the others close up. The pages follow one
// another in the reading direction of the language in use when the first page comes: from the right in Arabic.
class NoticePageRow : public Component {
 public:
  static constexpr float kPageDistance = 590;  // between the middles of neighbouring pages
  static constexpr float kPageMaxScale = 0.8f;
  static constexpr float kPageMinScale = 0.7f;
  static constexpr float kSwitchFactor = 0.5f;  // the share of the way to a neighbour that a swipe must go

  // Where a page stands in a slot, and how large it is there.
  struct Rect {
    float posx = 0;
    float size = 0;
  };

  // A swipe has come to rest, on the page `Current()`.
  Signal<> settledSignal;

  // Forgets the pages, for a board built afresh.
  void Clear();
  // Puts a page into the next slot, smaller the further it is from the middle.
  void AddPage(Ref<Object> page);
  // Remembers where each slot stands, once all pages are in; the first page is in the middle.
  void Arrange();
  // Drags the row by so many canvas units, and lets go.
  void OnDragPage(float deltaX);
  void OnDragEnd();
  // Takes the page in the middle out. The pages after it move one slot towards the middle; after the last page,
  // those before it do, and its left neighbour becomes the middle.
  void RemovePage();

  int Current() const { return _curPageIndex; }
  bool Settling() const { return _settling; }

 private:
  struct Slot {
    Ref<Object> object;
    int index = 0;  // the slot
    float oriSize = kPageMaxScale;
  };

  // Distances from the start, which is the left unless the language reads from the right.
  float XOf(Object& page) const;
  void SetX(Object& page, float x) const;
  void SetSize(Slot& slot, float parentPos);
  void ReSetMaxMin();
  void ResizeAll();
  Routine AutoSize(float target);
  Routine RectMoveToTargetPos(Ref<Object> page, Rect target);

  std::vector<Slot> _slots;
  std::map<int, Rect> allRectDic;
  std::vector<float> settlePosList;
  float minX = 0, maxX = 0;
  int _curPageIndex = 0;
  bool _settling = false;
  float _forward = 1;  // -1 when the pages follow one another leftwards
};

}  // namespace marvolune
