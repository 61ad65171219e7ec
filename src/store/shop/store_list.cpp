/*
 * Builds the rows of the store list, keeps them up to date and draws them in recycled cells.
 * StoreListItems turns the host's parameters into rows, each with product ids and one model of a
 * variant; the kind of that model picks the cell's template, its height and the way it is filled.
 * The update methods change the data alone, so the adapter has to be refreshed before the cells
 * show it. Presses leave the adapter as signals that carry a product id or an ad placement. The
 * templates at the end must keep the node names that the cell parts bind.
 */
#include "store/shop/store_list.h"

#include <cmath>

#include "data/config/prefabs_paths.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "platform/service.h"
#include "platform/window/desktop.h"

namespace marvolune {

using Items = StoreListItems;

// The items.

Items::StoreListItems(Params params) : _params(std::move(params)) {
  // Only a price that names its currency has one to show beside it.
  if (const std::optional<Price> price = ReadPrice(_params.noAdPrice);
      price && !(price->before + price->after).empty()) {
    // Passed in hundredths. Rounding matters because a float such as 19.99 is held slightly low
    // and would be cut to 1998 rather than 1999.
    oldPriceString = PriceLike(*price, std::llround(_params.noAdHalfPrice * 100.0));
  }
  // The order of these rows is their order on screen, as the adapter uses the index in _data as
  // the cell's index. Rows that sell nothing carry the id "None".
  _data.push_back({{"None"}, Title{"StoreList/Featured"}});
  _data.push_back({{kNoAdId}, Money{"StoreList/RemoveAds", oldPriceString, _params.noAdPrice}});
  _data.push_back({{"None"}, Title{"StoreList/Coins"}});
  _data.push_back({{kAdPlacement}, Ad{"StoreList/Free", Times(_params.coinNumByAd)}});
  if (_params.isShowAllCoinItems) {
    // Ids and prices are matched by place, here and in the three-pack row, so both lists must keep
    // the same order.
    _data.push_back(
        {{"COINS_2000_Android", "COINS_5000_Android", "COINS_10000_Android", "COINS_2000_FIRST_Android",
          "COINS_5000_FIRST_Android", "COINS_10000_FIRST_Android"},
         VerticalSix{{_params.coin2000Price, _params.coin5000Price, _params.coin100000Price, _params.coin2000FirstPrice,
                      _params.coin5000FirstPrice, _params.coin10000FirstPrice}}});
  } else {
    _data.push_back({{"COINS_2000_FIRST_Android", "COINS_5000_FIRST_Android", "COINS_10000_FIRST_Android"},
                     Vertical{{_params.coin2000FirstPrice, _params.coin5000FirstPrice, _params.coin10000FirstPrice},
                              _params.storeCoinList}});
  }
  _data.push_back({{"None"}, Title{"StoreList/Gear"}});
  _data.push_back({{"None"}, Arms{_params.RecommendSongUrl}});
  // Both calls search _data, so they come after the rows have been added.
  UpdateIsPurchasedIcon(kNoAdId, _params.IsPurchasedNoAd);
  UpdateCoinGridUI("COINS_2000_FIRST_Android", _params.IsPurchasedCoin);
}

// These ids lack "FIRST", which is how Fill knows to hide the doubling marks.
Items::Item Items::NormalPacks() const {
  return {{"COINS_2000_Android", "COINS_5000_Android", "COINS_10000_Android"},
          Vertical{{_params.coin2000Price, _params.coin5000Price, _params.coin100000Price}, _params.storeCoinList}};
}

// One pack's id is enough to find the whole row that sells it.
static bool Holds(const Items::Item& item, const std::string& productId) {
  return std::ranges::find(item.ProductIds, productId) != item.ProductIds.end();
}

// Rows of another kind are passed over even if they hold the id.
void Items::UpdateIsPurchasedIcon(const std::string& productId, bool isPurchased) {
  for (Item& item : _data) {
    if (auto* money = std::get_if<Money>(&item.model); money && Holds(item, productId))
      money->IsPurchased = isPurchased;
  }
}

void Items::UpdateCoinGridUI(const std::string& productId, bool isPurchased) {
  // The change goes one way: a false flag leaves the row as it is and doesn't bring the
  // first-purchase packs back.
  if (!isPurchased) return;
  for (Item& item : _data) {
    // The id of one first-purchase pack replaces the whole row. The new row no longer holds that
    // id, so a second call with it finds nothing.
    if (Holds(item, productId)) item = NormalPacks();
  }
}

// Updates the rows that hold the product; an id found in none changes nothing.
void Items::UpdatePrice(const std::string& productId, const std::string& localizedPrice, double price) {
  for (Item& item : _data) {
    if (!Holds(item, productId)) continue;
    // The place among the ids is also the place among the prices: COINS_5000_FIRST_Android is 1 in
    // the row of three and 4 in the row of six.
    const auto place = std::ranges::find(item.ProductIds, productId) - item.ProductIds.begin();
    if (auto* money = std::get_if<Money>(&item.model)) {
      money->NewPrice = localizedPrice;
      // Shown struck through: twice the price, as a sale would have it.
      const std::optional<Price> read = ReadPrice(localizedPrice);
      // In hundredths again: 2.99 becomes 598. A price that can't be read leaves the old price
      // empty rather than out of date.
      money->OldPrice = read ? PriceLike(*read, std::llround(price * 2 * 100)) : "";
    } else if (auto* three = std::get_if<Vertical>(&item.model)) {
      // The price list may be shorter than the ids, so the place is checked before the write.
      if (place < std::ssize(three->priceList)) three->priceList[place] = localizedPrice;
    } else if (auto* six = std::get_if<VerticalSix>(&item.model)) {
      if (place < std::ssize(six->priceList)) six->priceList[place] = localizedPrice;
    }
  }
}

// The adapter.

namespace {

// The width at which the heights in KindOf hold; CellSize scales them from it.
constexpr float kDesignWidth = 750;
// The cell parts bind the packs' buttons by these names, in this order, so a change here needs the
// same change in their paths.
constexpr std::array kButtons{"ButtonOne", "ButtonTwo", "ButtonThree", "ButtonFour", "ButtonFive", "ButtonSix"};

// What the list needs to know of a row before it is filled: its template and its height.
struct CellKind {
  const char* path;
  float height;  // at the design's width
};

// The table is read by the variant's index, so its entries must stand in the order of the
// alternatives in Model. A new alternative needs an entry at the same place; past the table's end,
// at() throws.
CellKind KindOf(const Items::Model& model) {
  static constexpr std::array<CellKind, 6> kKinds{{{PrefabsPaths::StoreListTitle, 77},
                                                   {PrefabsPaths::StoreListShort, 170},
                                                   {PrefabsPaths::StoreListLong, 175},
                                                   {PrefabsPaths::StoreListVertical, 342.4f},
                                                   {PrefabsPaths::StoreListVerticalSix, 567.5f},
                                                   {PrefabsPaths::StoreListArms, 207.2f}}};
  return kKinds.at(model.index());
}

}  // namespace

void StoreListAdapter::SetItems(StoreListItems items) {
  // The former items are destroyed here, so references into their data end with this call.
  _items.emplace(std::move(items));
  Refresh();
}

void StoreListAdapter::Refresh() {
  // An object without a recycling list is left alone, and the items wait for a later refresh.
  if (const Ref<RecyclingList> list = object.Get<RecyclingList>()) list->Reload();
}

const char* StoreListAdapter::TemplateOf(const Items::Model& model) { return KindOf(model).path; }

// Zero until SetItems has run. CellSize and FillCell read _items without a check, so they may be
// called only for an index below this count.
int StoreListAdapter::CellCount() { return _items ? static_cast<int>(_items->Data().size()) : 0; }

float StoreListAdapter::CellSize(int index) {
  const float width = object.Rectangle().Size().x;
  // Keeps the cell's proportions: on a list 375 wide, half the design's width, a title row is 77 /
  // 2 = 38.5 high.
  return width * KindOf(_items->Data().at(index).model).height / kDesignWidth;
}

void StoreListAdapter::FillCell(RecyclingList& list, int index) {
  const Items::Item& item = _items->Data().at(index);
  // The cell is taken by the item's own template, so the parts that Fill binds for that kind are
  // there to be found.
  Fill(list.TakeCell(TemplateOf(item.model)), item);
}

void StoreTitleCellParts::BindParts() { BINDER_PROLOGUE(); }
void StoreMoneyCellParts::BindParts() { BINDER_PROLOGUE(); }
void StoreAdCellParts::BindParts() { BINDER_PROLOGUE(); }
void StorePacksCellParts::BindParts() { BINDER_PROLOGUE(); }
void StoreSixPacksCellParts::BindParts() { BINDER_PROLOGUE(); }
void StoreArmsCellParts::BindParts() { BINDER_PROLOGUE(); }

// A recycled cell keeps the hooks of the row it showed before: they go first.
void StoreListAdapter::Hook(const Ref<Button>& button, std::function<void()> press) {
  Unlisten(button->onClick);
  Listen(button->onClick, std::move(press));
}

// Sets texts, visibility and hooks anew for the row, since the cell may still show what an earlier
// row left in it.
void StoreListAdapter::Fill(Object& cell, const Items::Item& item) {
  // The hooks below run long after this call, when the item may have been replaced, so they
  // capture copies of the ids and not references to the item.
  const std::vector<std::string> ids = item.ProductIds;
  // One branch is compiled for each kind of model. The last one takes what the others leave, so a
  // new kind without a branch of its own fails to compile there unless it has a RecommendSongUrl.
  std::visit(
      [&]<class Model>(const Model& model) {
        if constexpr (std::is_same_v<Model, Items::Title>) {
          StoreTitleCellParts parts;
          parts.BindTo(&cell);
          parts.title->SetText(Translate(model.titleName));
        } else if constexpr (std::is_same_v<Model, Items::Money>) {
          StoreMoneyCellParts parts;
          parts.BindTo(&cell);
          parts.title->SetText(Translate(model.TitleText));
          parts.oldPrice->SetText(model.OldPrice);
          parts.newPrice->SetText(model.NewPrice);
          // A bought offer swaps its price and buy button for the purchased button. Each is set
          // both ways, because a recycled cell may come from a row in the other state.
          parts.oldPrice->object.SetActive(!model.IsPurchased);
          parts.buy->object.SetActive(!model.IsPurchased);
          parts.purchased->object.SetActive(model.IsPurchased);
          // It only states that the offer is bought, so it takes no presses.
          parts.purchased->SetInteractable(false);
          Hook(parts.buy, [this, ids] {
            Log("MoneyBtn");
            buyItem.Dispatch(ids.front());
          });
        } else if constexpr (std::is_same_v<Model, Items::Ad>) {
          StoreAdCellParts parts;
          parts.BindTo(&cell);
          parts.title->SetText(Translate(model.TitleText));
          parts.number->SetText(model.Number);
          Hook(parts.watch, [this, ids] {
            // Only the known placement is sent on; a press on a row with another id does nothing.
            if (ids.front() == StoreListItems::kAdPlacement) playAd.Dispatch(ids.front());
          });
        } else if constexpr (std::is_same_v<Model, Items::Vertical>) {
          StorePacksCellParts parts;
          parts.BindTo(&cell);
          // The first id speaks for the whole row: "COINS_2000_FIRST_Android" shows the doubling
          // marks, "COINS_2000_Android" hides them.
          const bool first = ids.front().find("FIRST") != std::string::npos;
          // Runs over the cell's buttons, not the prices: a button past the end of a list gets an
          // empty text, which also wipes what the cell showed before.
          for (size_t i = 0; i < parts.buy.size(); ++i) {
            parts.price[i]->SetText(i < model.priceList.size() ? model.priceList[i] : "");
            parts.coins[i]->SetText(i < model.coinList.size() ? Times(model.coinList[i]) : "");
            parts.doubleTag[i]->SetActive(first);
            // Each button's hook gets its own copy of its single id.
            const std::string id = i < ids.size() ? ids[i] : "";
            Hook(parts.buy[i], [this, id] {
              Log("MoneyBtn---->{}", id);
              buyItem.Dispatch(id);
            });
          }
          parts.doubleFrame->SetActive(first);
          parts.doubleText->SetActive(first);
        } else if constexpr (std::is_same_v<Model, Items::VerticalSix>) {
          StoreSixPacksCellParts parts;
          parts.BindTo(&cell);
          // Same handling of short lists as in the row of three, but this cell has no coin counts
          // or doubling marks to set.
          for (size_t i = 0; i < parts.buy.size(); ++i) {
            parts.price[i]->SetText(i < model.priceList.size() ? model.priceList[i] : "");
            const std::string id = i < ids.size() ? ids[i] : "";
            Hook(parts.buy[i], [this, id] {
              Log("MoneyBtn");
              buyItem.Dispatch(id);
            });
          }
        } else {
          StoreArmsCellParts parts;
          parts.BindTo(&cell);
          // Copied for the hook, as the model belongs to the item.
          const std::string url = model.RecommendSongUrl;
          Hook(parts.open, [url] {
            Log("OpenURL");
            // Configured addresses reach the browser only as web pages.
            GetService<platform::Desktop>().OpenWebUrl(url);
          });
        }
      },
      item.model);
}

}  // namespace marvolune

namespace marvolune {
namespace {

using namespace kit;
using Id = marvolune::Icon;

// The card that the no-ads row and the free-coins row share.
Node Cell(std::string name, std::vector<Node> children) {
  return On(surface::kCard, Row(std::move(name), std::move(children),
                                {.gap = space::kS, .padding = Insets::Sides(space::kM, space::kXs)}));
}

// One pack's column. Its name is the first part of the paths by which the cell parts find the
// price and the buy button.
Node PackButton(const char* name, bool withCoins) {
  std::vector<Node> parts;
  if (withCoins) {
    // This label must come before the tag, as the coins are bound as the first "Text" under the
    // button. The zero stands only until Fill sets the pack's coins.
    parts.push_back(Label("Text", Times(0), type::kNumber.Sized(26).Tinted(color::kGold)));
    // Hidden until Fill finds a first-purchase row.
    parts.push_back(kit::Tag("DoubleTag", Term("StorePop/FirstDouble2"), color::kMagenta).Inactive());
  }
  parts.push_back(kit::Icon(Id::Coin, size::kIconL));
  parts.push_back(PrimaryButton("BuyBtn", "", {.scale = Scale::Small, .textName = "Price"}));
  return Grow(Column(name, std::move(parts), {.gap = space::kXs}));
}

// Builds the card for a row of packs. The count can't go past the six names in kButtons.
Node Packs(std::string name, int count, bool withCoins) {
  std::vector<Node> rows;
  std::vector<Node> row;
  for (int i = 0; i < count; ++i) {
    row.push_back(PackButton(kButtons[i], withCoins));
  }
  // The six packs stand in two rows of three; the content holds them all.
  Node content = count > 3 ? Grid("Content", 3, {200, 230}, std::move(row), space::kS)
                           : Row("Content", std::move(row), {.gap = space::kS, .padding = Insets::All(space::kM)});
  std::vector<Node> parts = {Node("Viewport", {content.Stretch()}).Stretch()};
  // The frame and the banner are built only along with the coins; both start hidden, and Fill
  // turns them on together with the tags.
  if (withCoins) {
    parts.push_back(Floating(Shape("DoubleCoinFrame", surface::Neon(color::kGold)).Stretch()).Inactive());
    parts.push_back(Floating(kit::Tag("DoubleCoinText", Term("StorePop/FirstDouble2"), color::kGold))
                        .Anchor(anchor::kTop)
                        .Inactive());
  }
  return On(surface::kCard, Node(std::move(name), std::move(parts)));
}

}  // namespace

// Registers each builder under the path that KindOf gives for its kind, the same one FillCell asks
// for. The empty models serve only to pick the table entry.
void StoreListAdapter::AddTemplates() {
  Resources::AddTemplate(KindOf(Items::Title{}).path,
                         [] { return Node("TitleCell", {Label("TitleText", "", type::kTitle).Stretch()}); });
  // The price is the buy button's own text, bound as "NewPriceBtn/Text". The purchased button
  // starts hidden, as the offer counts as unbought until Fill says otherwise.
  Resources::AddTemplate(KindOf(Items::Money{}).path, [] {
    return Cell("ShortCell",
                {kit::Icon("Icon", Id::Ad, size::kIconL, color::kMagenta),
                 Grow(Label("TitleText", "", type::kLabel.Left().Wrapped())),
                 Label("OldPriceText", "", type::kNote.Tinted(color::kMuted)),
                 PrimaryButton("NewPriceBtn", "", {.scale = Scale::Small}),
                 SecondaryButton("PurchasedBtn", Term("StoreList/Purchased"), {.scale = Scale::Small}).Inactive()});
  });
  Resources::AddTemplate(KindOf(Items::Ad{}).path, [] {
    return Cell("LongCell",
                {kit::Icon("Icon", Id::Coin, size::kIconL), Grow(Label("TitleText", "", type::kLabel.Left())),
                 Label("NumberText", "", type::kNumber.Tinted(color::kGold)),
                 AdButton("NewPriceBtn", Term("StorePop/Watch"), Scale::Small)});
  });
  // Coins are on for three packs and off for six, in step with the parts: only StorePacksCellParts
  // binds coin labels and doubling marks.
  Resources::AddTemplate(KindOf(Items::Vertical{}).path, [] { return Packs("VerticalCell", 3, true); });
  Resources::AddTemplate(KindOf(Items::VerticalSix{}).path, [] { return Packs("VerticalSixCell", 6, false); });
  // Fill sets no text in this cell, only the hook of "SubmitBtn", so its words are fixed here.
  Resources::AddTemplate(KindOf(Items::Arms{}).path, [] {
    Node area = Row("ContentAreaImg",
                    {kit::Icon(Id::Blade, size::kIconL, color::kCyan), Grow(Body("Text", Term("StoreList/GearNote"))),
                     SecondaryButton("SubmitBtn", Term("StoreList/Open"), {.scale = Scale::Small})},
                    {.gap = space::kS, .padding = Insets::Sides(space::kM, space::kXs)});
    return On(surface::kFeatured, Node("ArmsCell", {area.Stretch()}));
  });
}

}  // namespace marvolune
