/*
 * Types codes into the redeem popup and checks the message shown, the reward paid and the record
 * of spent codes. The fixture loads a small table of codes and opens the popup, so a test begins
 * with it already on the screen. Several checks read the stored save and not just the model, since
 * a reward and the mark that its code is spent have to be written together.
 */
#include "popups/redeem/redeem_pop.h"

#include "app/state/run_model.h"
#include "data/config/config_model.h"
#include "data/save/usr_data_model.h"
#include "engine/ui/input_field.h"
#include "platform/window/desktop.h"
#include "popups/redeem/redeem_model.h"
#include "store/store_model.h"
#include "support/popup_test.h"

namespace marvolune {
namespace {

// One code for each outcome. Reward type 1 pays giftId as a number of coins, type 2 brings the
// weapon with that id. OLD is switched on but its time range has long passed, and NOBLADE names a
// weapon that the store doesn't have.
constexpr const char* kCodes = R"({"redeem": [
  {"code": "COINS", "available": true, "rewardType": 1, "giftId": "250"},
  {"code": "OFF", "available": false, "rewardType": 1, "giftId": "5"},
  {"code": "OLD", "available": true, "rewardType": 1, "giftId": "5", "rangeTime": [1, 2]},
  {"code": "BLADE", "available": true, "rewardType": 2, "giftId": "Pencil"},
  {"code": "NOBLADE", "available": true, "rewardType": 2, "giftId": "no-such-weapon"}]})";

struct RedeemPopTest : PopupTest {
  void SetUp() override {
    BootRoot();
    OpenStage();
    Get<IRedeemModel>().Init(kCodes);
    Get<IRunModel>().SetCurScene(GameScene::Menu);
    Get<IRunModel>().PopCanvas = canvas;  // where rewards are revealed
    Open(RedeemPopView::kPath);
  }
  // Sets the field's text at once instead of typing it, then gives the popup half a second to
  // answer.
  void Submit(const std::string& code) {
    Object::GetInScene<InputField>()->SetText(code);
    driver->Tap("SubmitBtn");
    RunFor(0.5);
  }
  static IUsrDataModel& Usr() { return Get<IUsrDataModel>(); }
};

TEST_F(RedeemPopTest, RefusedCodesSayWhyAndSpendNothing) {
  const std::pair<const char*, const char*> cases[] = {{"", "That code isn't valid."},
                                                       {"coins", "That code isn't valid."},
                                                       {"OFF", "That code has been switched off."},
                                                       {"OLD", "That code isn't valid."},
                                                       {"NOBLADE", "That code isn't valid."}};
  // The popup stays open throughout, so each message must replace the one before. The lower-case
  // "coins" is refused although COINS is good: codes are matched with their case.
  for (const auto& [code, message] : cases) {
    Submit(code);
    EXPECT_EQ(driver->TextOf("MsgText"), message) << code;
  }
  Picture("redeem_refused");
  EXPECT_TRUE(Usr().RedeemDataDic.empty());
}

TEST_F(RedeemPopTest, AGoodCodePaysOnceAndIsThenSpent) {
  const int coins = Usr().Coin;
  Submit("COINS");
  driver->WaitReady("RewardCellPop/Close");
  EXPECT_EQ(Usr().Coin, coins + 250);
  EXPECT_NE(StoredSave().find("\"COINS\""), std::string::npos);  // spent, in the save that has the coins
  driver->Tap("RewardCellPop/Close");
  driver->WaitGone("RewardCellPop");

  Open(RedeemPopView::kPath);
  Submit("COINS");
  EXPECT_EQ(driver->TextOf("MsgText"), "You've used that code already.");
  EXPECT_EQ(Usr().Coin, coins + 250);
}

TEST_F(RedeemPopTest, AWeaponCodeIsSpentOnlyWithTheWeaponItBrings) {
  auto pencil = std::make_shared<WeaponData>();
  pencil->id = "Pencil";
  pencil->name = "Common/Free";
  // The weapon must be in the store before the code is submitted, as a code whose weapon is
  // unknown is refused.
  Get<IStoreModel>().WeaponDic.Add("Pencil", pencil);
  Submit("BLADE");
  RunFor(1);
  Picture("redeem_weapon");
  // Submitting only shows the weapon. The code is spent when the weapon is taken, so a player who
  // leaves before that doesn't lose it.
  EXPECT_FALSE(Usr().RedeemDataDic.contains("BLADE"));
  driver->Tap("RedeemWeaponPop/SubmitBtn");
  const std::string stored = StoredSave();
  EXPECT_NE(stored.find("\"BLADE\""), std::string::npos);
  EXPECT_NE(stored.find("\"currentWeapon\":\"Pencil\""), std::string::npos);
  driver->Tap("RedeemWeaponPop/SubmitBtn");  // taken: nothing more happens
  EXPECT_TRUE(Usr().UsrOwnedWeapon.at("Pencil"));
}

TEST_F(RedeemPopTest, TheTourButtonOpensOnlyAWebPage) {
  auto& desktop = static_cast<platform::RecordingDesktop&>(GetService<platform::Desktop>());
  EXPECT_FALSE(driver->IsVisible("TourBtn"));  // no page is configured
  driver->Tap("CloseBtn");
  for (const char* url : {"file:///etc/passwd", "https://marvolune.example/codes"}) {
    // Set before the popup opens, as the button's visibility is settled then. Whether a file
    // address hides the button or its tap does nothing, the test accepts either, so long as the
    // web address alone reaches the desktop.
    Get<IConfigModel>().RedeemTourUrl = url;
    Open(RedeemPopView::kPath);
    if (driver->IsVisible("TourBtn")) driver->Tap("TourBtn");
    driver->Tap("CloseBtn");
    RunFor(0.5);
  }
  EXPECT_EQ(desktop.openedUrls, std::vector<std::string>{"https://marvolune.example/codes"});
}

}  // namespace
}  // namespace marvolune
