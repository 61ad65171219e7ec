#include "app/state/run_model.h"
#include "app/util/player_prefs.h"
#include "app/widgets/toast_pop.h"
#include "data/cloud/remote_usr_data.h"
#include "data/cloud/sync_model.h"
#include "data/save/usr_data_model.h"
#include "engine/core/json.h"
#include "platform/storage/files.h"
#include "popups/cloud/sync_flow.h"
#include "popups/framework/extra_data.h"
#include "popups/settings/setting_pop.h"
#include "services/purchases/arrived_goods.h"
#include "support/popup_test.h"

namespace marvolune {
namespace {

struct CloudSyncTest : PopupTest {
  void SetUp() override {
    BootRoot();
    Get<IRunModel>().SetCurScene(GameScene::Menu);
    OpenStage();
  }
  static IUsrDataModel& Usr() { return Get<IUsrDataModel>(); }
  void OpenSettings() { Open(SettingPopView::kPath, SettingPopExtraDataModel{.InGame = false}); }
  void SignInAsPlayerA() {
    driver->WaitReady("SyncLoginPop/GoogleLoginBtn");
    driver->Tap("GoogleLoginBtn");
    RunFor(0.5);
    // The games service asks only the first time.
    if (driver->IsVisible("PlayerABtn")) {
      driver->Tap("PlayerABtn");
      RunFor(0.5);
    }
  }
  std::filesystem::path CloudFile() const {
    return profile / "cloud" / "files" / Usr().SyncUsrId / ISyncModel::UploadJsonFilename;
  }
  // Signs in from the settings and uploads a save holding 900 coins; returns the cloud's file as it stands.
  std::string UploadASaveOf900Coins() {
    OpenSettings();
    driver->Tap("SyncBtn");
    SignInAsPlayerA();
    Usr().Coin = 900;
    driver->Tap("SyncBtn");
    RunFor(0.5);
    return platform::ReadFile(CloudFile()).value_or("");
  }
  static std::string Toast() { return std::string(ToastPop::Instance()->Shown()); }
};

TEST_F(CloudSyncTest, ACloudFileThatIsNoSaveIsLeftAloneAndNothingIsGranted) {
  OpenSettings();
  driver->Tap("SyncBtn");
  SignInAsPlayerA();
  ASSERT_TRUE(Usr().GrantAutoAsync);  // a new account with no file takes this save
  ASSERT_TRUE(std::filesystem::exists(CloudFile()));

  // Another device signs in to that account, whose file has been replaced by something that isn't a save.
  const std::filesystem::path file = CloudFile();
  Get<ISyncModel>().LogOut();
  const std::string garbage = "<html>proxy login</html>";
  ASSERT_TRUE(platform::WriteFile(file, garbage));
  driver->Tap("SyncBtn");
  SignInAsPlayerA();
  EXPECT_EQ(Toast(), "Network error");
  EXPECT_FALSE(driver->IsVisible("LoadingPanel"));
  ToastPop::Instance()->PopToast("");
  driver->Tap("SyncBtn");  // logged in without the grant: it fetches again
  RunFor(0.5);
  EXPECT_EQ(Toast(), "Network error");
  EXPECT_FALSE(Usr().GrantAutoAsync);
  EXPECT_FALSE(driver->IsVisible("LoadingPanel"));
  EXPECT_FALSE(driver->IsVisible("MergeDataPop"));
  EXPECT_EQ(platform::ReadFile(file), garbage);
}

TEST_F(CloudSyncTest, AFileInTheCloudIsNeverReplacedUnasked) {
  const std::string cloud = UploadASaveOf900Coins();
  ASSERT_EQ(RemoteFromJson(cloud)->coin, 900);

  // The same account, but the grant was never given on this save: quitting at the question keeps the file.
  Usr().Coin = 3;
  Usr().GrantAutoAsync = false;
  driver->Tap("SyncBtn");
  driver->WaitReady("MergeDataPop/CloseBtn");
  // Set apart from the words around it, so that it reads the same in a right-to-left language.
  EXPECT_EQ(driver->TextOf("LastSyncTimeText"), "\u2066" + RemoteFromJson(cloud)->syncDateTimeStr + "\u2069");
  const std::filesystem::path file = CloudFile();
  driver->Tap("MergeDataPop/CloseBtn");
  RunFor(0.5);
  EXPECT_EQ(platform::ReadFile(file), cloud);
  EXPECT_TRUE(Usr().SyncUsrId.empty());  // closing logs out
  EXPECT_FALSE(Usr().GrantAutoAsync);
  EXPECT_EQ(Usr().Coin, 3);
}

// A payment granted on this device whose notice still waits, when the player then takes the cloud's save: the
// holdings are the cloud's, the transaction stays granted here so nothing is paid again, and the notice of what
// arrived is still told once.
TEST_F(CloudSyncTest, WhatArrivedHereIsStillToldOnceAfterTheCloudsSaveIsTaken) {
  ASSERT_EQ(RemoteFromJson(UploadASaveOf900Coins())->coin, 900);

  Usr().GrantAutoAsync = false;
  Usr().Coin = 2900;
  Usr().GrantedTransactions.push_back("sandbox-1");
  Usr().ArrivedRewards = {{PassRewardType::Coin, 2000, ""}, {PassRewardType::Others, 0, "NoAd"}};
  Usr().ArrivedVip = true;
  driver->Tap("SyncBtn");
  driver->WaitReady("MergeDataPop/CloudBtn");
  driver->Tap("MergeDataPop/CloudBtn");
  RunFor(0.5);
  EXPECT_EQ(Usr().Coin, 900);
  EXPECT_EQ(Usr().GrantedTransactions, std::vector<std::string>{"sandbox-1"}) << "never granted again";
  const Json stored = Json::Parse(StoredSave());
  EXPECT_EQ(stored["arrivedRewards"].Dump(),
            R"([{"type":1,"nums":2000,"objName":""},{"type":11,"nums":0,"objName":"NoAd"}])");
  EXPECT_EQ(stored["arrivedVip"], Json(true));
  const RewardQueue shown = Get<ArrivedGoods>().TakeRewards();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].nums, 2000);
  EXPECT_TRUE(Get<ArrivedGoods>().TakeVip());
  EXPECT_TRUE(Get<ArrivedGoods>().TakeRewards().empty()) << "told once";
  EXPECT_FALSE(Get<ArrivedGoods>().TakeVip());
}

TEST_F(CloudSyncTest, FiveFailedSyncsLogOutAndAskForALoginAgain) {
  Usr().GrantAutoAsync = true;
  Usr().SyncUsrId = "0123456789ABCDEF";
  Usr().LoginSdk = static_cast<int>(SyncSDK::Apple);
  Usr().AppleLoginId = "apple-user";
  PlayerPrefsTool::SetIntKeyNum(SyncFlow::kErrorTimesKey, 4);
  OpenSettings();
  driver->Tap("SyncBtn");  // no backend login since the restart
  RunFor(0.5);
  EXPECT_EQ(Toast(), "Network error");
  EXPECT_EQ(PlayerPrefsTool::GetIntKeyNum(SyncFlow::kErrorTimesKey), 5);
  EXPECT_FALSE(driver->IsVisible("SyncLoginPop"));

  driver->Tap("SyncBtn");
  driver->WaitReady("SyncLoginPop/CloseBtn");
  EXPECT_EQ(PlayerPrefsTool::GetIntKeyNum(SyncFlow::kErrorTimesKey), 0);
  EXPECT_TRUE(Usr().SyncUsrId.empty());
  EXPECT_TRUE(Usr().AppleLoginId.empty());
  EXPECT_FALSE(Usr().GrantAutoAsync);
  EXPECT_TRUE(driver->IsVisible("LoadingPanel"));
  driver->Tap("SyncLoginPop/CloseBtn");  // the chooser's close ends the wait
  RunFor(0.5);
  EXPECT_FALSE(driver->IsVisible("LoadingPanel"));
}

}  // namespace
}  // namespace marvolune
