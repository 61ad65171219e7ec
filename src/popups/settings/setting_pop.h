#pragma once

#include <memory>
#include <vector>

#include "binder/runtime/binder.h"
#include "data/config/prefabs_paths.h"
#include "engine/scene/node.h"
#include "popups/cloud/sync_flow.h"
#include "popups/framework/extra_data.h"
#include "popups/framework/pop_view.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace marvolune {

class IConfigModel;
class IDataModel;
class IIAPModel;
class IRedeemModel;
class IRunModel;
class IUsrDataModel;
enum class RenderQuality;
struct DelaySetPopOpenSignal;
struct IAPRestoreSignal;
struct SettingPopBackSignal;
struct SettingRestartGameSignal;
struct ShowMemeSignal;
struct SyncUsrDataSignal;
struct UpdateRenderQualitySignal;
struct PopSignal;
enum class PopCaching;

// The settings, from the menu, and the pause menu of a run. Its argument is a `SettingPopExtraDataModel`.
class SettingPopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::SettingPop;
  // What the cloud's id copies as before the player signs in.
  static constexpr std::string_view kNoSyncId = "no pid";

  Signal<> requestUiSignal, sensitivitySignal, volumeSignal, offsetSignal, restoreSignal, redeemSignal,
      languageBtnSignal, faqBtnSignal, ssidSignal, returnToMenuSignal, restartGameSignal, closeSignal;
  Signal<RenderQuality> graphicSignal;
  // The cloud sync button.
  Signal<> syncSignal;
  // The emotes.
  Signal<> memeBtnSignal;
  // The form that mails the developers.
  Signal<> feedbackSignal;
  Signal<bool> vibrationSignal, ambientcolorChangeSignal, useItemSignal, useSpecialParkourSignal;

  BINDER_INJECT void Init() override;
  void Close() override;

  bool InGame() const { return _inGame; }

  // What the mediator shows.
  void UpdateGameSettingUi(bool receiveDot, bool showRedeem);
  void UpdateGraphicSet(int quality);
  void UpdateVibrationSet(bool on) { ShowChoice(kVibration, on); }
  void UpdateAmbientColorChangeableSet(bool on) { ShowChoice(kAmbientColour, on); }
  void UpdateUseItemSet(bool on) { ShowChoice(kUseItem, on); }
  void UpdateUseSpeciakParkourSet(bool on) { ShowChoice(kUseParkour, on); }
  void ToggleSpecialParkour(bool on);
  void UpdateQualityUi(RenderQuality defaultQuality);
  void SetVersions(const std::string& app, const std::string& syncId, const std::string& build);
  void SetSsid(const std::string& id);
  void RestoreLoading(bool on);
  // The cloud sync entry: shown only where `offered`; its title tells whether the player is logged in to the cloud,
  // or only to `loginSdk`, the identity in use.
  void UpdateSyncSet(bool offered, bool backendLoggedIn, bool identityLoggedIn, const std::string& lastSyncText,
                     SyncSDK loginSdk);
  void SyncLoading(bool on);
  // Makes the page as high as the rows that show.
  void AdjustContentHeight();
  // A row came or went, or changed its height: the page's height follows, and the pause menu's page shrinks to it.
  void RowsChanged();

 private:
  void PostShow() override { requestUiSignal.Dispatch(); }
  // The settings chosen off or on, in the order of their lit faces' lists.
  enum OffOnSetting { kVibration, kAmbientColour, kUseItem, kUseParkour };
  void ShowChoice(OffOnSetting setting, bool on);
  void FitPage();
  void Update() override;

  ON_CLICK("CloseBtn", "ReturnMenuBtn") void CloseBtnClick() { Close(); }
  ON_CLICK("SensitivityBtn") void SensitivityClick() { sensitivitySignal.Dispatch(); }
  ON_CLICK("VolumeBtn") void VolumeClick() { volumeSignal.Dispatch(); }
  ON_CLICK("OffsetBtn") void OffsetClick() { offsetSignal.Dispatch(); }
  ON_CLICK("LanguageBtn") void LanguageBtnClick() { languageBtnSignal.Dispatch(); }
  ON_CLICK("RestoreBtn") void RestoreClick() { restoreSignal.Dispatch(); }
  ON_CLICK("RedeemBtn") void RedeemClick() { redeemSignal.Dispatch(); }
  ON_CLICK("FeedBackBtn") void FeedbackClick() { feedbackSignal.Dispatch(); }
  ON_CLICK("FaqBtn") void FaqClick() { faqBtnSignal.Dispatch(); }
  ON_CLICK("MemeBtn") void MemeClick() { memeBtnSignal.Dispatch(); }
  ON_CLICK("LowGrayBtn") void LowQualityClick();
  ON_CLICK("HighGrayBtn") void HighQualityClick();
  ON_CLICK("UltraGrayBtn") void UltraQualityClick();
  ON_CLICK("VibrationOffGrayBtn") void VibrationOffClick() { vibrationSignal.Dispatch(false); }
  ON_CLICK("VibrationOnGrayBtn") void VibrationOnClick() { vibrationSignal.Dispatch(true); }
  ON_CLICK("AmbientColorChangeOffGrayBtn") void ambientColorChangeOffClick() {
    ambientcolorChangeSignal.Dispatch(false);
  }
  ON_CLICK("AmbientColorChangeOnGrayBtn") void ambientColorChangeOnClick() { ambientcolorChangeSignal.Dispatch(true); }
  ON_CLICK("UseItemOffGrayBtn") void UseItemOffClick() { useItemSignal.Dispatch(false); }
  ON_CLICK("UseItemOnGrayBtn") void UseItemOnClick() { useItemSignal.Dispatch(true); }
  ON_CLICK("UseParkourOffGrayBtn") void UseParkourOffClick() { useSpecialParkourSignal.Dispatch(false); }
  ON_CLICK("UseParkourOnGrayBtn") void UseParkourOnClick() { useSpecialParkourSignal.Dispatch(true); }
  ON_CLICK("HomeBtn") void SettingBackToHome();
  ON_CLICK("RestartBtn") void RestartGame();
  ON_CLICK("ssidBtn") void ShowSsid();
  ON_CLICK("ssidText") void ShowSsidCopyBtn();
  ON_CLICK("ssidCopyBtn") void CopySsid();
  ON_CLICK("syncidCopyBtn") void CopySyncid();
  ON_CLICK("SyncIDText") void ShowSyncCopyBtn();
  ON_CLICK("ReviceBtn") void OnReviceBtn();
  ON_CLICK("SyncBtn") void SyncClick() { syncSignal.Dispatch(); }
  ON_CLICK("OpenTipsBtn") void OpenTips();
  ON_CLICK("CloseTipsBtn", "TipsScrim") void CloseTips();

  BIND_VIEW("TitleText") Ref<Text> _titleText;
  BIND_VIEW("AbVersionText") Ref<Text> _abVersionText;
  BIND_VIEW("ConfVersionText") Ref<Text> _confVersionText;
  BIND_VIEW("SyncIDText") Ref<Text> _buildText;
  BIND_VIEW("ssidText") Ref<Text> _ssidText;
  std::string _syncId;  // as it is copied: the cloud's id, or "no pid"
  BIND_VIEW("RestoreBtn") Ref<Button> _restoreBtn;
  BIND_VIEW("RestoreLoadingImg") Ref<Object> _restoreLoadingImg;
  BIND_VIEW("Revice_RedPoint") Ref<Object> _reviceRedPoint;
  BIND_VIEW("UseSpecialParkour") Ref<Object> _useSpecialParkourObj;
  BIND_VIEW("Tips") Ref<Object> _tips;
  BIND_VIEW("SyncBtn") Ref<Button> _syncBtn;
  BIND_VIEW("LoadingPanel") Ref<Object> _syncLoadingPanel;
  BIND_VIEW("SyncTitleText") Ref<Text> _syncTitleText;
  BIND_VIEW("SyncSubTitleText") Ref<Text> _syncSubTitleText;
  // What the menu's settings have and the pause menu's don't, and the other way round.
  BIND_VIEWS("OffsetBtnRow", "LanguageBtnRow", "UseProps", "MenuExtras", "ConfVersionText", "SyncIDText", "ssidBtn")
  std::vector<Ref<Object>> _menuOnly;
  BIND_VIEW("RunButtons") Ref<Object> _runButtons;
  BIND_VIEW("RedeemBtn") Ref<Object> _redeemBtn;
  BIND_VIEW("Scroll View") Ref<Object> _page;
  BIND_VIEW("Scroll View/Viewport/Content") Ref<Object> _pageContent;
  // The lit faces, in the order of `RenderQuality` and of `OffOnSetting`.
  BIND_VIEWS("LowLightBtn", "HighLightBtn", "UltraLightBtn") std::vector<Ref<Object>> _qualityLights;
  BIND_VIEWS("VibrationOnLightBtn", "AmbientColorChangeOnLightBtn", "UseItemOnLightBtn", "UseParkourOnLightBtn")
  std::vector<Ref<Object>> _onLights;
  BIND_VIEWS("VibrationOffLightBtn", "AmbientColorChangeOffLightBtn", "UseItemOffLightBtn", "UseParkourOffLightBtn")
  std::vector<Ref<Object>> _offLights;
  BIND_VIEW("LowDefaultImg") Ref<Object> _lowDefault;
  BIND_VIEW("HighDefaultImg") Ref<Object> _highDefault;
  BIND_VIEW("SyncRow") Ref<Object> _syncRow;
  BIND_VIEW("SyncFBImg") Ref<Object> _syncFacebook;
  BIND_VIEW("SyncAppleImg") Ref<Object> _syncApple;
  BIND_VIEW("SyncGoogleImg") Ref<Object> _syncGoogle;
  BIND_VIEW("SyncDiscordImg") Ref<Object> _syncDiscord;
  BIND_VIEW("ssidCopyBtn") Ref<Object> _ssidCopyBtn;
  BIND_VIEW("syncidCopyBtn") Ref<Object> _syncidCopyBtn;

  // The argument is kept here, so that the home button can forget it while the cache entry stays.
  std::optional<SettingPopExtraDataModel> _settings;
  bool _inGame = false;
  bool _restoring = false;
  // Taps on the user-id button within `kSsidClickInterval` of each other.
  int _ssidClickCount = 0;
  float _ssidLastClick = 0;
};

class SettingPopMediator : public Mediator<SettingPopView>, public SyncFlowScreen {
 public:
  std::string GetShowSyncID() const;

  void SyncLoading(bool on) override { view->SyncLoading(on); }
  void RefreshSync() override { RequestUi(); }
  Ref<Canvas> SyncCanvas() const override;

 private:
  void OnRegister() override;
  void Update() override;

  void RequestUi();
  void RenderQualitySet(RenderQuality quality);
  void VibrationSet(bool on);
  void AmbientColorChangeableSet(bool on);
  void UseItemSet(bool on);
  void UseSpecialParkourSet(bool on);
  void OpenSub(const PopPath<>& path, PopCaching caching);
  void MemeSet();
  void OffsetSet();
  void Restore();
  void Close();
  void Save();

  Inject<IUsrDataModel> usrDataModel;
  Inject<IRunModel> runModel;
  Inject<IDataModel> dataModel;
  Inject<IConfigModel> configModel;
  Inject<IRedeemModel> redeemModel;
  Inject<IIAPModel> iapModel;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<UpdateRenderQualitySignal> updateRenderQuality;
  Inject<PopSignal> popSignal;
  Inject<DelaySetPopOpenSignal> delaySetPopOpen;
  Inject<SettingPopBackSignal> settingPopBack;
  Inject<SettingRestartGameSignal> settingRestartGame;
  Inject<ShowMemeSignal> showMeme;
  Inject<IAPRestoreSignal> iapRestore;
  Inject<ISyncModel> syncModel;
  Inject<InjectSyncDataSignal> injectSyncData;

  bool _restoring = false;
  std::unique_ptr<SyncFlow> _syncFlow;
};

Node SettingPopTemplate();

}  // namespace marvolune
