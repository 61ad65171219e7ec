#include <gmock/gmock.h>

#include <string>

#include "data/cloud/remote_usr_data.h"
#include "data/cloud/sync_signals.h"
#include "data/config/config_cache.h"
#include "data/config/flavor.h"
#include "data/config/notice_config_model.h"
#include "data/config/packaged_config.h"
#include "data/config/prefabs_paths.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "debug/bench/debug_model_image.h"
#include "debug/panel/debug_canvas.h"
#include "debug/panel/debug_mediator.h"
#include "debug/panel/debug_view.h"
#include "debug/panel/value_inspector.h"
#include "drive/driver.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "platform/storage/preferences.h"
#include "popups/framework/pop_model.h"
#include "popups/framework/pop_signals.h"
#include "store/offers/iap_success_pop.h"
#include "store/store_config.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

// The debug panel in the menu's debug mode.
class DebugPanelTest : public GameTest {
 protected:
  void SetUp() override {
    StoreSave(R"({"passBeginnerGuide": true, "passMusicStyleChoose": true})");
    Boot();
    RunUntil([] { return Scenes::ActiveName() == "MenuScene"; }, 120);
    ASSERT_TRUE(host->Get<platform::Preferences>().SetInt("enable_debug", 1));
    Restart();
    driver.emplace(*host);
    driver->WaitScene("MenuScene");
    driver->WaitReady("NoticePop/CloseBtn");
    driver->Tap("NoticePop/CloseBtn");
    driver->Seconds(0.5);
    driver->Tap("NoticePop/CloseBtn");
    driver->WaitGone("NoticePop");
    driver->WaitReady("DebugBtn");
  }

  void OpenPanel() {
    driver->Tap("DebugBtn");
    driver->WaitScene("DebugScene");
    driver->Seconds(0.5);
  }

  std::optional<drive::Driver> driver;
};

TEST_F(DebugPanelTest, AddingCoinsGivesTenThousandAndAHundredEnergyAndSavesOnce) {
  OpenPanel();
  // As the player stands when the button is pressed: the start-up may have refilled the energy.
  Get<IUsrDataModel>().Coin = 5;
  Get<IUsrDataModel>().Power = 0;
  const Heard<> saves(Get<SyncUsrDataSignal>());
  driver->Tap("AddCoinButton");
  EXPECT_EQ(saves.Count(), 1);
  EXPECT_EQ(driver->Save()["coin"].AsInt64(), 10'005);
  EXPECT_EQ(driver->Save()["power"].AsInt64(), 100);
}

// Clearing the configuration lists again the notices that this player should see.
TEST_F(DebugPanelTest, ClearingTheConfigurationListsTheNoticesAgain) {
  OpenPanel();
  INoticeConfigModel& notices = Get<INoticeConfigModel>();
  notices.Init(R"({"noticeList":[{"id":41,"index":1,"visiable":true,"popTimesType":0}]})", "");
  ASSERT_TRUE(notices.NoticeDic.contains(41));
  notices.RemoveNotice(41);
  Object::FindInScene("清除所有配置")->Get<Button>()->onClick.Dispatch();
  EXPECT_TRUE(notices.NoticeDic.contains(41));
  EXPECT_EQ(notices.NoticeList.size(), 1u);
}

// A test purchase of the subscription ends in its celebration, which works in the debug scene as in the menu.
TEST_F(DebugPanelTest, TheSubscriptionsCelebrationClosesAndHandsOnInTheDebugScene) {
  OpenPanel();
  const Heard closed(Get<VipPopCloseSignal>());
  Get<PopSignal>().Open(IapSuccessPopView::kPath, Object::FindInScene("BackBtn")->GetAbove<Canvas>(),
                        VipExtraDataModel{.InterAdType = VipExtraDataModel::InterAdTypes::Restart});
  driver->Seconds(IapSuccessPopView::kButtonSeconds + 0.5);
  driver->Tap("SubmitBtn");
  driver->Seconds(0.5);
  EXPECT_FALSE(driver->IsVisible("IapSuccessPop"));
  EXPECT_EQ(closed.Values(), std::vector{VipExtraDataModel::InterAdTypes::Restart});
}

// The inspector as the game registers its types: the login tokens held in the clear in memory and the mail's
// password are reachable by no target, in no mode, and reach no line of the log.
TEST_F(DebugPanelTest, NoTargetOfTheInspectorShowsTheLoginTokensOrTheMailPassword) {
  OpenPanel();
  IUsrDataModel& usr = Get<IUsrDataModel>();
  usr.AppleToken = "apple-token-in-memory";
  usr.GoogleToken = "google-token-in-memory";
  usr.FacebookAccessToken = "facebook-token-in-memory";
  FlavorConfig& flavor = FlavorConfig::Instance();
  flavor.CurFlavor().feedbackMailPassword = "mail-password-in-memory";
  for (Flavor& each : flavor.flavors) each.feedbackMailPassword = "mail-password-in-memory";
  Get<SyncUsrDataSignal>().Dispatch();  // the stored text, with the tokens sealed

  const auto set = [](const char* name, const std::string& text) {
    Object::FindInScene(name)->Get<InputField>()->SetText(text);
  };
  const auto press = [](const char* name) { Object::FindInScene(name)->Get<Button>()->onClick.Dispatch(); };
  struct Case {
    const char* target;
    std::string name;
    bool answers;  // a member that isn't registered is no member: the inspector says nothing of it
  };
  const std::vector<Case> cases{
      {"UsrDataModel", "AppleToken", false},          {"UsrDataModel", "GoogleToken", false},
      {"UsrDataModel", "FacebookAccessToken", false}, {"PlayerPrefs", IUsrDataModel::Key, true},
      {"Static Type", "FlavorConfig.flavors", true},  {"Static Type", "FlavorConfig.feedbackMailPassword", true},
      {"ResourcesAllType", "FlavorConfig", true},
  };
  const std::vector<std::string>& targets = ValueInspector::Targets();
  for (const Case& c : cases) {
    const auto target = std::ranges::find(targets, c.target);
    ASSERT_NE(target, targets.end()) << c.target;
    Object::FindInScene("GetValueDropdown")->Get<Dropdown>()->SetValue(static_cast<int>(target - targets.begin()));
    set("GetValueField", c.name);
    set("ModifyField", "changed");
    // Clearing or changing the stored save would change what the next case reads: it is only read.
    for (const char* button : c.target == std::string("PlayerPrefs")
                                  ? std::vector{"GetValueBtn"}
                                  : std::vector{"GetValueBtn", "ClearValueBtn", "ModifyValueBtn"}) {
      const size_t before = log.lines.size();
      press(button);
      EXPECT_EQ(log.lines.size() > before, c.answers) << c.target << " " << c.name << " " << button;
    }
  }
  EXPECT_TRUE(log.Contains("clear _usr_data {"));
  EXPECT_TRUE(log.Contains("qwv ty FlavorConfig"));
  for (const std::string& line : log.lines) {
    for (const char* secret : {"apple-token", "google-token", "facebook-token", "mail-password"}) {
      EXPECT_THAT(line, testing::Not(testing::HasSubstr(secret)));
    }
  }
  EXPECT_EQ(usr.AppleToken, "apple-token-in-memory") << "nothing cleared or changed it";
  EXPECT_EQ(flavor.CurFlavor().feedbackMailPassword, "mail-password-in-memory");
}

// Each member preset of the save finds its member: a field logs its value, the count of unlocked songs its number.
TEST_F(DebugPanelTest, EveryMemberPresetShowsItsValueOfTheSave) {
  OpenPanel();
  IUsrDataModel& usr = Get<IUsrDataModel>();
  usr.UsrOwnedWeapon["preset-weapon"] = true;
  const std::vector<std::string>& targets = ValueInspector::Targets();
  Object::FindInScene("GetValueDropdown")
      ->Get<Dropdown>()
      ->SetValue(static_cast<int>(std::ranges::find(targets, "UsrDataModel") - targets.begin()));
  const std::vector<std::string>& presets = ValueInspector::MemberPresets();
  for (size_t i = 1; i < presets.size(); ++i) {
    Object::FindInScene("FieldDropdown")->Get<Dropdown>()->SetValue(static_cast<int>(i));
    const std::string member = presets[i].substr(presets[i].rfind(':') + 1);
    ASSERT_EQ(Object::FindInScene("GetValueField")->Get<InputField>()->GetText(), member);
    const size_t before = log.lines.size();
    Object::FindInScene("GetValueBtn")->Get<Button>()->onClick.Dispatch();
    ASSERT_GT(log.lines.size(), before) << presets[i] << " found nothing";
    const std::string& shown = log.lines[before];
    if (member == "UnlockLevelCount") {
      EXPECT_EQ(shown, fmt::format("qwv  res {}", usr.UnlockLevelCount()));
    } else {
      // "qwv map<...> member {...}", whatever case the preset writes the member in.
      EXPECT_THAT(shown, testing::StartsWith("qwv map<")) << presets[i];
      EXPECT_THAT(shown, testing::HasSubstr(member.substr(1) + " {")) << presets[i] << ": " << shown;
    }
    if (member == "UsrOwnedWeapon") {
      EXPECT_THAT(log.lines[before], testing::HasSubstr("\"preset-weapon\""));
    }
  }
}

// The debug fetch takes a cloud save over the player's at once: a text that isn't one changes nothing and says so.
TEST_F(DebugPanelTest, OnlyACloudSaveFetchedReplacesThePlayersSave) {
  OpenPanel();
  IUsrDataModel& usr = Get<IUsrDataModel>();
  DebugMediator& mediator = *Object::FindInScene("BackBtn")->GetAbove<DebugView>()->mediator;
  const auto remoteText = [] { return Object::FindInScene("RemoteDataText")->Get<Text>()->GetText(); };
  usr.Coin = 5;
  const std::string saved = RemoteToJson(CloneRemote(usr));
  struct Case {
    platform::FileFetch outcome;
    std::string text;
  };
  const std::vector<Case> refused{
      {platform::FileFetch::Found, "{}"},
      {platform::FileFetch::Found, R"({"error": "NotFound", "code": 404})"},
      {platform::FileFetch::Found, "Remote no such data!"},
      {platform::FileFetch::Failed, saved},  // a failed download whose body happens to read as a save
  };
  usr.Coin = 44;
  for (const Case& c : refused) {
    const size_t before = log.lines.size();
    mediator.FetchFromRemote(SyncSDK::PlayFab, c.outcome, c.text);
    EXPECT_EQ(usr.Coin, 44) << c.text;
    EXPECT_THAT(remoteText(), testing::StartsWith("Fetch data from remote failed")) << c.text;
    const std::vector<std::string> lines(log.lines.begin() + static_cast<ptrdiff_t>(before), log.lines.end());
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("is no cloud save"))) << c.text;
    EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("MappingRemote")))) << c.text;
  }
  mediator.FetchFromRemote(SyncSDK::PlayFab, platform::FileFetch::Found, saved);
  EXPECT_EQ(usr.Coin, 5);
  EXPECT_THAT(remoteText(), testing::StartsWith("last sync date: "));
}

// The panel's template is walked with every screen's path before the game runs, so the scene doesn't ask whether it is
// there: one taken away all the same fails loudly, naming the path, rather than leave an empty scene.
TEST_F(DebugPanelTest, WithoutItsTemplateTheSceneFailsLoudly) {
  Resources::Add<Node>(PrefabsPaths::DebugCanvas, [] { return std::shared_ptr<Node>(); });
  EXPECT_THAT([&] { OpenPanel(); },
              testing::ThrowsMessage<drive::DriveError>(testing::HasSubstr(std::string("There is no template \"") +
                                                                           PrefabsPaths::DebugCanvas.Name() + "\"")));
  EXPECT_THAT(log.TakeExceptions(), testing::Contains(testing::HasSubstr(PrefabsPaths::DebugCanvas.Name())));
  EXPECT_FALSE(driver->IsVisible("BackBtn"));
}

// The bundle test's fields are bound with the panel: a build whose panel lacks one fails loudly as the panel opens,
// naming the part, rather than only once the bundle button is pressed; the rest of the panel still works.
TEST_F(DebugPanelTest, APanelWithoutAFieldOfTheBundleTestFailsLoudlyNamingIt) {
  for (const std::string removed : {"SongLevelInputField", "VersionInputField"}) {
    Resources::AddTemplate(PrefabsPaths::DebugCanvas, [removed] {
      return DebugCanvasTemplate().Setup([removed](Object& panel) { panel.FindBelow(removed)->DestroyNow(); });
    });
    const std::string fault = "DebugView binds \"Page3/UnUseTest/" + removed + "\"";
    EXPECT_THAT([&] { OpenPanel(); }, testing::ThrowsMessage<drive::DriveError>(testing::HasSubstr(fault)));
    EXPECT_THAT(log.TakeExceptions(), testing::ElementsAre(testing::HasSubstr(fault)));
    driver->WaitScene("DebugScene");
    driver->Seconds(0.5);
    const int64_t coins = driver->Save()["coin"].AsInt64();
    driver->Tap("AddCoinButton");
    EXPECT_EQ(driver->Save()["coin"].AsInt64(), coins + 10'000) << removed;
    driver->Tap("BackBtn");
    driver->WaitScene("MenuScene");
    driver->WaitReady("DebugBtn");
  }
}

// The bench's weapon list is the catalogue the game ships with, whatever a download left in the cache.
TEST_F(DebugPanelTest, TheBenchListsTheWeaponsTheGameShipsWith) {
  StoreConfigModel cached = FromJson<StoreConfigModel>(ConfigUsing::TextOf(RawConfigType::store));
  ASSERT_GT(cached.weapons.size(), 2u);
  size_t shown = 0;
  for (const WeaponProductcc& weapon : cached.weapons) shown += weapon.visible ? 1 : 0;
  cached.weapons.resize(1);
  ASSERT_TRUE(ConfigTool::SavaZipConfigJson(RawConfigType::store, ToJson(cached)));
  ASSERT_EQ(ConfigTool::CachedText(RawConfigType::store), ToJson(cached));
  const Ref<DebugModelImage> bench = Object::Create("Bench")->Add<DebugModelImage>();
  EXPECT_EQ(bench->GetVectorValues().size(), shown);
}

}  // namespace
}  // namespace marvolune
