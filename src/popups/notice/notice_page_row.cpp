/*
 * Lays out, drags and settles a row of pages, and closes the gap when one is removed. `AddPage`
 * fills the slots, and `Arrange` then records where each slot stands and where the row must rest
 * to centre each page; dragging and removal depend on both tables. A drag moves the whole row,
 * while a removal moves single pages. Positions pass through `XOf` and `SetX`, which mirror them
 * for right-to-left languages, so the other arithmetic has one direction.
 */
#include "popups/notice/notice_page_row.h"

#include <algorithm>
#include <cmath>

#include "engine/locale/locale.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"

namespace marvolune {
namespace {

constexpr float kStepSeconds = 0.02f;
constexpr int kSteps = 10;  // a settle or a slide takes 0.2 s

// Slot 0 gets 0.8, slot 1 gets 0.7 and slot 2 gets 0.6.
float ScaleOfSlot(int i) { return std::clamp(NoticePageRow::kPageMaxScale - 0.1f * std::abs(i), 0.0f, 0.8f); }
}  // namespace

float NoticePageRow::XOf(Object& page) const { return page.Rectangle().AnchoredPosition().x * _forward; }

void NoticePageRow::SetX(Object& page, float x) const {
  page.Rectangle().SetAnchoredPosition({x * _forward, page.Rectangle().AnchoredPosition().y});
}

void NoticePageRow::Clear() {
  _slots.clear();
  allRectDic.clear();
}

void NoticePageRow::AddPage(Ref<Object> page) {
  const int i = static_cast<int>(_slots.size());
  if (i == 0) _forward = Locale::Get().Current().rightToLeft ? -1 : 1;
  const float s = ScaleOfSlot(i);
  page->SetLocalScale({s, s, 0});
  SetX(*page, i * kPageDistance);
  _slots.push_back({.object = std::move(page), .index = i, .oriSize = s});
}

void NoticePageRow::Arrange() {
  const int n = static_cast<int>(_slots.size());
  // Slots are recorded on both sides of the middle, the negative ones as mirror images: three
  // pages give -1180, -590, 0, 590 and 1180.
  for (int k = 1 - n; k <= n - 1; ++k) {
    const Slot& slot = _slots[std::abs(k)];
    allRectDic[k] = {k < 0 ? -XOf(*slot.object) : XOf(*slot.object), slot.oriSize};
  }
  settlePosList.clear();
  const float x0 = XOf(object);
  // This comes to `x0` minus the page's position. With the row at 0, three pages give 0, -590 and
  // -1180, so the list falls and its front is the maximum.
  for (const Slot& slot : _slots) settlePosList.push_back(2 * x0 - (x0 + XOf(*slot.object)));
  ReSetMaxMin();
  _curPageIndex = 0;
}

void NoticePageRow::SetSize(Slot& slot, float parentPos) {
  const float rowX = XOf(*slot.object->Parent()) + XOf(*slot.object);
  // A page at `parentPos` gets 0.8, one 295 away 0.75, and one 590 or more away the minimum of
  // 0.7.
  float s = kPageMaxScale - 0.1f * std::abs(parentPos - rowX) / kPageDistance;
  if (s < kPageMinScale) s = kPageMinScale;
  slot.object->SetLocalScale({s, s, 0});
}

void NoticePageRow::OnDragPage(float deltaX) {
  if (_settling || _slots.empty()) return;
  SetX(object, XOf(object) + deltaX * _forward);
  ResizeAll();
}

void NoticePageRow::ResizeAll() {
  for (Slot& slot : _slots) SetSize(slot, maxX);
}

void NoticePageRow::OnDragEnd() {
  if (_settling || _slots.empty()) return;
  const int last = static_cast<int>(_slots.size()) - 1;
  const float current = settlePosList[_curPageIndex];
  // The clamp stops a pull past either end from counting as a switch. Between neighbours 590 apart
  // the threshold is 295, so -300 goes to the next page and -200 falls back. One swipe moves by
  // one page at most.
  const float d = std::clamp(XOf(object), minX, maxX) - current;
  const int next = std::min(_curPageIndex + 1, last), previous = std::max(_curPageIndex - 1, 0);
  if (d < 0 && d < (settlePosList[next] - current) * kSwitchFactor) {
    _curPageIndex = next;
  } else if (d > 0 && d > (settlePosList[previous] - current) * kSwitchFactor) {
    _curPageIndex = previous;
  }
  StartRoutine(AutoSize(settlePosList[_curPageIndex]));
}

Routine NoticePageRow::AutoSize(float target) {
  _settling = true;
  for (int step = 0; step < kSteps; ++step) {
    SetX(object, XOf(object) + (target - XOf(object)) / 10);
    ResizeAll();
    co_await Seconds(kStepSeconds);
  }
  // Each step covers only a tenth of the distance left, so the row is put exactly on its target
  // before the signal goes out.
  SetX(object, target);
  ResizeAll();
  _settling = false;
  settledSignal.Dispatch();
}

void NoticePageRow::RemovePage() {
  const int c = _curPageIndex, last = static_cast<int>(_slots.size()) - 1;
  // When the last page closes, the others move up a slot and the row stays put, so the first rest
  // position goes: 0, -590, -1180 becomes -590, -1180. Otherwise the far end goes. A single
  // position is kept.
  if (settlePosList.size() > 1) settlePosList.erase(c == last ? settlePosList.begin() : settlePosList.end() - 1);
  ReSetMaxMin();
  const auto slide = [this](Slot& slot, int index) {
    slot.index = index;
    const auto found = allRectDic.find(index);
    if (found != allRectDic.end()) StartRoutine(RectMoveToTargetPos(slot.object, found->second));
  };
  if (c == last) {
    // Closing the only page makes this -1; the drag methods return early on an empty row.
    _curPageIndex = c - 1;
    for (int i = 0; i < c; ++i) slide(_slots[i], _slots[i].index + 1);
  } else {
    // Runs from the far end, so that each page reads its neighbour's slot before that neighbour is
    // moved.
    for (int i = last; i > c; --i) slide(_slots[i], _slots[i - 1].index);
  }
  // The erase comes last because the loop above still reads the closed page's slot. The row only
  // forgets the page and does not destroy its object.
  _slots.erase(_slots.begin() + c);
}

void NoticePageRow::ReSetMaxMin() {
  if (settlePosList.empty()) return;
  minX = settlePosList.back();
  maxX = settlePosList.front();
}

Routine NoticePageRow::RectMoveToTargetPos(Ref<Object> page, Rect target) {
  const float from = XOf(*page);
  const float fromScale = page->LocalScale().x;
  for (int step = 1; step < kSteps; ++step) {
    co_await Seconds(kStepSeconds);
    // The page may have been destroyed during the wait.
    if (!page) co_return;
    const float t = static_cast<float>(step) / kSteps;
    SetX(*page, std::lerp(from, target.posx, t));
    const float s = std::lerp(fromScale, target.size, t);
    page->SetLocalScale({s, s, 0});
  }
  co_await Seconds(kStepSeconds);
  if (!page) co_return;
  SetX(*page, target.posx);
  page->SetLocalScale({target.size, target.size, 0});
}

}  // namespace marvolune
