/*
 * Turns presses, switches and typed text into signals for the mediator or into calls on the two
 * helpers, and shows what the mediator sends back. Init hooks the listeners, restores two stored
 * switches, shows the recent plays and adds the extra buttons; it needs the mediator pointer set
 * beforehand. The mediator then calls FillInitialValues, whose changes go through those same
 * listeners. Two routines run across frames: one fetches a text and gives it to the mediator as a
 * cloud save, the other loads an asset bundle and holds it until it is unloaded.
 */
#include "debug/panel/debug_view.h"

#include <charconv>

#include "app/state/level_config_model.h"
#include "app/state/run_model.h"
#include "app/state/settings.h"
#include "app/util/file_tool.h"
#include "app/util/player_prefs.h"
#include "catalogue/records/level.h"
#include "catalogue/records/music_style.h"
#include "data/cloud/sync_signals.h"
#include "data/config/config_model.h"
#include "data/config/flavor.h"
#include "data/config/prefs_keys.h"
#include "data/config/story_load_path.h"
#include "data/loading/fetch.h"
#include "data/save/usr_data_model.h"
#include "debug/bench/test_bench.h"
#include "debug/panel/debug_mediator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "platform/net/web.h"
#include "platform/window/desktop.h"
#include "popups/framework/extra_data.h"
#include "services/purchases/iap_model.h"

namespace marvolune {
namespace {

constexpr float kTransparentBlack = 9.9999994e-11f;  // the squared distance under which two colours are equal

// The first text at or below the object, the object's own first.
Ref<Text> FirstText(Object& object) {
  if (const Ref<Text> own = object.Get<Text>()) return own;
  // The search goes depth first: a text deep inside the first child is found before one that sits
  // directly on the second child.
  for (const Ref<Object>& child : object.Children()) {
    if (const Ref<Text> below = FirstText(*child)) return below;
  }
  // An empty reference means that there is no text in the whole tree, and AddOneBtn checks for it.
  return {};
}

}  // namespace

void DebugView::Init() {
  BINDER_PROLOGUE();
  // This is the first use of the mediator, so the pointer must be in place by now.
  NoAdBtnText->SetText(PanelActions::NoAdCaption(mediator->UsrDataModel->IsNoAllAD));
  ThemeDropdown->SetOptions({"null", "-3", "-2", "-1", "0", "1", "2", "3", "4", "5", "6", "7", "8"});
  _inspector.Init();
  // The choices are the developers' words (type names, preference keys, quality levels), as the captions are, and
  // stay as written in every language; the list's items are copies of the one marked here.
  object.ForEachBelow<Dropdown>(
      [](Dropdown& dropdown) { dropdown.object.ForEachBelow<Text>([](Text& text) { text.showsName = true; }); });

  Listen(LiveModeBtn->onClick, [this] { SwitchBoolSingal.Dispatch(); });
  Listen(RewardAdBtn->onClick, [this] { showRewardDebugViewSignal.Dispatch(); });
  Listen(InterstitialAdBtn->onClick, [this] { showInterstitialDebugViewSignal.Dispatch(); });
  // Both fields are read at the moment of the press, not when the listener is hooked, so the
  // latest typing counts.
  Listen(StartDesignGameBtn->onClick,
         [this] { playDesignGameSignal.Dispatch(DesignIPInputField->GetText(), DesignLevelInputField->GetText()); });
  Listen(VIPButton->onClick, [this] { purchaseVipSignal.Dispatch(); });
  Listen(RestoreIAPButton->onClick, [this] { restoreIAPSignal.Dispatch(); });
  Listen(PerformanceRunBtn->onClick, [this] { performanceRunSignal.Dispatch(); });
  Listen(AddCoinButton->onClick, [this] { addCoinSignal.Dispatch(); });
  Listen(ADDPropsBtn->onClick, [this] { addSCProsSignal.Dispatch(); });
  Listen(AddDiamondButton->onClick, [this] { addDiamondSignal.Dispatch(); });
  Listen(FollowBtn->onClick, [this] { followPortalSignal.Dispatch(); });
  Listen(UnlockWeaponBtn->onClick, [this] { unlockAllWeaponSignal.Dispatch(); });
  Listen(BackBtn->onClick, [this] { backClickSignal.Dispatch(); });
  Listen(ClearDataBtn->onClick, [this] { clearSignal.Dispatch(); });
  Listen(ClearABBtn->onClick, [this] { clearCacheSignal.Dispatch(); });
  Listen(ClearStoryBtn->onClick, [this] { clearAllStorySignal.Dispatch(); });
  Listen(UnlockAllStoryBtn->onClick, [this] { unlockAllStorySignal.Dispatch(); });
  // The key is sent as typed; the mediator decides whether there is such a chapter.
  Listen(UnlockStoryBtn->onClick, [this] { unlockStorySignal.Dispatch(_chapterKeyField->GetText()); });
  Listen(UnlockAllGiftBtn->onClick, [this] { _actions.UnlockAllGift(); });
  Listen(RQDropdown->onValueChanged, [this](int index) { renderQualityChangedSignal.Dispatch(index); });
  // The chosen word is stored, not its place in the list, because the two differ: "null" stands at
  // index 0 and the theme "0" at index 4.
  Listen(ThemeDropdown->onValueChanged,
         [this](int) { PlayerPrefs().SetString(PlayerPrefsKey::Theme, ThemeDropdown->ChosenText()); });
  Listen(GetValueDropdown->onValueChanged, [](int) {});
  Listen(SkipAdToggle->onValueChanged, [this](bool on) { toggleSkipAdSignal.Dispatch(on); });
  Listen(DesignModelToggle->onValueChanged, [this](bool on) { toggleForDesignSignal.Dispatch(on); });
  Listen(InvertPlatformToggle->onValueChanged, [this](bool on) { invertPlatformSignal.Dispatch(on); });
  Listen(SkipDiaAdToggle->onValueChanged, &DebugView::OnSkipDiaAdToggle);
  Listen(SkipSlotAnimToggle->onValueChanged, &DebugView::OnSkipSlotAnimToggle);
  // The handlers hear these: a stored diamond switch that is on counts today's offer once more.
  SkipDiaAdToggle->SetOn(PlayerPrefsTool::CheckDubugeIntKeyBool(EditorDebugKey::SkipDiaAdToggle));
  SkipSlotAnimToggle->SetOn(PlayerPrefsTool::CheckDubugeIntKeyBool(EditorDebugKey::SkipSlotAnimToggle));

  // The listeners are in place before the recent plays are read from the save and the extra
  // buttons are made.
  ShowRecentSong();
  AddBtns();
}

Ref<Button> DebugView::AddOneBtn(const std::string& des, std::function<void()> action, Color color) {
  const Vec4 channels{color.r, color.g, color.b, color.a};
  // The squares of the four channels are added. {0, 0, 0, 0} gives 0 and becomes opaque black,
  // while opaque black itself gives 1 through its alpha and stays. A colour with any channel at
  // 0.01 already gives 0.0001, far over the limit, and is kept however faint it is.
  if (glm::dot(channels, channels) < kTransparentBlack) color = {0, 0, 0, 1};
  // The parent comes from _btnParent, so AddBtns must have set it before the first button is made.
  const Ref<Object> copy = BackBtn->object.Clone(_btnParent);
  copy->name = des;
  const Ref<Button> button = copy->Get<Button>();
  // A copy starts without the back button's listeners: it does its own job alone.
  Listen(button->onClick, [action = std::move(action)] { action(); });
  // A copy without a text still works as a button; it just gets no caption.
  if (const Ref<Text> text = FirstText(*copy)) {
    text->SetText(des);
    text->color = color;
  }
  return button;
}

// The row is noted before the tools are built, because AddOneBtn puts its copies there.
void DebugView::AddBtns() {
  _btnParent = BackBtn->object.Parent();
  _actions.AddCaptionedTools();
}

// The test bench opens over the panel.
void DebugView::OpenTestBench() { Resources::Instantiate(TestBench::kPath); }

// The version is read as a 32-bit number and used unsigned, so "-1" is the largest; one that isn't a number is 0.
void DebugView::OnUnUseBtn() {
  const std::string key = _bundleKeyField->GetText();
  const std::string versionText = _bundleVersionField->GetText();
  int32_t version = 0;
  // from_chars leaves version untouched when it fails, so the 0 above stands for empty text, for
  // text that starts with a space and for a number too large for 32 bits. It stops at the first
  // character that doesn't fit: "12abc" gives 12.
  std::from_chars(versionText.data(), versionText.data() + versionText.size(), version);
  // The key becomes part of an address and of a path in the package: only a plain file name will do.
  if (!FileTool::IsPlainFileName(key)) return LogWarning("qwv  the bundle key {} is not a file name", key);
  StartRoutine(StartLoadAssetBundle(key, static_cast<uint32_t>(version)));
}

// The key is taken by value because the routine goes on after the caller has returned; a reference
// would be left pointing at the caller's dead string.
Routine DebugView::StartLoadAssetBundle(std::string key, uint32_t version) {
  const std::string address = mediator->ConfigModel->SongHost + "/" + key;
  // The fetch and the source live in the routine's own frame and so last through the waits, while
  // the download works with them.
  BundleFetch fetch;
  const BundleSource source{address, version, false};
  const ProgressAction progress = [](float done) { Log("OnProgress  {}", done); };
  Routine downloading = fetch.Run(source, progress);
  co_await downloading;
  // The result can be read only after the wait. There are three ways on from here: "ReLoad" tries
  // the shipped bundle, no bundle at all logs the address and stops, and a bundle is kept.
  if (fetch.result == "ReLoad") {
    // It came, but isn't a bundle: the one that ships with the game stands in.
    LogError("qwv catch load ");
    BundleFetch local;
    // Unlike the download, the shipped copy is asked for with version 0 and with the last member
    // true.
    const BundleSource shipped{mediator->ConfigModel->LocalAssetBundlePath + "/" + key, 0, true};
    Routine reading = local.Run(shipped);
    co_await reading;
    // If the shipped copy fails too, the bundle held from an earlier press stays.
    if (local.bundle) ab = local.bundle;
    co_return;
  }
  if (!fetch.bundle) co_return Log("qwv error {}", address);
  ab = fetch.bundle;
  Log("qwv  load ");
}

// The button can be pressed before anything was loaded, hence the check. The reset drops the
// pointer, so a second press finds nothing to unload and just writes the log line.
void DebugView::UnLoadAllAb() {
  if (ab) ab->Unload(false);
  ab.reset();
  Log("qwv  UnLoadAllAb");
}

// Runs for a press and also when Init restores the stored switch. The new state is stored first,
// then the day's record follows it.
void DebugView::OnSkipDiaAdToggle(bool on) {
  PlayerPrefsTool::SetIntKeyBool(EditorDebugKey::SkipDiaAdToggle, on);
  Log("qwv OnSkipDiaAdToggle {}", on);
  IUsrDataModel& usr = *mediator->UsrDataModel;
  const int diamond = static_cast<int>(AdRecommendType::Diamond);
  if (on) {
    usr.AddAdRecommendTime(diamond);
  } else {
    // Switching off removes the whole diamond entry, however many times it was counted.
    usr.UsrDailyAdRecommendDictionary.erase(diamond);
  }
}

void DebugView::OnSkipSlotAnimToggle(bool on) {
  PlayerPrefsTool::SetIntKeyBool(EditorDebugKey::SkipSlotAnimToggle, on);
}

// Only a web page, as the settings' links: a typed address is opened by no shell and names no file.
void DebugView::OpenUrl() { GetService<platform::Desktop>().OpenWebUrl(UrlInputField->GetText()); }

// The text goes out unparsed; the mediator's SetDelay refuses what isn't a number.
void DebugView::OnSubmitDelayClick() { submitDelayTimeSignal.Dispatch(_delayTimeInputField->GetText()); }

void DebugView::OnFetchFromRemote() { StartRoutine(StartLoadText(FetchFromRemoteField->GetText())); }

// The outcome goes with the text: a failed download is no cloud save, whatever its body holds.
Routine DebugView::StartLoadText(std::string path) {
  // The shared pointer sits in the routine's frame and keeps the request alive while the loop
  // below checks it once a frame.
  const std::shared_ptr<const platform::WebRequest> request = GetService<platform::Web>().Send({.url = path});
  while (!request->IsDone()) co_await NextFrame();
  // After a failure the error text takes the place of the body, so the mediator can show it in the
  // panel.
  const std::string text = request->Succeeded() ? request->body : request->error;
  Log("qwv  fetch {}", text);
  // Calls the mediator directly, so the text goes through the same checks as a real cloud
  // download. It counts as a PlayFab save wherever it was fetched from.
  mediator->FetchFromRemote(SyncSDK::PlayFab,
                            request->Succeeded() ? platform::FileFetch::Found : platform::FileFetch::Failed, text);
}

// Asks CheckIsVip, whereas the mediator's own updates read IsVip.
void DebugView::UpdateUserVip() { UpdateVip(mediator->IAPModel->CheckIsVip(), ""); }

void DebugView::OnModifyRecordLevelBtn() { _actions.ModifyRecordLevel(); }

void DebugView::OnTestStoryRes(bool on) {
  // The story's scripts from the test server or the shipped one, in the folder the configuration names for them.
  const Flavor& flavor = FlavorConfig::Instance().CurFlavor();
  // The result has the form host/system/folder, and the switch changes the host alone.
  StoryLoadPath::RemoteLoadPath = fmt::format("{}/{}/{}", on ? flavor.devCdnHost : flavor.cdnHost, PlatformSetting::Os,
                                              StoryLoadPath::kResourceFolder);
  Log("qwv  story from {}", StoryLoadPath::RemoteLoadPath);
}

void DebugView::OnfullCombolToggle(bool on) { PlayerPrefsTool::SetIntKeyBool(EditorDebugKey::TestFC, on); }

void DebugView::OnTestLowRes(bool on) { GameSetting::Get().IsLowst = on; }

void DebugView::UpdateVip(bool isVip, const std::string& str) {
  VipText->SetText(std::string(isVip ? "True" : "False") + " " + str);
}

// Written as plain digits, in the form that PlayDesignGame reads back when the game is started.
void DebugView::UpdateDesignLevel(int level) { DesignLevelInputField->SetText(std::to_string(level)); }

void DebugView::SetPerformanceScore(float score) { PerformanceScoreText->SetText(fmt::format("Score:{}", score)); }

void DebugView::SetRemoteDataText(const std::string& text) { _remoteDataText->SetText(text); }
void DebugView::SetSyncIdText(const std::string& text) { _syncIdText->SetText(text); }
void DebugView::SetVipPrice(const std::string& text) { VipPriceText->SetText(text); }
// The field is private to the view, so this is how the mediator gets at the text when the panel is
// left.
std::string DebugView::LaserShakeText() const { return _laserShakeInputField->GetText(); }

void DebugView::FillInitialValues(bool skipAd, bool forDesign, int renderQuality, int designLevel,
                                  const std::string& server, const std::string& delay, const std::string& dragOffset,
                                  bool showFps) {
  // The quality names must be in the list before SetValue below can choose one of them.
  RQDropdown->SetOptions({"Low", "High", "Ultra"});
  // The switches are set after Init has hooked them, so a change is sent on to the mediator, which
  // writes the same value back into the model it came from.
  SkipAdToggle->SetOn(skipAd);
  DesignModelToggle->SetOn(forDesign);
  RQDropdown->SetValue(renderQuality);
  UpdateDesignLevel(designLevel);
  DesignIPInputField->SetText(server);
  _delayTimeInputField->SetText(delay);
  _laserShakeInputField->SetText(dragOffset);
  FPSToggle->SetOn(showFps);
}

void DebugView::ShowRecentSong() {
  const IUsrDataModel& usr = *mediator->UsrDataModel;
  StyleTimesField->SetText(PanelActions::Joined(usr.StyleTimes));
  DiffTimesField->SetText(PanelActions::Joined(usr.DiffTimes));
  // The taste is a style and a difficulty worked out from the recent plays, and the lookup below
  // takes both together with the current level.
  const IUsrDataModel::Taste taste = usr.GameOverLevelRecommend();
  Log("qwv style{} diff{}", static_cast<int>(taste.style), static_cast<int>(taste.diff));
  const LevelPtr level =
      mediator->LevelConfigModel->GetLevelByStyleAndDiff(taste.style, taste.diff, mediator->RunModel->level, true);
  // With no level to recommend, the text keeps what it showed before, but the two lists above are
  // already up to date.
  if (!level) return;
  // The level found may have another difficulty than the one asked for; the message then says that
  // the difficulty wasn't found. The difficulty named is the wanted one, not the level's own.
  // After it come the song's title and the level number.
  ShowNextRecommedText->SetText(fmt::format("曲风 {}  {}难度 {}  歌曲 {} 关卡号 {} ", NameOf(taste.style),
                                            level->difficulty == taste.diff ? "" : "找不到难度", NameOf(taste.diff),
                                            level->title, level->level));
}

}  // namespace marvolune
