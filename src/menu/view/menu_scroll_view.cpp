/*
 * Feeds the menu's song rows to a recycling list and passes on the drags that the list hands over.
 * Rows and jumps may arrive before Start: the rows wait in items and the jump in _pendingJump
 * until the list gets its source. Scrolling shows the scrollbar, and Update fades it once the list
 * has rested. A finished drag goes out through swiped, which the mediator turns into a tab change.
 */
#include "menu/view/menu_scroll_view.h"

#include "catalogue/song_cell.h"
#include "data/config/config_model.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "menu/menu_rules.h"
#include "menu/menu_signals.h"
#include "services/analytics/analytics.h"

namespace marvolune {
namespace {

constexpr float kScrollbarFadeSeconds = 0.3f;
constexpr double kScrollbarRestSeconds = 3;

Ref<MenuScrollView>& TheList() {
  static Ref<MenuScrollView> list;
  return list;
}

}  // namespace

Ref<MenuScrollView> MenuScrollView::Instance() { return TheList(); }

void MenuScrollView::OnAwake() {
  TheList() = this;
  masterScroller = object.Get<RecyclingList>();
}

void MenuScrollView::OnDestroy() {
  // A newer list may already have taken the place, and it must keep it.
  if (TheList() == this) TheList() = nullptr;
}

// The list is filled and asked to jump while the menu comes up; it shows the rows once it starts.
void MenuScrollView::Start() {
  _started = true;
  // Filled where it was asked to jump: the rows at the top would be filled, and their covers asked for, in vain.
  const std::optional<int> jump = std::exchange(_pendingJump, std::nullopt);
  // The pending jump is already cleared here, so with no rows it is dropped and the list starts at
  // its top.
  if (jump && !items.empty()) {
    masterScroller->SetSourceAt(*this, RowOf(*jump), GetAlignment(ListAlignment::Middle));
  } else {
    masterScroller->SetSource(*this);
  }
  FadeScrollbar(false, 0);
  Listen(masterScroller->onScrolled, [this] {
    lastScrollBarMovingTime = Time::Now();
    if (!isScrollBarShowing) FadeScrollbar(true, kScrollbarFadeSeconds);
  });
}

void MenuScrollView::Update() {
  if (isScrollBarShowing && Time::Now() - lastScrollBarMovingTime > kScrollbarRestSeconds) {
    FadeScrollbar(false, kScrollbarFadeSeconds);
  }
}

void MenuScrollView::FadeScrollbar(bool in, float seconds) {
  // Set even when there is no handle to fade, so that scrolling doesn't start the same fade again.
  isScrollBarShowing = in;
  const Ref<Scrollbar> bar = masterScroller->scrollbar;
  if (!bar || !bar->handle) return;
  const Ref<Image> handle = bar->handle->object.Get<Image>();
  if (!handle) return;
  // An earlier fade would go on writing the alpha; the new one starts from wherever that one
  // stopped.
  tween::KillAll(*handle);
  const float to = in ? 1.0f : 0.0f;
  if (seconds <= 0) {
    handle->color.a = to;
    return;
  }
  const float from = handle->color.a;
  tween::Value(*handle, from, to, seconds, [handle](float alpha) {
    if (handle) handle->color.a = alpha;
  });
}

float MenuScrollView::PaddingTop() const { return masterScroller->padding.top; }

void MenuScrollView::SetPaddingTop(float padding) {
  // The fraction is cut off, so 10.7 becomes 10. Each call reloads, even with an unchanged value.
  masterScroller->padding.top = std::trunc(padding);
  DoRefresh();
}

void MenuScrollView::SetPaddingBottom(float padding) {
  if (masterScroller->padding.bottom == std::trunc(padding)) return;
  masterScroller->padding.bottom = std::trunc(padding);
  DoRefresh();
}

void MenuScrollView::DoRefresh() {
  // Before Start the list has no source to reload from; Start fills it from the current items.
  if (_started) masterScroller->Reload();
}

void MenuScrollView::UpdateData(LevelRows rows) {
  items = std::move(rows);
  DoRefresh();
}

void MenuScrollView::ScrollTo(int index, float seconds, Ease ease, ListAlignment alignment) {
  if (!_started) {
    // Only the last early request is kept, and without its time, ease and alignment: Start places
    // it at once, in the middle.
    _pendingJump = index;
    return;
  }
  if (items.empty()) return;
  masterScroller->JumpTo(RowOf(index), GetAlignment(alignment), seconds, ease);
}

// Place 0 is the top of the list, and place i + 1 the row i.
int MenuScrollView::RowOf(int place) { return menu_rules::ClampToList(place - 1, CellCount()); }

void MenuScrollView::JumpTo(int index, ListAlignment alignment) { ScrollTo(index, 0, Ease::Linear, alignment); }

float MenuScrollView::CellSize(int index) { return menu_rules::CellHeight(*items.at(index)); }

void MenuScrollView::FillCell(RecyclingList& list, int index) {
  Object& cell = list.TakeCell(kCellTemplate);
  cell.SetActive(true);
  // A row of the list, taken as it scrolls in: its song cell is whichever kind the template made.
  if (const auto song = cell.GetBelow<ISongCell>()) song->UpdateContent(items.at(index), &list);
}

bool MenuScrollView::WantsDrag(const PointerEvent& event) {
  // A move of (30, 20) counts as sideways; (20, 20) does not, as a tie isn't enough.
  const Vec2 way = glm::abs(event.position - event.pressPosition);
  return way.x > way.y;
}

void MenuScrollView::OnBeginDrag(const PointerEvent& event) {
  // Measured from the press, so that the swipe includes the distance moved before the drag was
  // recognised.
  _dragStart = event.pressPosition;
  if (const auto dragging = object.Get<CheckIfDragging>()) dragging->IsDragging = true;
  dragBegan.Dispatch();
}

void MenuScrollView::OnDrag(const PointerEvent& event) {
  if (const auto dragging = object.Get<CheckIfDragging>()) dragging->DraggingDelta = event.delta.y;
}

void MenuScrollView::OnEndDrag(const PointerEvent& event) {
  if (const auto dragging = object.Get<CheckIfDragging>()) dragging->IsDragging = false;
  swiped.Dispatch(event.position - _dragStart);
}

void MenuScrollViewMediator::OnRegister() {
  Listen(view->dragBegan, [] {
    if (const auto analytics = Analytics::Instance()) analytics->startTabScrollCor();
  });
  Listen(view->swiped, &MenuScrollViewMediator::OnEndDrag);
}

void MenuScrollViewMediator::OnEndDrag(Vec2 moved) {
  if (configModel->ForCheck()) return;
  // A result of 0 is no swipe and sends nothing; any other goes out as the direction.
  if (const int swipe = menu_rules::SwipeOf(moved)) tabHorziontalDragSignal->Dispatch(static_cast<float>(swipe));
}

}  // namespace marvolune
