#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "app/state/gift_model.h"
#include "drive/driver.h"
#include "engine/core/date_time.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "store/gifts/gift_entry.h"
#include "store/shop/store_pop.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

// The store's page on the menu's tab, in the real game: made hidden as the menu loads, shown by its tab.
class StorePageTest : public GameTest {
 protected:
  void BootOn(const engine::DateTime& date) {
    options.date = date;
    StoreSave(R"({"passBeginnerGuide": true, "passMusicStyleChoose": true, "lastPlayLevel": 3, "gamesCount": 3})");
    Boot();
    driver.emplace(*host);
    driver->WaitScene("MenuScene");
    driver->Seconds(3);
    // Past the notices and the featured pack's popup.
    for (const char* close : {"NoticePop/CloseBtn", "NoticePop/CloseBtn", "Weapon_GiftPop/CloseBtn"}) {
      if (!driver->IsVisible(close)) continue;
      driver->Tap(close);
      driver->Seconds(0.5);
    }
    driver->WaitReady("StoreBtn");
  }

  static Ref<StorePopView> Page() {
    for (const auto& root : Engine::Get<World>().Roots()) {
      if (const Ref<Object> page = root->FindBelow("StorePop")) return page->Get<StorePopView>();
    }
    return nullptr;
  }

  // The cover slots that the store's gift cards show, and how many of them hold their song's picture.
  static std::pair<int, int> CardCovers(const StorePopView& page) {
    int slots = 0, drawn = 0;
    for (const Ref<GiftEntryView>& card : page.object.GetAllBelow<GiftEntryView>()) {
      for (const char* slot : {"CD0", "CD1", "CD2"}) {
        const Ref<Object> cover = card->object.FindBelow(slot);
        if (!cover || !cover->ActiveSelf()) continue;
        ++slots;
        if (cover->FindBelow("picture")->Get<Image>()->sprite) ++drawn;
      }
    }
    return {slots, drawn};
  }

  std::optional<drive::Driver> driver;
};

// Hidden behind the menu, the page has made neither its packs' grids nor its season's cell, and the Store button
// wears its badge for the daily coins all the same; the tap that brings the page in makes them, and they are made
// once.
TEST_F(StorePageTest, ThePagesGridsAreMadeAsItFirstOpensWhileItsBadgeShowsBefore) {
  BootOn(engine::DateTime::Of(2027, 3, 1, 12));
  const Ref<StorePopView> page = Page();
  ASSERT_TRUE(page && !page->object.ActiveSelf());
  const auto packs = [&page] {
    int cells = 0;
    for (const char* grid : {"CoinGridPanel", "DiamondGridPanel", "PropGridPanel"}) {
      cells += page->object.FindBelow(grid)->ChildCount();
    }
    return cells;
  };
  EXPECT_EQ(packs(), 0);
  EXPECT_FALSE(page->object.FindBelow("PurchaseSeasonBtn"));
  EXPECT_TRUE(driver->IsVisible("StoreBtn/StoreBtnRDImg"));
  driver->Tap("StoreBtn");
  const int made = packs();
  EXPECT_GT(made, 6);
  EXPECT_TRUE(page->object.FindBelow("PurchaseSeasonBtn"));
  driver->WaitReady("FreeCoin/DailyFreeBtn");
  driver->Tap("SongsBtn");
  driver->WaitGone("StorePop");
  driver->Seconds(0.5);  // the songs' slide ends
  driver->Tap("StoreBtn");
  driver->WaitReady("FreeCoin/DailyFreeBtn");
  EXPECT_EQ(packs(), made);
}

// An offer that comes while the page stands hidden gets its card then; the card wakes with the page and is set up
// in full: its title and its covers. Here the last card goes, and its offer comes back.
TEST_F(StorePageTest, ACardAddedWhileThePageIsHiddenIsSetUpWhenItShows) {
  BootOn(engine::DateTime::Of(2027, 10, 18, 12));
  const Ref<StorePopView> page = Page();
  ASSERT_TRUE(page && !page->object.ActiveSelf());
  ASSERT_FALSE(page->GiftCardIds().empty());
  const GiftPtr offer = Get<IGiftModel>().FullGiftDic.Get(page->GiftCardIds().back());
  ASSERT_TRUE(offer);
  Get<ReCheckGiftInStoreSignal>().Dispatch(offer);
  driver->Seconds(0.5);
  ASSERT_EQ(std::ranges::count(page->GiftCardIds(), offer->id), 0);
  Get<AddNewGiftInStoreSignal>().Dispatch(offer);
  driver->Seconds(0.5);
  ASSERT_EQ(std::ranges::count(page->GiftCardIds(), offer->id), 1);

  driver->Tap("StoreBtn");
  driver->WaitReady("CoinGridPanel/PackCell[0]/BuyBtn");
  driver->Seconds(1);
  const Ref<Object> card = page->object.FindBelow(fmt::format("GiftsPrefab{}", offer->id));
  ASSERT_TRUE(card);
  EXPECT_FALSE(card->FindBelow("Giftname")->Get<Text>()->GetText().empty());
  const auto [slots, drawn] = CardCovers(*page);
  EXPECT_GE(slots, 1);
  EXPECT_EQ(drawn, slots);
}

}  // namespace
}  // namespace marvolune
