/*
 * Feeds JSON text to the configuration models and checks what they derive from it, from hosts and
 * ad waits to version flags, notice order, the default scene and debug mode. Most tests boot the
 * root, load a model from a literal and read it back. Where a flavor or remote file matters, it is
 * written first and the root is booted again to pick it up. Several tests load twice, to show what
 * a second configuration replaces and what outlives it.
 */
#include <gmock/gmock.h>

#include "app/state/debug_mode.h"
#include "app/state/settings.h"
#include "data/config/config_model.h"
#include "data/config/content_paths.h"
#include "data/config/flavor.h"
#include "data/config/notice_config_model.h"
#include "data/config/packaged_config.h"
#include "data/config/theme_model.h"
#include "data/config/version_flags.h"
#include "data/save/usr_data_model.h"
#include "platform/storage/files.h"
#include "platform/window/device.h"
#include "support/server_test.h"

namespace marvolune {
namespace {

using testing::ElementsAre;
using ConfigTest = ServerTest;

TEST_F(ConfigTest, EveryKeyOfThePackagedFileIsOneThatTheGameReads) {
  BootRoot();
  const Json authored = Json::Parse(ConfigUsing::TextOf(ConfigFileType::Config));
  const Json known = Config().WriteJson();
  // A packaged key that is absent from Config's own written form has no field to receive it, so a
  // misspelt key shows up here.
  for (const std::string& key : authored.Keys()) EXPECT_TRUE(known.Find(key)) << key;
  EXPECT_EQ(DateTime::FromUnixSeconds(authored["bpLevel"]["startTime"].AsDouble()), DateTime::Of(2026, 12, 1));
}

TEST_F(ConfigTest, MappingReplacesEverythingAndDerivesTheRest) {
  BootRoot();
  IConfigModel& model = Get<IConfigModel>();
  model.Mapping(FromJson<Config>(R"({"songHost":"s","host":"h","forCheck":true,"adCd":1,"appStoreUrl":"shop",
      "adCdDictionary":{"_keys":["Chinese_TW","Other"],"_values":[2,3]}})"));
  EXPECT_EQ(model.SongHost, "s/ab/Android");
  EXPECT_EQ(model.Host, "h/Android");
  EXPECT_FALSE(model.IsOpenNoInterAdAfterReward);
  // The two arrays pair up by position: Chinese_TW gets 2, and Thai, which isn't listed, falls
  // back to the 3 under Other.
  EXPECT_EQ(model.GetAdCdTime(Lang::Chinese_TW), 2);
  EXPECT_EQ(model.GetAdCdTime(Lang::Thai), 3);
  // The mapped text says true, yet the check reads false until InvertPlatform is set.
  EXPECT_FALSE(model.ForCheck());
  PlatformSetting::Get().InvertPlatform = true;
  EXPECT_TRUE(model.ForCheck());

  model.Mapping(FromJson<Config>(R"({"adCd":4})"));
  // The second text has no dictionary, so adCd applies. A leftover entry from the first mapping
  // would still give 2.
  EXPECT_EQ(model.GetAdCdTime(Lang::Chinese_TW), 4);
  // The store address outlives a mapping that doesn't name one.
  EXPECT_EQ(FlavorConfig::Instance().CurFlavor().rate.rateUrl, "shop");
}

// A beginner tier asking for more picks than it has songs could never be completed: it asks for all of them.
TEST_F(ConfigTest, ABeginnerTierAsksForNoMorePicksThanItHasSongs) {
  BootRoot();
  IConfigModel& model = Get<IConfigModel>();
  model.Mapping(FromJson<Config>(R"({"beginnerPack":{
      "normal":{"chooseCount":2,"songList":[4,5,6]},
      "deluxe":{"chooseCount":5,"songList":[4,5,5,7]}}})"));
  EXPECT_EQ(model.beginnerPack.normal.chooseCount, 2);
  EXPECT_EQ(model.beginnerPack.deluxe.chooseCount, 3);  // three songs, one listed twice
  model.Mapping(FromJson<Config>(R"({"beginnerPack":{"deluxe":{"chooseCount":-1,"songList":[4]}}})"));
  // The count is held at zero from below as well, so -1 becomes 0.
  EXPECT_EQ(model.beginnerPack.deluxe.chooseCount, 0);
}

TEST_F(ConfigTest, AFlagFiresOnceForEachVersion) {
  using namespace VersionFlagModel;
  // Stands for one launch of the game: boot, compare the version, then load the flags. Whatever
  // SetUsed records has to survive the next boot.
  const auto start = [&](const std::string& version) {
    BootRoot();
    CheckVersion(version);
    MapConfig({{"open", "7", {}}, {"over", "", {1, 2}}});
  };
  start("1.0");
  EXPECT_TRUE(IsFlagEnable("open"));
  // A name that was never configured reads as off.
  EXPECT_FALSE(IsFlagEnable("over") || IsFlagEnable("unknown"));
  SetUsed("open");
  start("1.0");
  EXPECT_FALSE(IsFlagEnable("open"));
  // A new version makes the used flag available again.
  start("1.1");
  EXPECT_TRUE(IsFlagEnable("open"));
}

TEST_F(ConfigTest, NoticesAreMergedOrderedAndFiltered) {
  BootRoot();
  IUsrDataModel& save = Get<IUsrDataModel>();
  save.ChooseLanguage("Russian");
  // Mutes notice 5 in the save before the notices are loaded, since Init already filters by it.
  save.NoticePopDic[5].notPop = true;
  INoticeConfigModel& model = Get<INoticeConfigModel>();
  model.Init(R"({"noticeList":[{"id":1,"index":9,"visiable":true}]})", R"({"noticeList":[
      {"id":2,"index":9,"visiable":true},  {"id":3,"index":1,"visiable":true,"showPage":1,"rangeTime":[1]},
      {"id":330,"index":2,"visiable":true}, {"id":4,"index":3},  {"id":5,"index":4,"visiable":true},
      {"id":6,"index":5,"visiable":true,"type":1}, {"id":7,"index":6,"visiable":true,"rangeTime":[1,2]},
      {"id":3,"index":7,"visiable":true}]})");

  // All of them are kept in order, the first of each place in it, including those that this player won't see.
  std::vector<int> listed;
  for (const NoticeData& notice : model.AllNoticeList) listed.push_back(notice.id);
  // Notices 1 and 2 both claim index 9, and notice 1 from the first text wins. Id 3 stays twice
  // because its copies hold indexes 1 and 7.
  EXPECT_THAT(listed, ElementsAre(3, 330, 4, 5, 6, 7, 3, 1));
  listed.clear();
  for (const auto& notice : model.NoticeList) listed.push_back(notice->id);
  // Notice 4 isn't marked visible and 5 is muted in the save; id 3 is shown once although it is
  // kept twice.
  EXPECT_THAT(listed, ElementsAre(3, 1));
  // Notices that were filtered out still get their entry in the save.
  EXPECT_TRUE(save.NoticePopDic.contains(4) && save.NoticePopDic.contains(6));
  EXPECT_TRUE(model.CurPageHadPop(ListPage::Story));
  model.RemoveNotice(3);
  EXPECT_FALSE(model.CurPageHadPop(ListPage::Story));

  // Filtering again lists the notice that went, without a second copy of the one that stayed.
  model.FilterNoticeList();
  listed.clear();
  for (const auto& notice : model.NoticeList) listed.push_back(notice->id);
  // The order changes because filtering adds to the list as it stands: 1 kept its place and 3 goes
  // behind it, despite its lower index.
  EXPECT_THAT(listed, ElementsAre(1, 3));
  EXPECT_TRUE(model.CurPageHadPop(ListPage::Story));
}

TEST_F(ConfigTest, ThemesSetTheDefaultSceneAndRefuseTwins) {
  BootRoot();
  Get<IThemeModel>().Init(R"({"sceneSwitchListAndroid":[8,1],"scene":[{"id":"8"}]})");
  // Empty text must leave the themes from the call before in place.
  Get<IThemeModel>().Init("");
  // The default scene is the first of the switch list, 8 out of [8,1].
  EXPECT_EQ(GameSetting::Get().defuatScene, 8);
  EXPECT_TRUE(Get<IThemeModel>().SceneEntriesDic.contains("8"));
  EXPECT_ANY_THROW(Get<IThemeModel>().Init(R"({"sceneSwitchListAndroid":[1],"scene":[{"id":"1"},{"id":"1"}]})"));
}

TEST_F(ConfigTest, OnlyANamedDeviceOpensDebugModeWhichThenStaysOpen) {
  BootRoot();
  EXPECT_FALSE(DebugMode::IsOn());
  GetService<platform::Device>().name = "";
  EXPECT_FALSE(FlavorConfig::IsPreRelease() || FlavorConfig::IsReleaseDubug());

  SetFlavor(R"({"deviceName_pre":"virtual","cdnHost":"http://host/v7"})");
  BootRoot();
  EXPECT_TRUE(DebugMode::IsOn());
  // The path is built from the CDN host, the release stage, the platform and the file name, in
  // that order.
  EXPECT_EQ(RemoteConfigPaths::GetPath(ConfigFileType::Config), "http://host/v7/pre_release/Android/config.json");

  // A flavor file that can't be parsed names no device, so debug mode can only be on because the
  // previous boot left it open.
  SetFlavor("unreadable");
  BootRoot();
  EXPECT_TRUE(DebugMode::IsOn());
}

TEST_F(ConfigTest, TheRemoteConfigurationMayNameADevelopersDevice) {
  BootRoot();
  // Gives a remote configuration time to come in, so that the false below isn't merely read too
  // early.
  Frames(5);
  EXPECT_FALSE(DebugMode::IsOn());
  const std::string developers =
      fmt::format(R"({{"debug_user_id":{{"debug_device_id_list":["{}"]}}}})", GetService<platform::Device>().uniqueId);
  ASSERT_TRUE(platform::WriteFile(profile / "remote_config.json", developers));
  BootRoot();
  // The remote file takes effect some time after the boot, so the test waits for the mode instead
  // of reading it at once.
  EXPECT_TRUE(Await(DebugMode::IsOn));
}

}  // namespace
}  // namespace marvolune
