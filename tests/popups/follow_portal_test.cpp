/*
 * Drives the follow popup through its buttons and checks what it shows, saves, signals and opens.
 * The fixture sets up codes, weapons and page addresses, then opens the popup for one item,
 * lanqiukuang. Codes go in through Submit and are judged by the popup's text, the stored save and
 * the redeem signal. Links end in a recording desktop, whose list of addresses shows what was
 * opened and in which order.
 */
#include "app/state/run_model.h"
#include "data/config/config_model.h"
#include "data/save/usr_data_model.h"
#include "engine/input/input.h"
#include "engine/ui/input_field.h"
#include "platform/window/desktop.h"
#include "popups/follow/follow_portal_pop.h"
#include "popups/framework/pop_signals.h"
#include "popups/redeem/redeem_model.h"
#include "store/store_model.h"
#include "support/popup_test.h"

namespace marvolune {
namespace {

struct FollowPortalTest : PopupTest {
  void SetUp() override {
    BootRoot();
    OpenStage();
    // One code for this popup's item, one that is available but gives another item, and one for
    // this item that is switched off.
    Get<IRedeemModel>().Init(R"({"redeem": [
      {"code": "HOOP", "available": true, "rewardType": 2, "giftId": "lanqiukuang"},
      {"code": "OTHER", "available": true, "rewardType": 2, "giftId": "Pencil"},
      {"code": "OFF", "available": false, "rewardType": 2, "giftId": "lanqiukuang"}]})");
    Get<IRunModel>().SetCurScene(GameScene::Menu);
    Get<IRunModel>().PopCanvas = canvas;
    // Pencil is in the store too, so OTHER isn't refused merely for want of its weapon.
    for (const char* id : {"lanqiukuang", "Pencil"}) {
      auto weapon = std::make_shared<WeaponData>();
      weapon->id = id;
      Get<IStoreModel>().WeaponDic.Add(id, weapon);
    }
    IConfigModel& config = Get<IConfigModel>();
    config.TikTokOfficialUrlScheme = "tiktok-app://marvolune";
    config.TikTokOfficialUrl = "https://marvolune.example/tiktok";
    config.FacebookOfficialUrl = "javascript:alert(1)";  // refused: no web page
    Open(FollowPortalPopView::kPath,
         FollowPortalExtraData{RedeemSetting::GetFollowType("lanqiukuang"), PassRewardType::Weapon, "lanqiukuang"});
  }
  // Runs just 0.1 seconds after the tap, so a refusal is still on show when the caller reads it.
  void Submit(const std::string& code) {
    Object::GetInScene<InputField>()->SetText(code);
    driver->Tap("Redeem");
    RunFor(0.1);
  }
  // The cast holds only while the registered desktop is a RecordingDesktop.
  platform::RecordingDesktop& Desktop() {
    return static_cast<platform::RecordingDesktop&>(GetService<platform::Desktop>());
  }
};

TEST(RedeemSetting, NamesThePagesOfEachItem) {
  EXPECT_EQ(RedeemSetting::OfficeLinkName("lanqiukuang"), "TikTok、FaceBook");
  EXPECT_EQ(RedeemSetting::GetFollowType("SharkHat"), FollowShowLink::Discord);
  EXPECT_EQ(RedeemSetting::OfficeLinkName("Pencil"), "");
}

TEST_F(FollowPortalTest, OnlyTheCodeOfThisItemGrantsItOnceAndRefusalsFadeAfterTwoSeconds) {
  Picture("follow_portal");
  EXPECT_TRUE(driver->IsVisible("TikTok"));
  EXPECT_FALSE(driver->IsVisible("Discord"));
  Heard redeemed(Get<RedeemRewardSignal>());
  // The lower-case hoop is refused because codes are matched by case.
  const std::pair<const char*, const char*> refused[] = {{"OTHER", "That code isn't valid."},
                                                         {"OFF", "That code has been switched off."},
                                                         {"hoop", "That code isn't valid."}};
  for (const auto& [code, words] : refused) {
    Submit(code);
    EXPECT_EQ(driver->TextOf("RedeemContent"), words) << code;
  }
  // Past the two seconds since the last refusal, so the hint is back.
  RunFor(2.1);
  EXPECT_EQ(driver->TextOf("RedeemContent"), "One code, one item.");
  EXPECT_FALSE(Get<IUsrDataModel>().UsrOwnedWeapon.contains("Pencil"));

  Submit("HOOP");
  EXPECT_FALSE(driver->IsVisible("Close"));  // during the take-out
  // Read while the take-out still runs: the code and the weapon are stored before it ends.
  const std::string stored = StoredSave();
  EXPECT_NE(stored.find("\"HOOP\""), std::string::npos);
  EXPECT_NE(stored.find("\"currentWeapon\":\"lanqiukuang\""), std::string::npos);
  ASSERT_EQ(redeemed.Count(), 1);
  RunFor(1.2);
  EXPECT_TRUE(driver->IsVisible("Close"));
  Submit("HOOP");
  EXPECT_EQ(driver->TextOf("RedeemContent"), "You've used that code already.");
  EXPECT_EQ(redeemed.Count(), 1);
}

TEST_F(FollowPortalTest, AnAppLinkFirstAndItsWebPageOnlyIfNoAppTookOver) {
  driver->Tap("TikTok");
  // Long enough for the popup to give up on the app and open the web page.
  RunFor(0.6);
  EXPECT_EQ(Desktop().openedUrls,
            (std::vector<std::string>{"tiktok-app://marvolune", "https://marvolune.example/tiktok"}));
  Desktop().openedUrls.clear();
  driver->Tap("TikTok");
  Input::Send({platform::InputEvent::Type::Minimised});  // the app has taken over
  RunFor(0.6);
  // The list is checked after the return as well, so coming back must not open the web page late.
  Input::Send({platform::InputEvent::Type::Restored});
  EXPECT_EQ(Desktop().openedUrls, std::vector<std::string>{"tiktok-app://marvolune"});
  Desktop().openedUrls.clear();
  driver->Tap("FaceBook");  // no app link, and a web link that is no web page
  RunFor(0.6);
  EXPECT_TRUE(Desktop().openedUrls.empty());
}

}  // namespace
}  // namespace marvolune
