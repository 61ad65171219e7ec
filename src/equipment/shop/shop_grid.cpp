#include "equipment/shop/shop_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/reading_mirror.h"
#include "engine/ui/scroll_view.h"
#include "equipment/shop/shop_layout.h"
#include "kit/kit.h"
#include "store/item_data.h"

namespace marvolune {
namespace {

// The Gear page is as wide as a phone's page: there the strip's room at its start, the four columns and the fade at
// its far edge fit side by side.
static_assert(kit::space::kS + ShopLayout::GridWidth(kit::space::kS) + kit::size::kEdgeFade <= kit::size::kPageWidth);

// The marks of each way of unlocking that a locked cell shows.
using Logo = Ref<Object> ShopCell::*;
constexpr Logo kLogos[] = {&ShopCell::coinLogo, &ShopCell::adLogo,   &ShopCell::adOrCoinLogo,
                           &ShopCell::freeLogo, &ShopCell::giftLogo, &ShopCell::slotMachineLogo};
std::vector<Logo> LogosOf(Unlock kind) {
  switch (kind) {
    case Unlock::Coin: return {&ShopCell::coinLogo};
    case Unlock::Ad: return {&ShopCell::adLogo};
    case Unlock::CoinOrAd: return {&ShopCell::adOrCoinLogo, &ShopCell::coinLogo};
    case Unlock::Gift:
    case Unlock::BeginnerPack: return {&ShopCell::giftLogo};
    case Unlock::Free: return {&ShopCell::freeLogo};
    case Unlock::SlotMachine: return {&ShopCell::slotMachineLogo};
    default: return {};
  }
}

}  // namespace

void ShopCell::BindParts() { BINDER_PROLOGUE(); }

void ShopGrid::Attach(Ref<ScrollView> scroll, Ref<Object> content, Ref<Object> cellTemplate) {
  _scroll = std::move(scroll);
  _content = std::move(content);
  _cellTemplate = std::move(cellTemplate);
  _cellTemplate->SetActive(false);
}

void ShopGrid::Build(const std::vector<std::shared_ptr<ItemData>>& items) {
  _cells.clear();
  _order.clear();
  for (const Ref<Object>& old : _content->Children()) old->Destroy();
  // The content holds the columns in view; more items widen it by whole columns, and the cells fill as many columns
  // as its width holds.
  RectTransform& rect = _content->Rectangle();
  const float extra = ShopLayout::GridExtraWidth(static_cast<int>(items.size())).value_or(0);
  rect.SetSizeDelta({ShopLayout::GridWidth(_content->Get<GridLayout>()->spacing.x) + extra, rect.SizeDelta().y});
  for (const std::shared_ptr<ItemData>& item : items) {
    const Ref<Object> made = _cellTemplate->Clone(_content);
    made->SetActive(true);
    made->name = "Cell";
    made->tag = item->id;    // which item it is, whatever place the reading order gives it
    _cells.erase(item->id);  // an id listed twice keeps its last cell
    ShopCell& cell = _cells.try_emplace(item->id).first->second;
    cell.BindTo(made);
    cell.freeCoin->SetActive(false);
    cell.coinNumber->SetActive(false);
    cell.checkFrame->SetActive(false);
    cell.checkLogo->SetActive(false);
    // Its corner of the cell only: a press at the cell's middle still chooses the item.
    for (const Ref<Graphic>& graphic : cell.freeCoin->GetAllBelow<Graphic>()) graphic->raycastMargin = 0;
    if (const Ref<Button> coins = cell.freeCoin->Get<Button>()) {
      const Ref<Object> from = made, button = cell.freeCoin, number = cell.coinNumber;
      Listen(coins->onClick, [this, from, button, number] {
        number->SetActive(true);
        button->SetActive(false);
        dailyCoin.Dispatch(from);
      });
    }
    const std::string id = item->id;
    if (const Ref<Button> press = made->Get<Button>()) {
      Listen(press->onClick, [this, id] { pressed.Dispatch(id); });
    }
    _order.push_back(id);
  }
}

void ShopGrid::Mark(const std::string& id, bool owned, Unlock kind) {
  const auto cell = _cells.find(id);
  if (cell == _cells.end()) return;
  ShopCell& parts = cell->second;
  parts.lockMask->SetActive(!owned);
  for (Logo logo : kLogos) (parts.*logo)->SetActive(false);
  if (owned) return;
  for (Logo logo : LogosOf(kind)) (parts.*logo)->SetActive(true);
}

void ShopGrid::SetPicture(const std::string& id, std::shared_ptr<Sprite> picture) {
  const auto cell = _cells.find(id);
  if (cell == _cells.end()) return;
  cell->second.picture->SetEnabled(picture != nullptr);
  cell->second.picture->sprite = std::move(picture);
}

void ShopGrid::MoveCheckFrame(const std::string& id) {
  for (auto& [cellId, cell] : _cells) cell.checkFrame->SetActive(cellId == id);
}

void ShopGrid::MoveCheckLogo(const std::string& id) {
  for (auto& [cellId, cell] : _cells) cell.checkLogo->SetActive(cellId == id);
}

void ShopGrid::ShowDailyCoin(const std::string& id, bool show) {
  for (auto& [cellId, cell] : _cells) {
    const bool here = show && cellId == id;
    cell.freeCoin->SetActive(here);
    if (here) cell.coinNumber->SetActive(false);
  }
}

void ShopGrid::ScrollTo(const std::string& id, float seconds) {
  const auto cell = _cells.find(id);
  if (cell == _cells.end() || _content->ChildCount() == 0) return;
  // A grid built afresh, as for another language, has yet to be laid out: its width and places would be the old ones.
  LayOutNow();
  const Ref<Object> first = _content->Child(0);  // the grid's first cell, where its rows start
  const float offset =
      std::abs(cell->second.object->Rectangle().AnchoredPosition().x - first->Rectangle().AnchoredPosition().x);
  const float target =
      ShopLayout::ScrollTarget(offset, _scroll->content->Size().x, _scroll->object.Rectangle().Size().x);
  _scroll->ScrollTo(ReadingMirror::Forward(_scroll->object) < 0 ? _scroll->Range() - target : target, seconds);
}

Node ShopGridCells(float cellSide, float gap) {
  // As many columns as the width holds: `ShopGrid::Build` sets it for the items.
  return kit::Grid("Cells", 0, Vec2(cellSide), {}, gap).Width(ShopLayout::GridWidth(gap));
}

Node ShopGridList(std::string name, float cellSide, float gap, float bottom) {
  using namespace kit;
  return Node(std::move(name), {Shape("GridBg", surface::kPanel).Stretch(Insets::All(-space::kXs)),
                                Shape("InGameGridBg", surface::Flat(color::kGround.WithAlpha(0.72f), radius::kL))
                                    .Stretch(Insets::All(-space::kXs))
                                    .Inactive(),
                                ScrollRow("Grid", {ShopGridCells(cellSide, gap)}).Stretch()})
      .Anchors(anchor::kBottomLeft, anchor::kBottomRight)
      .Pivot(anchor::kBottom)
      .Offset(0, bottom)
      .Height(ShopLayout::GridHeight(cellSide, gap));
}

Node ShopGridCell(float side) {
  using namespace kit;
  auto logo = [](const char* name, marvolune::Icon icon, Vec2 corner) {
    return kit::Icon(name, icon, size::kIconS)
        .Anchor(corner, {corner.x > 0.5f ? -space::kXs : space::kXs, -space::kXs});
  };
  const Color dim = color::kNight.WithAlpha(0.55f);
  // In a language read from the right the corners swap: the marks and the day's coin stand mirrored.
  Node cell =
      Mirrored(Node("GridPrefab", {Picture("WeaponImage").Stretch(Insets::All(space::kXs)),
                                   Shape("GridUnlockBG", surface::Flat(dim)).Stretch(),
                                   logo("CoinLogo", marvolune::Icon::Coin, anchor::kTopRight),
                                   logo("PlayADLogoRight", marvolune::Icon::Ad, anchor::kTopRight),
                                   logo("PlayADLogoLeft", marvolune::Icon::Ad, anchor::kTopLeft),
                                   logo("FreeLogo", marvolune::Icon::Heart, anchor::kTopRight),
                                   logo("GiftLogo", marvolune::Icon::Gift, anchor::kTopRight),
                                   logo("SlotMachineLogo", marvolune::Icon::Dice, anchor::kTopRight),
                                   Shape("GridCheckFrame", surface::Neon(color::kCyan, radius::kM)).Stretch(),
                                   kit::Icon("GridCheckLogo", marvolune::Icon::Check, size::kIconS, color::kCyan)
                                       .Anchor(anchor::kBottomRight, {-space::kXs, space::kXs}),
                                   Label("Coinnumbertext", Words::Name("+50")).Anchor(anchor::kCentre),
                                   IconButton("FreeCoinBtn", marvolune::Icon::Coin, Tone::Reward, Scale::Small)
                                       .Anchor(anchor::kBottomLeft, {0, 0})}))
          .Size(side, side);
  return Pressable(On(surface::kWell, cell));
}

}  // namespace marvolune
