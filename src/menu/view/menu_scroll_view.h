#pragma once

#include <optional>

#include "catalogue/records/level_rows.h"
#include "catalogue/song_cell.h"
#include "data/config/prefabs_paths.h"
#include "engine/inject/view.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/recycling_list.h"
#include "kit/prelude.h"

namespace marvolune {

class IConfigModel;
struct TabHorizontalDragSignal;

// Where a row stands in the viewport after a scroll.
enum class ListAlignment { Upper, Middle, Lower };

// Whether and how the player drags the song list. It sits beside the list, which hands it the drag.
class CheckIfDragging : public Component {
 public:
  bool IsDragging = false;
  float DraggingDelta = 0;  // the last move, in pixels: below 0 while the finger goes down
};

// The menu's song list: only the rows in view have cells, all of one template, used again as the list scrolls.
class MenuScrollView : public View, public IListSource, public IDragHandler {
 public:
  static constexpr const char* kCellTemplate = PrefabsPaths::LevelItemImgForMenu;

  static Ref<MenuScrollView> Instance();

  float PaddingTop() const;
  // Whole units; the list is reloaded where it stands.
  void SetPaddingTop(float padding);
  // Room after the last row, for what floats over the list's foot.
  void SetPaddingBottom(float padding);
  void DoRefresh();
  void UpdateData(LevelRows rows);
  // Place 0 is the list's top, and place i + 1 its row i; a place past the end is the last row.
  void ScrollTo(int index, float seconds, Ease ease, ListAlignment alignment);
  void JumpTo(int index, ListAlignment alignment);
  void ToTop(float seconds, Ease ease, ListAlignment alignment) { ScrollTo(0, seconds, ease, alignment); }
  static float GetAlignment(ListAlignment alignment) { return static_cast<float>(alignment) / 2; }

  int CellCount() override { return static_cast<int>(items.size()); }
  float CellSize(int index) override;
  void FillCell(RecyclingList& list, int index) override;

  Ref<RecyclingList> masterScroller;
  LevelRows items;

  // The sideways part of a drag, from its start to its end, in pixels.
  Signal<Vec2> swiped;
  Signal<> dragBegan;

 private:
  void OnAwake() override;
  // The list's row that a place names.
  int RowOf(int place);
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void FadeScrollbar(bool in, float seconds);

  bool WantsDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  bool _started = false;
  std::optional<int> _pendingJump;  // asked for before the list had its source
  Vec2 _dragStart{0};
  bool isScrollBarShowing = true;
  double lastScrollBarMovingTime = 0;  // engine time, in seconds
};

// Turns a sideways swipe over the song list into a change of tab.
class MenuScrollViewMediator : public Mediator<MenuScrollView> {
  void OnRegister() override;
  void OnEndDrag(Vec2 moved);

  Inject<IConfigModel> configModel;
  Inject<TabHorizontalDragSignal> tabHorziontalDragSignal;
};

}  // namespace marvolune
