/*
 * Carries out the debug panel's button presses: it changes the save model, the preferences and the
 * game settings, or writes values to the log. AddCaptionedTools ties one group of methods to
 * captioned buttons. The models and the typed text are both reached through the one view, whose
 * mediator holds the models. Methods that call DoSyncSignal do so once, after their changes to the
 * save, so that listeners find the finished values.
 */
#include "debug/panel/panel_actions.h"

#include "app/clock/time_tool.h"
#include "app/state/bp_model.h"
#include "app/state/data_model.h"
#include "app/state/level_config_model.h"
#include "app/state/settings.h"
#include "app/util/player_prefs.h"
#include "app/util/string_tool.h"
#include "catalogue/records/music_style.h"
#include "data/cloud/remote_usr_data.h"
#include "data/cloud/sync_model.h"
#include "data/config/config_cache.h"
#include "data/config/flavor.h"
#include "data/config/notice_config_model.h"
#include "data/config/pass_reward_type.h"
#include "data/config/prefs_keys.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "debug/panel/debug_mediator.h"
#include "debug/panel/debug_view.h"
#include "debug/panel/scene_lighting.h"
#include "debug/whole_number.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/record.h"
#include "engine/core/type_registry.h"
#include "engine/input/application.h"
#include "engine/locale/lang.h"
#include "engine/render/camera.h"
#include "engine/text/face.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "platform/window/device.h"
#include "popups/framework/extra_data.h"
#include "store/store_model.h"

namespace marvolune {
namespace {

constexpr int kAdCoolDownSeconds = 8;
constexpr int kExpLevelJump = 15;
constexpr int kLastLevelExp = INT32_MAX;  // the next level's experience once the last level is reached
constexpr char kTestUsrId[] = "marvolune0001";
constexpr Color kRed{1, 0, 0, 1};

}  // namespace

std::string PanelActions::Joined(const std::vector<int>& numbers) {
  std::string text;
  // Each number brings its own comma, so the last one is taken off at the end: {3, 0} builds
  // "3,0," and leaves "3,0". An empty list gives an empty text, with nothing to pop.
  for (const int number : numbers) text += std::to_string(number) + ",";
  if (text.size() > 1) text.pop_back();
  return text;
}

void PanelActions::Overwrite(std::vector<int>& numbers, std::string_view text) {
  size_t index = 0;
  // Over {1, 2, 4}, the text "7,,9" gives {7, 2, 9}: the empty middle piece is no number, but
  // index still moves on. A shorter text leaves the tail of the list as it was, and the list never
  // grows. The last piece sets start one past the text's size, which ends the loop.
  for (size_t start = 0; start <= text.size() && index < numbers.size(); ++index) {
    const size_t end = std::min(text.find(',', start), text.size());
    if (const std::optional<int> number = WholeNumber<int>(text.substr(start, end - start))) numbers[index] = *number;
    start = end + 1;
  }
}

// The caption names what the next press does, not the present state: with no-ads on, it offers to
// cancel it.
std::string PanelActions::NoAdCaption(bool noAds) { return std::string(noAds ? "取消" : "开启") + "无广告"; }

void PanelActions::AddCaptionedTools() {
  _view.AddOneBtn("清除所有配置", [this] { ClearConfig(); });
  _view.AddOneBtn(
      "清除所有数据", [this] { ClearAllData(); }, kRed);
  _view.AddOneBtn("增加/清除经验", [this] { AddOrSubExp(); });
  _view.AddOneBtn("   清空体力   ", [this] { ClearPower(); });
  _view.AddOneBtn("解锁所有歌曲", [this] { UnlockAllSong(); });
  _view.AddOneBtn("保存上报次数", [] {});
  _view.AddOneBtn("测试时间戳", [this] { TimeTest(); });
  _view.AddOneBtn("  测试Lang   ", [this] { TestLang(); });
  _view.AddOneBtn("清除每日数据", [this] { ClearDailyData(); });
  _view.AddOneBtn("全局光照设置", [this] { TestLight(); });
  _view.AddOneBtn("测试销毁弹框", [this] { TestDesPop(); });
  _view.AddOneBtn("测试所有字体", [this] { TestLogAllFont(); });
  _view.AddOneBtn("歌曲主列表隐藏", [this] { TestSongList(); });
}

void PanelActions::AddSong() {
  _view.mediator->DataModel->GetReward(PassRewardType::Level, _view.LevelField->GetText(), true, true);
}

void PanelActions::AddWeapon() {
  const std::string id = _view.LevelField->GetText();
  DebugMediator& models = *_view.mediator;
  // WeaponDic decides the kind of reward: an id found there is granted as a weapon, any other text
  // as a decoration.
  if (models.StoreModel->WeaponDic.Find(id)) {
    models.DataModel->GetReward(PassRewardType::Weapon, id, true, true);
    Log("qwv  获得 武器 {}", id);
  } else {
    models.DataModel->GetReward(PassRewardType::Decoration, id, true, true);
    Log("qwv  获得 头套 {}", id);
  }
}

void PanelActions::UnlockAllGift() {
  _view.mediator->DataModel->GetReward(PassRewardType::Others, std::string(OtherRewardStr::All_Gift), true, true);
}

void PanelActions::SwitchNoAds() {
  IUsrDataModel& usr = *_view.mediator->UsrDataModel;
  // IsNoAllAD alone decides the direction. Both flags then get the same value, so a save where
  // they differed comes out with them equal.
  const bool noAds = !usr.IsNoAllAD;
  usr.IsNoAllAD = usr.IsNoAd = noAds;
  _view.NoAdBtnText->SetText(NoAdCaption(noAds));
  _view.mediator->DataModel->DoSyncSignal();
}

void PanelActions::ResetAdCdTime() {
  _view.mediator->UsrDataModel->AdCdTime = kAdCoolDownSeconds;
  Log("qwv ReSetAdCDTimeBtn ");
}

void PanelActions::ClearAllWeapons() {
  IUsrDataModel& usr = *_view.mediator->UsrDataModel;
  usr.UsrOwnedWeapon.clear();
  Log("qwv  ClearAllWeapons");
  usr.UsrOwnedDecorationDic.clear();
  Log("qwv  ClearAllDec");
}

void PanelActions::ClearBeginner() {
  IUsrDataModel& usr = *_view.mediator->UsrDataModel;
  usr.IsPurchasedBeginner = false;
  usr.BeginnerPackInitTime = TimeTool::CurTotleSecond();
  Log("qwv  ClearBeginner");
}

void PanelActions::ClearRedeemData() {
  _view.mediator->UsrDataModel->RedeemDataDic.clear();
  Log("qwv  Clear");
}

void PanelActions::ClearAllSong() { _view.mediator->UsrDataModel->usrLevelData.clear(); }

void PanelActions::ClearSongBox() {
  IUsrDataModel& usr = *_view.mediator->UsrDataModel;
  usr.SongBoxGuiderStep = usr.AdSongBoxCount = usr.BuySongBoxCount = usr.TipCostDiamondTimer = 0;
  // This mark is kept in the preferences, not in the save, so clearing the save's counters alone
  // would leave it set.
  PlayerPrefs().SetInt(PlayerPrefsKey::IsHasViewBuyDiamond, 0);
}

void PanelActions::ChangeAdsFeature() {
  IUsrDataModel& usr = *_view.mediator->UsrDataModel;
  usr.IsNewAdsFeatureUser = !usr.IsNewAdsFeatureUser;
  Log("现在是{}用户", usr.IsNewAdsFeatureUser ? "新" : "老");
}

// Blanks the cloud's copy, as the developers ask for it: a new record, uploaded.
void PanelActions::ResetRemote() {
  const RemoteUsrData blank;
  // The local save takes the blank record's sync time too, so that it matches the copy being
  // uploaded. Nothing else in the local save is changed here.
  _view.mediator->UsrDataModel->SyncDateTimeStr = blank.syncDateTimeStr;
  _view.mediator->SyncModel->PFUploadFile(ToJson(blank));
  Log("重置了远端数据");
}

void PanelActions::SetTestUsrId() {
  _view.mediator->UsrDataModel->UsrId = kTestUsrId;
  Log("qwv SetTestUsrID {}", kTestUsrId);
}

void PanelActions::LogUsrId() {
  const IUsrDataModel& usr = *_view.mediator->UsrDataModel;
  Log("qwv AppleLoginId {}", usr.AppleLoginId);
  Log("qwv SyncUsrId {}", usr.SyncUsrId);
  Log("qwv UsrId {}", usr.UsrId);
}

void PanelActions::LogDevName() { Log("qwv  deviceName {}", GetService<platform::Device>().name); }

void PanelActions::ModifyRecordLevel() {
  IUsrDataModel& usr = *_view.mediator->UsrDataModel;
  Overwrite(usr.StyleTimes, _view.StyleTimesField->GetText());
  Overwrite(usr.DiffTimes, _view.DiffTimesField->GetText());
  _view.mediator->DataModel->DoSyncSignal();
  _view.ShowRecentSong();
}

void PanelActions::ClearConfig() {
  PlayerPrefs().SetInt(PlayerPrefsKey::RawConifgVersion, 0);
  PlayerPrefs().SetInt(PlayerPrefsKey::LevelConfVersion, 0);
  _view.mediator->NoticeConfigModel->FilterNoticeList();
  // A kind missing from this list keeps its version, so a new ConfigFileType that should be
  // cleared has to be added here.
  for (const ConfigFileType kind :
       {ConfigFileType::ConfigVersion, ConfigFileType::Config, ConfigFileType::LevelConf, ConfigFileType::ZipConfig,
        ConfigFileType::ZipThumb, ConfigFileType::Notice, ConfigFileType::HotLevelConfig}) {
    ConfigTool::SetVerInt(kind, 0);
  }
}

// Everything stored goes, "enable_debug" too; a new, empty save takes its place, and the game ends.
void PanelActions::ClearAllData() {
  Log("qwv  Delete All");
  // DeleteAll has to come first, or it would wipe the empty save written next. Mapping then hands
  // the same empty record to the live model, which would otherwise still hold the old progress and
  // could write it back if it were saved before the game ends.
  PlayerPrefs().DeleteAll();
  const UsrData empty;
  PlayerPrefs().SetString(IUsrDataModel::Key, ToJson(empty));
  _view.mediator->UsrDataModel->Mapping(empty);
  Application::Get().Quit();
}

void PanelActions::AddOrSubExp() {
  IBpModel& bp = *_view.mediator->BpModel;
  const int season = bp.CurSeason.id;
  const auto logExp = [&](std::string_view when) {
    const auto exp = bp.GetExpData(season);
    Log("{} sId:{} curExp:{} nxtLevelExp:{} nxtLevel:{}", when, season, exp.curExp, exp.nxtLevelExp, exp.nxtLevel);
    return exp;
  };
  // One button goes both ways: below the last level a press adds 15 levels, and at the last level,
  // where nxtLevelExp is INT32_MAX, it starts the season over.
  if (logExp("before").nxtLevelExp == kLastLevelExp) {
    IUsrDataModel& usr = *_view.mediator->UsrDataModel;
    // The records of all seasons go, and the current season gets a fresh one in which only the id
    // is set.
    usr.UsrSeasonDataDic.clear();
    auto record = std::make_shared<UsrSeasonData>();
    record->seasonId = season;
    usr.UsrSeasonDataDic.Add(season, record);
    Log("qwv To level 0");
  } else {
    bp.AddLevel(season, kExpLevelJump);
    Log("qwv To level {}", kExpLevelJump);
  }
  logExp("after");
}

// One point stays, so that a run can still start.
void PanelActions::ClearPower() { _view.mediator->UsrDataModel->Power = 1; }

void PanelActions::UnlockAllSong() {
  std::string ids;
  for (const LevelPtr& level : _view.mediator->LevelConfigModel->SortedEntities) {
    _view.mediator->DataModel->UnlockLevel(level->level, false);
    ids += std::to_string(level->level) + " ,";
  }
  _view.mediator->DataModel->DoSyncSignal();
  Log("qwv  解锁所有歌曲{}", ids);
}

void PanelActions::TimeTest() { Log("time {}", TimeStamp(TimeTool::DeviceTime())); }

// The 12-hour time to the millisecond, then the short date and time.
std::string PanelActions::TimeStamp(DateTime now) {
  // The two parts count hours differently: five past three in the afternoon begins with 03:05 in
  // the first and ends with 15:05 in the second.
  return fmt::format("{} {}", now.ToString("hh:mm:ss.fff"), now.ToString("MM/dd/yyyy HH:mm"));
}

const Language* PanelActions::LanguageOfLocale(std::string_view locale) {
  const std::string tag = ReplaceAll(std::string(locale), "_", "-");
  for (const Language& language : kLanguages) {
    // A tag matches whole or by its part before the first hyphen: "pt_BR" has become "pt-BR" and
    // finds an entry tagged "pt-BR" or "pt". The table is walked once, so the first entry that
    // fits either way wins. Without a hyphen, find gives npos and substr keeps the whole tag. The
    // result points into kLanguages, so the caller must not free it.
    if (language.tag == tag || language.tag == tag.substr(0, tag.find('-'))) return &language;
  }
  return nullptr;
}

// The device's locale as the platform names it ("pt_BR"), and the language that the game takes it for.
void PanelActions::TestLang() {
  const auto* device = Engine::Current().host.Find<platform::Device>();
  if (!device || device->language.empty()) return;
  Log("mCurrentDeviceLanguage {}", device->language);
  if (const Language* language = LanguageOfLocale(device->language)) Log("{}", language->name);
}

void PanelActions::ForceDailyReset(CheckUsrDataSignal& checkUsrData) {
  // The switch is a stored preference, so it would outlive this call if it weren't put back. The
  // check has to read it while Dispatch runs, since the last line turns it off.
  PlayerPrefsTool::SetIntKeyBool(EditorDebugKey::ClearDaily, true);
  checkUsrData.Dispatch();
  PlayerPrefsTool::SetIntKeyBool(EditorDebugKey::ClearDaily, false);
}

void PanelActions::ClearDailyData() {
  ForceDailyReset(*_view.mediator->checkUsrData);
  // A toggle that is still on is applied again after the reset, so that the daily data agrees with
  // what the panel shows.
  if (_view.SkipDiaAdToggle->IsOn()) _view.OnSkipDiaAdToggle(true);
}

// Every camera's lighting, to the log; the main camera's light from around goes out, or comes back.
void PanelActions::TestLight() {
  const InspectedType* cameras = TypeRegistry::Get().Find(TypeOf<Camera>());
  if (!cameras) return;
  for (void* live : cameras->Live()) {
    const auto& camera = *static_cast<const Camera*>(live);
    StringTool::LogObjectAll(SceneLighting::ToJson(camera.lighting), "Lighting", 1, "Log");
    StringTool::LogStr(camera.object.name, "Log");
  }
  // Switched after the loop, so the log above shows the lighting from before this press. Without a
  // main camera nothing is switched.
  if (const Ref<Camera> main = Camera::Main()) Log("ig isOn: {}", SceneLighting::SwitchEnvironment(*main));
}

void PanelActions::TestDesPop() {
  const bool on = !PlayerPrefsTool::CheckIntKeyBool(EditorDebugKey::IsDestoryAllPopOnLoading);
  PlayerPrefsTool::SetIntKeyBool(EditorDebugKey::IsDestoryAllPopOnLoading, on);
  Log("isON  {}", on);
}

void PanelActions::TestLogAllFont() { StringTool::IELogListStr(Face::InstalledFamilies(), ""); }

void PanelActions::TestSongList() {
  GameSetting& setting = GameSetting::Get();
  setting.isTestHideSongList = !setting.isTestHideSongList;
  StringTool::LogStr(setting.isTestHideSongList ? "True" : "False", "Log");
}

}  // namespace marvolune
