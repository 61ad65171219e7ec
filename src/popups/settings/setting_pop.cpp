/*
 * Runs the settings page, which is also the pause menu when it is opened in a run. The view
 * reports presses by signals; for a changed setting the mediator stores the value, asks for the
 * save to be synced, and then `RequestUi` redraws the page from the stored state. What shows
 * depends on the scene, the season and the login, so the redraw ends by measuring the page anew.
 * Closing runs the opener's `CloseAction`, if there is one, unless the player is leaving for the
 * menu. The template at the end builds the rows that the view shows and hides.
 */
#include "popups/settings/setting_pop.h"

#include "app/state/data_model.h"
#include "app/state/run_model.h"
#include "app/util/player_prefs.h"
#include "app/util/ui_tool.h"
#include "catalogue/list_signals.h"
#include "data/cloud/sync_model.h"
#include "data/config/ab_version_model.h"
#include "data/config/config_model.h"
#include "data/config/flavor.h"
#include "data/config/prefabs_paths.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/locale/locale.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "level/level_signals.h"
#include "platform/window/desktop.h"
#include "platform/window/device.h"
#include "popups/framework/pop_model.h"
#include "popups/framework/pop_signals.h"
#include "popups/redeem/redeem_model.h"
#include "popups/redeem/redeem_pop.h"
#include "popups/settings/pause_signals.h"
#include "popups/settings/setting_parts.h"
#include "popups/small/message_pops.h"
#include "services/analytics/analytics_helper.h"
#include "services/purchases/iap_model.h"

namespace marvolune {
namespace {

constexpr float kSsidClickInterval = 0.5f;  // seconds between taps that count as one series
// At 1 the first tap already shows the id; a higher number would ask for a series of taps.
constexpr int kShowSsidClickCount = 1;
// The height the page is built with, and the most that FitPage gives it.
constexpr float kScrollHeight = 760;
constexpr float kChoiceWidth = 132;

// A value that is chosen from a few: its unlit face can be pressed, its lit face shows the choice.
Node Segment(const std::string& name, const kit::Words& words) {
  // "VibrationOff" gives VibrationOffGrayBtn and VibrationOffLightBtn. The lit frame lies over the
  // button and starts hidden, until a redraw shows it.
  return kit::SecondaryButton(name + "GrayBtn", words, {.scale = kit::Scale::Small})
      .Width(kChoiceWidth)
      .Add(kit::Floating(kit::Shape(name + "LightBtn", kit::surface::Neon(kit::color::kCyan, kit::radius::kM)))
               .Stretch()
               .Inactive());
}

Node OffOn(const std::string& setting) {
  return kit::Row(setting + "Choice",
                  {Segment(setting + "Off", Term("SettingPop/Off")), Segment(setting + "On", Term("SettingPop/On"))},
                  {.gap = kit::space::kXs});
}

Node Quality(const std::string& name, const char* term, bool markable) {
  Node segment = Segment(name, Term(term)).Width(180);
  // UpdateQualityUi can mark Low and High as recommended and has no mark for Ultra, so Ultra is
  // built without the tag.
  if (markable) {
    segment.Add(kit::Floating(kit::Tag(name + "DefaultImg", Term("SettingPop/Recommended"), kit::color::kGreen))
                    .Anchor({0.5f, 1}, {0, 22})
                    .Inactive());
  }
  return segment;
}

// The content server's version and the build's; a game that plays offline has only the latter.
std::string BuiltText(const std::string& hostVersion, int build) {
  // A host version "7" and build 120 read "7_120"; without a host version it is "120".
  const std::string number = hostVersion.empty() ? std::to_string(build) : fmt::format("{}_{}", hostVersion, build);
  return Translate("SettingPop/Build", Isolated(number));
}

Node Open(const std::string& name, const char* term) {
  return kit::SecondaryButton(name, Term(term), {.icon = marvolune::Icon::Next, .scale = kit::Scale::Small}).Width(220);
}

// The cloud sync: what it says, the identity in use, and its button with its loading state. The title shares its line
// with the button and the date has the whole width below, and both wrap rather than shrink: in most languages neither
// fits beside the other.
Node SyncRow() {
  using namespace kit;
  // These are built hidden; UpdateSyncSet shows at most one, that of the login in use.
  const auto provider = [](const char* name, const char* term) {
    return Tag(name, Term(term), color::kCyan).Inactive();
  };
  const auto unshrunk = [](Node label) {
    // The same size given twice leaves best fit nothing smaller to go to.
    return label.With<Text>([](Text& text) { text.SetBestFit(text.GetFormat().size, text.GetFormat().size); });
  };
  Node title = unshrunk(Label("SyncTitleText", Term("SettingPop/SettingPop_Sync"), type::kLabel.Left().Wrapped()));
  Node button = SecondaryButton("SyncBtn", Term("SettingPop/SyncNow"), {.scale = Scale::Small})
                    .Add(Floating(Spinner("LoadingPanel", size::kIconS)).Anchor({1, 0.5f}, {-20, 0}).Inactive());
  Node top =
      Row({kit::Icon(marvolune::Icon::Cloud, size::kIconM, color::kCyan), Grow(title), button}, {.gap = space::kS});
  Node identity = Row(
      {provider("SyncFBImg", "SyncLoginPop/FacebookShort"), provider("SyncAppleImg", "SyncLoginPop/AppleShort"),
       provider("SyncGoogleImg", "SyncLoginPop/GoogleShort"), provider("SyncDiscordImg", "SyncLoginPop/DiscordShort"),
       Grow(unshrunk(Label("SyncSubTitleText", {}, type::kNote.Left().Wrapped())))},
      {.gap = space::kXs});
  return On(surface::kWell,
            Column({top, identity}, {.gap = space::kXs, .padding = Insets::Sides(space::kM, space::kS)}))
      .Named("SyncRow");
}

}  // namespace

void SettingPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  if (const auto* settings = ExtraData(kPath)) _settings = *settings;
  // Kept apart from `_settings`, which is emptied on leaving and on closing, while the mode stays
  // known. Opened without a record, the popup takes the menu's form.
  _inGame = _settings && _settings->InGame;
  // The rows stand from the top, whatever room the page's height leaves below them.
  _pageContent->Get<VerticalLayout>()->alignment = anchor::kTop;
  AdjustContentHeight();
  // Answered by the mediator's RequestUi, which fills the page and measures it again; the mediator
  // listens before it calls Init.
  requestUiSignal.Dispatch();
}

void SettingPopView::Close() {
  // The record is moved out before its action runs, so an action that closes the popup again finds
  // none and isn't called twice. SettingBackToHome empties the record beforehand, which skips the
  // action.
  if (_settings && _settings->CloseAction) std::exchange(_settings, std::nullopt)->CloseAction();
  _settings.reset();
  closeSignal.Dispatch();
  Log("qwv SettingPop Close");
  PopView::Close();
}

void SettingPopView::UpdateGameSettingUi(bool receiveDot, bool showRedeem) {
  _titleText->SetText(Translate(_inGame ? "SettingPop/SettingPop_Pause" : "SettingPop/SettingPop_title"));
  const bool menu = !_inGame;
  for (const Ref<Object>& part : _menuOnly) part->SetActive(menu);
  _runButtons->SetActive(_inGame);
  // In a run the user id is hidden again at each redraw. In the menu it stays as it was, so
  // changing a setting doesn't close an id that the player has opened.
  if (_inGame) _ssidText->object.SetActive(false);
  _reviceRedPoint->SetActive(receiveDot);
  _redeemBtn->SetActive(showRedeem);
}

// The order matters: FitPage reads the content height that AdjustContentHeight has just set. Call
// this after anything that shows, hides or resizes a row.
void SettingPopView::RowsChanged() {
  AdjustContentHeight();
  FitPage();
}

// The page's rows stand in one column, from its top. The first that shows, whatever it is in this variant, marks
// where they begin: the height runs from its top edge, as its place in the column gives it. Nothing fixed is added
// above that row, since the column's own positions already count from its top (its padding included).
void SettingPopView::AdjustContentHeight() {
  // Rows shown or hidden since the last layout have stale places until this runs.
  LayOutNow();
  const Ref<VerticalLayout> column = _pageContent->Get<VerticalLayout>();
  std::vector<float> shown;
  std::optional<float> rowsTop;
  for (const Ref<Object>& row : _pageContent->Children()) {
    // A hidden row would otherwise add its height and margin as an empty gap.
    if (!row->ActiveSelf()) continue;
    const RectTransform& place = row->Rectangle();
    shown.push_back(place.Size().y);
    // Taken from the first shown row alone. If that row is 40 high at y -36 with its pivot in the
    // middle, it starts 16 down; with a second row of 60 and a spacing of 10 the page is 16 + 45 +
    // 10 + 65 = 136 high.
    if (!rowsTop) rowsTop = RowTop(place.AnchoredPosition().y, place.Size().y, place.Pivot().y);
  }
  RectTransform& content = _pageContent->Rectangle();
  // With no row shown, the column's top padding stands in, and the height is just that.
  const float height = ContentHeight(rowsTop.value_or(column->padding.top), shown, column->spacing);
  content.SetSizeDelta({static_cast<float>(_pageContent->SiblingIndex()), height});
}

// The pause menu has fewer rows: its page is no taller than they are, so that no gap opens above its buttons.
void SettingPopView::FitPage() {
  LayOutNow();
  RectTransform& rectangle = _page->Rectangle();
  // Content 500 high gives a page of 500; content 1200 high is held to 760 and scrolls.
  const float height = std::min(kScrollHeight, _pageContent->Rectangle().Size().y);
  // A height of zero is passed over so that the page can't collapse, and an unchanged one isn't
  // set again.
  if (height > 0 && height != rectangle.Size().y) rectangle.SetSizeDelta({rectangle.Size().x, height});
}

void SettingPopView::UpdateGraphicSet(int quality) {
  // The saved number is the index of its light, so the lights must stand in the order of the
  // enum's values; a number outside them leaves the lights dark.
  for (int shown = 0; shown < std::ssize(_qualityLights); ++shown) _qualityLights[shown]->SetActive(quality == shown);
}

void SettingPopView::ShowChoice(OffOnSetting setting, bool on) {
  // Both lights are set together, so that exactly one of the pair is lit.
  _onLights.at(setting)->SetActive(on);
  _offLights.at(setting)->SetActive(!on);
}

// Hides or shows the row, and leaves the stored choice alone.
void SettingPopView::ToggleSpecialParkour(bool on) { _useSpecialParkourObj->SetActive(on); }

void SettingPopView::UpdateQualityUi(RenderQuality defaultQuality) {
  _lowDefault->SetActive(defaultQuality == RenderQuality::Low);
  _highDefault->SetActive(defaultQuality == RenderQuality::High);
}

void SettingPopView::SetVersions(const std::string& app, const std::string& syncId, const std::string& build) {
  // The fields' names don't tell what they hold: `_abVersionText` gets the app's version,
  // `_buildText` the cloud id and `_confVersionText` the build. The bare id is kept in `_syncId`
  // for CopySyncid, since the shown text has a label around it.
  _abVersionText->SetText(app);
  _syncId = syncId;
  const bool linked = syncId != kNoSyncId;
  _buildText->SetText(Translate("SettingPop/CloudId", linked ? Isolated(syncId) : Translate("SettingPop/NoCloudId")));
  _confVersionText->SetText(build);
}

void SettingPopView::SetSsid(const std::string& id) {
  _ssidText->object.SetActive(true);
  _ssidText->SetText(id);
  // The id opens as another line in the user's row, so the page grows.
  RowsChanged();
}

void SettingPopView::RestoreLoading(bool on) {
  // Called from the mediator's Update, so an unchanged state returns at once.
  if (std::exchange(_restoring, on) == on) return;
  _restoreLoadingImg->SetActive(on);
  _restoreBtn->SetInteractable(!on);
}

void SettingPopView::UpdateSyncSet(bool offered, bool backendLoggedIn, bool identityLoggedIn,
                                   const std::string& lastSyncText, SyncSDK loginSdk) {
  _syncRow->SetActive(offered);
  _syncSubTitleText->SetText(backendLoggedIn ? Translate("SettingPop/SettingPop_SyncSub") + " " + Isolated(lastSyncText)
                                             : "");
  // Without a last sync to tell of, the title stands alone in the middle of the row.
  _syncSubTitleText->object.SetActive(backendLoggedIn);
  // At most one of these badges shows; a login of another kind shows none.
  _syncFacebook->SetActive(loginSdk == SyncSDK::Facebook);
  _syncApple->SetActive(loginSdk == SyncSDK::Apple);
  _syncGoogle->SetActive(loginSdk == SyncSDK::Google);
  _syncDiscord->SetActive(loginSdk == SyncSDK::Discord);
  // The backend's login outranks the identity's: with both, the synced title is used, and
  // `SettingPop_SyncOut` shows when just the identity is logged in.
  const char* title = backendLoggedIn    ? "SettingPop/SettingPop_Synced"
                      : identityLoggedIn ? "SettingPop/SettingPop_SyncOut"
                                         : "SettingPop/SettingPop_Sync";
  _syncTitleText->SetText(Translate(title));
}

void SettingPopView::SyncLoading(bool on) {
  _syncLoadingPanel->SetActive(on);
  _syncBtn->SetInteractable(!on);
}

void SettingPopView::Update() {
  // `_ssidLastClick` is the time left, not the time of the tap. When it runs out, the series ends
  // and the count starts over. Unscaled time keeps it running even while the game's own time is
  // stopped.
  if (_ssidLastClick <= 0) return;
  _ssidLastClick -= Time::UnscaledDelta();
  if (_ssidLastClick <= 0) _ssidClickCount = 0;
}

void SettingPopView::LowQualityClick() { graphicSignal.Dispatch(RenderQuality::Low); }
void SettingPopView::HighQualityClick() { graphicSignal.Dispatch(RenderQuality::High); }
void SettingPopView::UltraQualityClick() { graphicSignal.Dispatch(RenderQuality::Ultra); }

void SettingPopView::SettingBackToHome() {
  PlayerPrefs().SetInt(kPauseOverKey, 1);
  _settings.reset();  // leaving, the run must not resume
  // The record must be empty by now, as a listener may close this popup in answer.
  returnToMenuSignal.Dispatch();
  AnalyticsHelper::ReportClickLevelStopReturnHome(Inject<IRunModel>()->level);
}

void SettingPopView::RestartGame() {
  restartGameSignal.Dispatch();
  AnalyticsHelper::ReportClickLevelStopRetry(Inject<IRunModel>()->level);
}

void SettingPopView::ShowSsid() {
  // Another tap within the interval starts the half second afresh.
  _ssidLastClick = kSsidClickInterval;
  ++_ssidClickCount;
  const std::string device = GetService<platform::Device>().uniqueId;
  // The clipboard gets the device's id, while the signal below shows the save's `UsrId`; CopySsid
  // copies the shown one.
  GetService<platform::Desktop>().SetClipboard(device);
  Log("copy device id to clipboard: {}", device);
  if (_ssidClickCount >= kShowSsidClickCount) ssidSignal.Dispatch();
}

void SettingPopView::OpenTips() { _tips->SetActive(true); }
void SettingPopView::CloseTips() { _tips->SetActive(false); }

void SettingPopView::ShowSsidCopyBtn() { _ssidCopyBtn->SetActive(!_ssidCopyBtn->ActiveSelf()); }

void SettingPopView::CopySsid() {
  GetService<platform::Desktop>().SetClipboard(_ssidText->GetText());
  _ssidCopyBtn->SetActive(false);
}

void SettingPopView::CopySyncid() {
  GetService<platform::Desktop>().SetClipboard(_syncId);
  _syncidCopyBtn->SetActive(false);
  RowsChanged();
}

// This button is a row of the page itself, so showing it changes the page's height, unlike
// `ssidCopyBtn`, which sits inside a row beside its text.
void SettingPopView::ShowSyncCopyBtn() {
  _syncidCopyBtn->SetActive(!_syncidCopyBtn->ActiveSelf());
  RowsChanged();
}

void SettingPopView::OnReviceBtn() {
  IRedeemModel& redeem = *Inject<IRedeemModel>();
  // Without a waiting reward nothing opens, yet the dot goes either way; the next redraw sets it
  // anew from the model.
  if (redeem.IsReciveReward()) redeem.ShowPopAndGetRewardGifts();
  _reviceRedPoint->SetActive(false);
}

// The mediator.

void SettingPopMediator::OnRegister() {
  Listen(view->requestUiSignal, &SettingPopMediator::RequestUi);
  Listen(view->graphicSignal, &SettingPopMediator::RenderQualitySet);
  Listen(view->vibrationSignal, &SettingPopMediator::VibrationSet);
  Listen(view->ambientcolorChangeSignal, &SettingPopMediator::AmbientColorChangeableSet);
  Listen(view->useItemSignal, &SettingPopMediator::UseItemSet);
  Listen(view->useSpecialParkourSignal, &SettingPopMediator::UseSpecialParkourSet);
  Listen(view->sensitivitySignal, [this] { OpenSub(PrefabsPaths::SensitivitySetPop, PopCaching::Cache); });
  Listen(view->volumeSignal, [this] { OpenSub(PrefabsPaths::VolumeSetPop, PopCaching::Cache); });
  Listen(view->languageBtnSignal, [this] { OpenSub(PrefabsPaths::LanguageSetPop, PopCaching::Cache); });
  Listen(view->faqBtnSignal, [this] { OpenSub(FaqPopView::kPath, PopCaching::DontCache); });
  Listen(view->memeBtnSignal, &SettingPopMediator::MemeSet);
  Listen(view->redeemSignal, [this] { OpenSub(RedeemPopView::kPath, PopCaching::DontCache); });
  Listen(view->offsetSignal, &SettingPopMediator::OffsetSet);
  Listen(view->restoreSignal, &SettingPopMediator::Restore);
  Listen(view->ssidSignal, [this] { view->SetSsid(usrDataModel->UsrId); });
  Listen(view->returnToMenuSignal, [this] { settingPopBack->Dispatch(); });
  Listen(view->restartGameSignal, [this] { settingRestartGame->Dispatch(); });
  Listen(view->closeSignal, &SettingPopMediator::Close);
  Listen(view->feedbackSignal, [] { Inject<FeedbackSignal>()->Dispatch(); });
  // Whatever the flag says, the answer ends the loading state.
  Listen(*iapRestore, [this](bool) { _restoring = false; });
  _syncFlow = std::make_unique<SyncFlow>(*this, *this);
  Listen(view->syncSignal, [this] { _syncFlow->SyncSet(); });
  // Data brought in by a sync can change what the page shows, so it redraws too.
  Listen(*injectSyncData, &SettingPopMediator::RequestUi);
  // After the listeners: Init dispatches `requestUiSignal`, and with nobody listening the page
  // would stay unfilled.
  view->Init();
}

// Polled, so Restore and its answer just set a flag.
void SettingPopMediator::Update() { view->RestoreLoading(_restoring); }

std::string SettingPopMediator::GetShowSyncID() const {
  return usrDataModel->SyncUsrId.empty() ? std::string(SettingPopView::kNoSyncId) : usrDataModel->SyncUsrId;
}

Ref<Canvas> SettingPopMediator::SyncCanvas() const {
  // Without a view, or with a hidden one, the reference is empty; callers must allow for that.
  if (!view || !view->object.ActiveInHierarchy()) return {};
  return view->popCache->PopCanvas;
}

// Redraws the page from the stored state, so the setters below change the data and call this
// instead of setting lights themselves.
void SettingPopMediator::RequestUi() {
  const bool inMenu = runModel->CurScene() == GameScene::Menu;
  const bool showRedeem = !configModel->ForCheck() && inMenu;
  view->UpdateGameSettingUi(redeemModel->IsReciveReward(), showRedeem);
  const UsrSettingModel& settings = usrDataModel->usrSettingModel;
  view->UpdateGraphicSet(settings.renderQuality);
  view->UpdateVibrationSet(settings.vibration);
  view->UpdateAmbientColorChangeableSet(settings.ambientColorChangeable);
  // The save keeps the opposite: `CutStingOff` true means that the switch stands at off.
  view->UpdateUseItemSet(!usrDataModel->CutStingOff);
  view->UpdateQualityUi(runModel->DefaultRenderQuality);
  // Outside Halloween the choice is drawn as off whatever is saved, and the saved flag isn't
  // changed.
  view->UpdateUseSpeciakParkourSet(dataModel->IsInHalloween() && usrDataModel->UseSpecialParkour);
  view->ToggleSpecialParkour(dataModel->IsInHalloween() && inMenu);
  const char* version = FlavorConfig::IsPreRelease() ? "SettingPop/TestVersion" : "SettingPop/Version";
  const Inject<IABVersionModel> versions;
  view->SetVersions(Translate(version, Isolated(FlavorConfig::Instance().CurFlavor().product.bundleVersion)),
                    GetShowSyncID(), BuiltText(versions->HostAbVer(), FlavorConfig::Instance().BuildVerson));
  const Flavor& flavor = FlavorConfig::Instance().CurFlavor();
  const auto loginSdk = static_cast<SyncSDK>(usrDataModel->LoginSdk);
  // The row needs the menu and a flavor with Facebook or Apple sync. The backend counts as logged
  // in when PlayFab is and `GrantAutoAsync` is set.
  view->UpdateSyncSet(inMenu && !view->InGame() && (flavor.facebookSync || flavor.appleSync),
                      syncModel->IsLogin(SyncSDK::PlayFab) && usrDataModel->GrantAutoAsync,
                      syncModel->IsLogin(loginSdk), usrDataModel->SyncDateTimeStr, loginSdk);
  // Last, since the calls above decide which rows show and how high they are.
  view->RowsChanged();
}

void SettingPopMediator::Save() { syncUsrData->Dispatch(); }

void SettingPopMediator::RenderQualitySet(RenderQuality quality) {
  // The run and the save are both written before the signals go out, so listeners find the new
  // quality in either.
  runModel->renderQuality = quality;
  usrDataModel->usrSettingModel.renderQuality = static_cast<int>(quality);
  Save();
  updateRenderQuality->Dispatch();
  RequestUi();
  // Indexed by the enum's value, so Low, High and Ultra must stay 0, 1 and 2.
  constexpr const char* kNames[] = {"Low", "High", "Ultra"};
  AnalyticsHelper::ReportSettingGraphic(kNames[static_cast<int>(quality)]);
}

void SettingPopMediator::VibrationSet(bool on) {
  usrDataModel->usrSettingModel.vibration = on;
  Save();
  RequestUi();
  AnalyticsHelper::ReportSettingVibration(on);
}

void SettingPopMediator::AmbientColorChangeableSet(bool on) {
  usrDataModel->usrSettingModel.ambientColorChangeable = on;
  Save();
  RequestUi();
  AnalyticsHelper::ReportSettingColor(on);
}

void SettingPopMediator::UseItemSet(bool on) {
  usrDataModel->CutStingOff = !on;
  Save();
  RequestUi();
  AnalyticsHelper::ReportSettingSting(on);
}

void SettingPopMediator::UseSpecialParkourSet(bool on) {
  usrDataModel->UseSpecialParkour = on;
  Save();
  RequestUi();
}

void SettingPopMediator::OpenSub(const PopPath<>& path, PopCaching caching) {
  // Sub-popups open on this popup's own canvas; without one the press does nothing.
  if (!view->popCache->PopCanvas) return;
  popSignal->Open(path, view->popCache->PopCanvas, caching);
}

void SettingPopMediator::MemeSet() {
  constexpr int kFromSettings = 0;
  if (!view->popCache->PopCanvas) return;
  popSignal->Open(PrefabsPaths::MemePop, view->popCache->PopCanvas, kFromSettings, PopCaching::Cache);
}

void SettingPopMediator::OffsetSet() {
  delaySetPopOpen->Dispatch();
  OpenSub(PrefabsPaths::DelaySetPop, PopCaching::DontCache);
}

void SettingPopMediator::Restore() {
  // Set before the call: an answer that came back within Restore would otherwise be overwritten,
  // and the spinner left turning.
  _restoring = true;
  iapModel->Restore();
}

void SettingPopMediator::Close() {
  // Reached through the view's `closeSignal`, after the opener's `CloseAction` has run.
  if (view->InGame()) showMeme->Dispatch(true, MemeType::START);
}

// The template.

Node SettingPopTemplate() {
  using namespace kit;
  Node quality = Row("Quality",
                     {Quality("Low", "SettingPop/Low", true), Quality("High", "SettingPop/High", true),
                      Quality("Ultra", "SettingPop/Ultra", false)},
                     {.gap = space::kXs});
  Node receive = IconButton("ReviceBtn", marvolune::Icon::Gift).Add(RedDot("Revice_RedPoint"));
  Node restore = SecondaryButton("RestoreBtn", Term("SettingPop/Restore"), {.scale = Scale::Small})
                     .Add(Floating(Spinner("RestoreLoadingImg", size::kIconS)).Anchor({1, 0.5f}, {-24, 0}).Inactive());
  Node more = Column(
      "MenuExtras",
      {Section("MoreSection", Term("SettingPop/More")),
       Row({Grow(restore), Grow(SecondaryButton("RedeemBtn", Term("SettingPop/Redeem"), {.scale = Scale::Small})),
            receive}),
       // The id on one line, below the button that shows it: it is one word, and must not break.
       Row({Grow(Column(
                {Pressable(Row("ssidBtn",
                               {kit::Icon(marvolune::Icon::User, size::kIconS, color::kMuted),
                                Label("ssidTitle", Term("SettingPop/UserId"), type::kNote.Left())},
                               {.gap = space::kXs, .justify = Justify::Start}))
                     .Height(size::kControlS),
                 Pressable(Label("ssidText", Words::Name(), type::kNote.Left())).Height(size::kControlS).Inactive()},
                {.gap = 0})),
            QuietButton("ssidCopyBtn", marvolune::Icon::Copy).Inactive()},
           {.gap = space::kXs})});
  Node page =
      ScrollColumn(
          "Scroll View",
          {
              SyncRow(),
              Section("GraphicsSection", Term("SettingPop/Graphics")),
              Gap(space::kXs),
              quality,
              Section("PlaySection", Term("SettingPop/Play")),
              SettingRow(marvolune::Icon::Hand, Term("SettingPop/Sensitivity"),
                         Open("SensitivityBtn", "SettingPop/Adjust")),
              SettingRow(marvolune::Icon::Sound, Term("SettingPop/Volume"), Open("VolumeBtn", "SettingPop/Adjust")),
              SettingRow(marvolune::Icon::Headphones, Term("SettingPop/Offset"),
                         Open("OffsetBtn", "SettingPop/Adjust")),
              SettingRow(marvolune::Icon::Language, Term("SettingPop/Language"),
                         Open("LanguageBtn", "SettingPop/Choose")),
              SettingRow(marvolune::Icon::Vibrate, Term("SettingPop/Vibration"), OffOn("Vibration")),
              SettingRow(marvolune::Icon::Mail, Term("SettingPop/Feedback"), Open("FeedBackBtn", "Leveltem/Write")),
              SettingRow(marvolune::Icon::Sparkle, Term("SettingPop/AmbientColor"), OffOn("AmbientColorChange")),
              SettingRow(marvolune::Icon::StingProp, Term("SettingPop/UseProps"),
                         Row("UseItemText", {QuietButton("OpenTipsBtn", marvolune::Icon::Help), OffOn("UseItem")},
                             {.gap = space::kXs}))
                  .Named("UseProps"),
              SettingRow(marvolune::Icon::Flame, Term("SettingPop/SpecialTrack"), OffOn("UseParkour"))
                  .Named("UseSpecialParkour"),
              SettingRow(marvolune::Icon::Emote, Term("SettingPop/Emotes"), Open("MemeBtn", "SettingPop/Choose")),
              Row({Grow(SecondaryButton("FaqBtn", Term("SettingPop/Help"),
                                        {.icon = marvolune::Icon::Help, .scale = Scale::Small}))}),
              more,
              Pressable(Note("SyncIDText")).Height(size::kControlS),
              QuietButton("syncidCopyBtn", marvolune::Icon::Copy).Inactive(),
              Note("ConfVersionText"),
              Note("AbVersionText"),
          },
          space::kS)
          .Height(kScrollHeight);
  // Hidden until UpdateGameSettingUi shows it in a run. It stands outside the scrolling page, so
  // it stays in view as the rows move.
  Node run = Row("RunButtons",
                 {IconButton("HomeBtn", marvolune::Icon::Home), IconButton("RestartBtn", marvolune::Icon::Restart),
                  Grow(PrimaryButton("ReturnMenuBtn", Term("SettingPop/Resume"), {.icon = marvolune::Icon::Play}))})
                 .Inactive();
  // What the sting-prop switch does, over the dimmed page until it is closed: by its button, or by a tap anywhere.
  Node panel =
      On(surface::kPopup,
         Column("TipsPanel",
                {Body("TipsText", Term("SettingPop/UsePropsTip")), PrimaryButton("CloseTipsBtn", Term("Common/OK"))},
                {.gap = space::kM, .padding = Insets::All(space::kL)}))
          .Width(480)
          .Anchor(anchor::kCentre);
  Node tips = Layer("Tips", {Pressable(Scrim("TipsScrim", {panel}))}).Inactive();
  // Over the whole screen, as a popup of its own would be.
  return Popup("SettingPop", Term("SettingPop/SettingPop_title"), {page, run}).Add(tips).With<SettingPopView>();
}

}  // namespace marvolune
