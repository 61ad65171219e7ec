/*
 * Checks the store's list at two levels: first the items as plain data, then the same items shown
 * in cells of a recycling list. Both start from one set of settings, whose prices stay in place
 * until a store price or a purchase changes them. The data tests update the items directly; the
 * list tests go through the adapter, which shows the items and reports taps by product id.
 */
#include "store/shop/store_list.h"

#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "platform/window/desktop.h"
#include "support/popup_test.h"

namespace marvolune {
namespace {

using testing::ElementsAre;
using Items = StoreListItems;

// Each price is different, so a price that lands in the wrong place shows up. The third normal
// pack takes its price from coin100000Price, as the $7.99 expected after a purchase shows.
Items::Params Settings() {
  return {.storeCoinList = {2000, 5000, 10000},
          .RecommendSongUrl = "https://example.org/gear",
          .noAdPrice = "$2.99",
          .coin2000FirstPrice = "$1.99",
          .coin2000Price = "$1.49",
          .coin5000FirstPrice = "$4.99",
          .coin5000Price = "$3.99",
          .coin10000FirstPrice = "$9.99",
          .coin100000Price = "$7.99",
          .noAdHalfPrice = 1.5f};
}

// Each item's kind, in list order, by the template that shows it.
std::vector<std::string> Kinds(const Items& items) {
  std::vector<std::string> kinds;
  for (const Items::Item& item : items.Data()) {
    const std::string path = StoreListAdapter::TemplateOf(item.model);
    // Keeps what follows the last slash. Without a slash, rfind gives npos, and adding 1 wraps to
    // 0, so the whole path is kept.
    kinds.push_back(path.substr(path.rfind('/') + 1));
  }
  return kinds;
}

// The items write their counts in the language in use, which an engine holds.
class StoreListItems : public EngineTest {};

// In this namespace StoreListItems now means the fixture, which hides the list class of the same
// name; the tests reach that class through Items.
TEST_F(StoreListItems, TheFirstPacksGiveWayToTheNormalOnesOnceOneIsBoughtAndPricesLandWhereTheirIdsStand) {
  Items items(Settings());
  // The indices used below rest on this order: 1 is the no-ads cell, 3 the coin ad, 4 the row of
  // packs. std::get throws if a different kind stands there.
  EXPECT_THAT(Kinds(items), ElementsAre("Title", "Short", "Title", "Long", "Vertical", "Title", "Arms"));
  const auto& noAds = std::get<Items::Money>(items.Data()[1].model);
  EXPECT_EQ(noAds.OldPrice, "$1.50");
  // The settings leave coinNumByAd unset, and the cell then offers 100.
  EXPECT_EQ(std::get<Items::Ad>(items.Data()[3].model).Number, "×100");
  EXPECT_EQ(items.Data()[4].ProductIds.front(), "COINS_2000_FIRST_Android");

  // A price for one pack changes its own place only.
  items.UpdatePrice("COINS_5000_FIRST_Android", "€4,49", 4.49);
  EXPECT_THAT(std::get<Items::Vertical>(items.Data()[4].model).priceList, ElementsAre("$1.99", "€4,49", "$9.99"));
  // The no-ads cell's old price is twice the store's.
  items.UpdatePrice("NO_AD_iOS", "€2,99", 2.99);
  // Twice 2.99 is 5.98, written with the euro sign and the comma of the price text that came with
  // the number.
  EXPECT_EQ(std::get<Items::Money>(items.Data()[1].model).OldPrice, "€5,98");  // with the store's decimal mark
  EXPECT_EQ(std::get<Items::Money>(items.Data()[1].model).NewPrice, "€2,99");

  items.UpdateIsPurchasedIcon("NO_AD_iOS", true);
  EXPECT_TRUE(std::get<Items::Money>(items.Data()[1].model).IsPurchased);
  // Buying one first pack swaps the whole row, ids and prices alike. The €4,49 delivered above
  // belonged to a first pack, so it goes too, and the middle price is the normal $3.99.
  items.UpdateCoinGridUI("COINS_2000_FIRST_Android", true);
  EXPECT_EQ(items.Data()[4].ProductIds.front(), "COINS_2000_Android");
  EXPECT_THAT(std::get<Items::Vertical>(items.Data()[4].model).priceList, ElementsAre("$1.49", "$3.99", "$7.99"));
}

TEST_F(StoreListItems, SettingsChooseTheRowOfPacksAndAPriceWithoutASignKeepsTheOldPriceUnset) {
  Items::Params all = Settings();
  all.isShowAllCoinItems = true;
  // With no currency sign to copy, the old price stays empty, where "$2.99" gave "$1.50" in the
  // test above.
  all.noAdPrice = "299";
  all.coinNumByAd = 250;
  Items six(all);
  EXPECT_EQ(Kinds(six)[4], "VerticalSix");
  EXPECT_EQ(std::get<Items::Money>(six.Data()[1].model).OldPrice, "");
  EXPECT_EQ(std::get<Items::Ad>(six.Data()[3].model).Number, "×250");

  Items::Params bought = Settings();
  // An earlier coin purchase, known when the list is built, starts it on the normal packs with no
  // update call.
  bought.IsPurchasedCoin = true;
  Items normal(bought);
  EXPECT_EQ(normal.Data()[4].ProductIds.front(), "COINS_2000_Android");
}

// On the engine's recycling list: each row in a cell of its kind, the buttons reporting their products.
struct StoreListTest : PopupTest {
  // The adapter sits on the list's own object and becomes its source before it is given items. The
  // half second lets the cells appear before a test looks for them.
  void SetUp() override {
    BootRoot();
    driver.emplace(*host);
    stage = kit::Screen("Stage", {kit::Backdrop(), kit::Page("Page", {kit::List("StoreList").Stretch({0, 0, 0, 0})})})
                .Instantiate();
    list = stage->GetBelow<RecyclingList>();
    adapter = list->object.Add<StoreListAdapter>();
    list->SetSource(*adapter);
    adapter->SetItems(Items(Settings()));
    driver->Seconds(0.5);
  }
  Ref<Object> stage;
  Ref<RecyclingList> list;
  Ref<StoreListAdapter> adapter;
};

TEST_F(StoreListTest, RowsShowInCellsOfTheirOwnKindAndTheirButtonsNameTheirProducts) {
  EXPECT_EQ(list->Count(), 7);
  // Three rows are titles and share a cell name, so the index picks the first.
  EXPECT_EQ(driver->TextOf("TitleCell[0]/TitleText"), "Featured");
  EXPECT_EQ(driver->TextOf("ShortCell/NewPriceBtn"), "$2.99");
  EXPECT_EQ(driver->TextOf("LongCell/NumberText"), "×100");
  EXPECT_EQ(driver->TextOf("VerticalCell/ButtonTwo/Price"), "$4.99");
  EXPECT_EQ(driver->TextOf("VerticalCell/ButtonTwo/Text"), "×5,000");
  EXPECT_TRUE(driver->IsVisible("VerticalCell/ButtonOne/DoubleTag"));
  Picture("store-list");

  // Held in an optional so that emplace can later replace it with a fresh listener, whose values
  // start empty and show just the taps made after the purchase.
  std::optional<Heard<std::string>> bought(std::in_place, adapter->buyItem);
  const Heard ads(adapter->playAd);
  driver->Tap("VerticalCell/ButtonThree/BuyBtn");
  driver->Tap("ShortCell/NewPriceBtn");
  driver->Tap("LongCell/NewPriceBtn");
  EXPECT_THAT(bought->Values(), ElementsAre("COINS_10000_FIRST_Android", "NO_AD_iOS"));
  // The ad cell's button reports on playAd with the name of its ad, and adds nothing to the
  // purchases heard above.
  EXPECT_THAT(ads.Values(), ElementsAre("reward_getcoin"));

  // Bought: the no-ads cell says so, and the normal packs take the first ones' row, without their tags.
  adapter->Items()->UpdateIsPurchasedIcon("NO_AD_iOS", true);
  adapter->Items()->UpdateCoinGridUI("COINS_2000_FIRST_Android", true);
  // The two updates change the items; the cells are checked after the adapter is told to refresh.
  adapter->Refresh();
  driver->Seconds(0.2);
  EXPECT_TRUE(driver->IsVisible("ShortCell/PurchasedBtn"));
  EXPECT_FALSE(driver->IsVisible("ShortCell/NewPriceBtn"));
  EXPECT_EQ(driver->TextOf("VerticalCell/ButtonOne/Price"), "$1.49");
  EXPECT_FALSE(driver->IsVisible("VerticalCell/ButtonOne/DoubleTag"));
  bought.emplace(adapter->buyItem);
  driver->Tap("VerticalCell/ButtonOne/BuyBtn");
  EXPECT_THAT(bought->Values(), ElementsAre("COINS_2000_Android"));

  // The gear link opens a web page, and nothing else.
  list->JumpTo(6);
  driver->Seconds(0.3);
  driver->Tap("ArmsCell/SubmitBtn");
  // The desktop used in tests records the address instead of opening a browser. The cast is to a
  // reference, so a different desktop would throw here rather than pass unnoticed.
  EXPECT_THAT(dynamic_cast<platform::RecordingDesktop&>(GetService<platform::Desktop>()).openedUrls,
              ElementsAre("https://example.org/gear"));
}

}  // namespace
}  // namespace marvolune
