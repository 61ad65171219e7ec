#pragma once

#include <optional>

// Where the shops' grid of cells and its scroll stand, and the words of a limited item. All lengths are canvas units.
namespace marvolune::ShopLayout {

// Two rows of cells, four columns in view; each column beyond those widens the content by one column's width.
inline constexpr int kGridRows = 2;
inline constexpr int kVisibleColumns = kGridRows * 2;
// A cell and the gap beside it. Four columns and the strip's room at its start stand whole in the narrowest view the
// grid gets, the Gear page's on a phone, short of the fade at its far edge: the fifth shows there that there is more.
inline constexpr float kColumnWidth = 160;

// How much wider than its template the grid's content grows for `itemCount` cells: none while they fit in view.
// 9 cells make one column more, 160 units.
std::optional<float> GridExtraWidth(int itemCount);
// The template's width of the columns in view, with `gap` between cells and none after the last.
constexpr float GridWidth(float gap) { return kVisibleColumns * kColumnWidth - gap; }

// The grid list's height: its rows of `cellSide` cells, with `gap` between and round them.
constexpr float GridHeight(float cellSide, float gap) { return kGridRows * cellSide + (kGridRows + 1) * gap; }

// How far along from the content's start the scroll stands to bring a cell into view, `cellOffset` being the cell's x
// less the first cell's. It never passes either end: a cell before the first, or a content narrower than the view,
// rests at 0, the start.
float ScrollTarget(float cellOffset, float contentWidth, float viewWidth);

// Where the words that an item is limited stand in a layout's gift area: their rectangle's lower and upper edges, in
// canvas units from the middle of the area, by whether the offer's name beneath them is empty. With a name, the
// rectangle drops in the menu's layout; in the run's, it drops too, to less than nothing, and the words keep their
// own height about its middle.
struct LimitedPlace {
  float bottom, top;
  bool operator==(const LimitedPlace&) const = default;
};
LimitedPlace PlaceLimitedText(bool inGame, bool nameEmpty);

}  // namespace marvolune::ShopLayout
