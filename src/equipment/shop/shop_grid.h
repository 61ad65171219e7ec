#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "catalogue/records/level.h"
#include "engine/core/owner.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class Image;
class ScrollView;
struct Sprite;
}  // namespace engine

namespace marvolune {

struct ItemData;

// One cell of the shops' grid, bound as the grid makes it from its template: the item's picture, the lock mask, the
// marks of the ways of unlocking, the frame and check of the selection, and the day's free coins.
class ShopCell : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("WeaponImage") Ref<Image> picture;
  BIND_VIEW("GridUnlockBG") Ref<Object> lockMask;
  BIND_VIEW("GridCheckFrame") Ref<Object> checkFrame;
  BIND_VIEW("GridCheckLogo") Ref<Object> checkLogo;
  BIND_VIEW("FreeCoinBtn") Ref<Object> freeCoin;
  BIND_VIEW("Coinnumbertext") Ref<Object> coinNumber;
  // The small marks that say how an item is won.
  BIND_VIEW("CoinLogo") Ref<Object> coinLogo;
  BIND_VIEW("PlayADLogoRight") Ref<Object> adLogo;
  BIND_VIEW("PlayADLogoLeft") Ref<Object> adOrCoinLogo;
  BIND_VIEW("FreeLogo") Ref<Object> freeLogo;
  BIND_VIEW("GiftLogo") Ref<Object> giftLogo;
  BIND_VIEW("SlotMachineLogo") Ref<Object> slotMachineLogo;
};

// The shops' grid of items, two rows that scroll sideways, shared by the Gear page's shops and the run's stores.
// Each cell shows the item's picture, a lock mask and the mark of its way of unlocking while it isn't owned, a frame
// on the item in the large preview, a check on the equipped one, and, on one cell a day, the free coins.
class ShopGrid : public Owner {
 public:
  explicit ShopGrid(Owner& parent) : Owner(parent) {}

  // A cell was pressed: the item's id.
  Signal<std::string> pressed;
  // The day's free coins on a cell were pressed; the cell is where they fly from.
  Signal<Ref<Object>> dailyCoin;

  // The scroll view, the content that holds the cells and the inactive cell that each is made from.
  void Attach(Ref<ScrollView> scroll, Ref<Object> content, Ref<Object> cellTemplate);
  // Cells in the order given, two rows of them; the old ones go.
  void Build(const std::vector<std::shared_ptr<ItemData>>& items);

  bool Has(const std::string& id) const { return _cells.contains(id); }
  const std::vector<std::string>& Ids() const { return _order; }
  // An id without a cell (blocked or retired) changes nothing.
  void Mark(const std::string& id, bool owned, Unlock kind);
  // A picture drawn when the game was built; none leaves the cell blank.
  void SetPicture(const std::string& id, std::shared_ptr<Sprite> picture);
  void MoveCheckFrame(const std::string& id);
  void MoveCheckLogo(const std::string& id);
  // The day's free coins on one cell, or on none.
  void ShowDailyCoin(const std::string& id, bool show);
  // Read from the right, the first cell stands at the content's far end.
  void ScrollTo(const std::string& id, float seconds);

  Ref<ScrollView> Scroll() const { return _scroll; }

 private:
  Ref<ScrollView> _scroll;
  Ref<Object> _content, _cellTemplate;
  std::map<std::string, ShopCell> _cells;
  std::vector<std::string> _order;
};

// The grid of cells that the scroll view holds, `cellSide` square with `gap` between them: a cell and its gap make a
// column of `ShopLayout::kColumnWidth`.
Node ShopGridCells(float cellSide, float gap);

// The grid's list as both shops stand it along the bottom of their screen, named `name`: the ground of the menu
// ("GridBg") and of a run ("InGameGridBg", off until a run shows it) under the scroll view "Grid" of `ShopGridCells`.
// Its bottom rests `bottom` canvas units above the screen's; a screen that slides it up sets that below its place.
Node ShopGridList(std::string name, float cellSide, float gap, float bottom);

// One cell of the grid, `side` canvas units square, named "GridPrefab": the view keeps it inactive as the template.
Node ShopGridCell(float side);

}  // namespace marvolune
