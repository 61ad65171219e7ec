/*
 * Ties the panel's widgets to fields and handlers and offers the signals that the mediator listens
 * to. Some handlers are attached here by macro and the others in Init, and both kinds either send
 * a signal, call one of the two helpers or act on the view itself. Answers come back through the
 * public setters. The mediator has to set its pointer before it calls Init, because the view reads
 * the game's models through it.
 */
#pragma once

#include <string>

#include "binder/runtime/binder.h"
#include "debug/panel/panel_actions.h"
#include "debug/panel/value_inspector.h"
#include "engine/assets/asset_bundle.h"
#include "engine/core/routine.h"
#include "engine/inject/view.h"
#include "kit/prelude.h"

namespace engine {
// The names are enough here, since this header holds the widgets just through Ref; the source file
// includes the full types.
class Button;
class Dropdown;
class InputField;
class Text;
class Toggle;
}  // namespace engine

namespace marvolune {

// The mediator's header includes this one, so it can be named here but not included without a
// circle.
class DebugMediator;

// The developers' panel: three pages of switches, grants, clears and checks, and the value inspector. Presses that
// need the game's models go to the mediator as events; the rest are the view's own (`PanelActions`,
// `ValueInspector`), on the models that the mediator holds.
class DebugView : public View {
 public:
  // These carry no value: the press itself is the whole message.
  Signal<> backClickSignal, clearSignal, clearCacheSignal, showRewardDebugViewSignal, showInterstitialDebugViewSignal,
      purchaseVipSignal, restoreIAPSignal, performanceRunSignal, addCoinSignal, addSCProsSignal, addDiamondSignal,
      followPortalSignal, unlockAllWeaponSignal, clearAllStorySignal, unlockAllStorySignal, SwitchBoolSingal;
  Signal<std::string, std::string> playDesignGameSignal;  // the server and the level, as typed
  // Both go out as typed. The mediator looks the chapter key up and turns the delay into a number.
  Signal<std::string> unlockStorySignal, submitDelayTimeSignal;
  // The mediator casts the number to SyncSDK and ignores services other than PlayFab.
  Signal<int> syncLogin, fetchRemoteDataSignal;  // the cloud service's number
  // The value is the new state of the switch, not a request to flip it.
  Signal<bool> toggleSkipAdSignal, toggleForDesignSignal, invertPlatformSignal, toggleFpsSignal;
  // The place in the list Low, High, Ultra, from 0 to 2.
  Signal<int> renderQualityChangedSignal;

  // Once, by the mediator, after it has hooked the events.
  BINDER_INJECT void Init();
  // A button like the back button, with these words in this colour, as the last of its row. Transparent black
  // stands for black.
  Ref<Button> AddOneBtn(const std::string& des, std::function<void()> action, Color color = {0, 0, 0, 0});

  // The text shows the state as a word, followed by a space and str.
  void UpdateVip(bool isVip, const std::string& str);
  void UpdateDesignLevel(int level);
  void SetPerformanceScore(float score);
  void SetRemoteDataText(const std::string& text);
  // Login results and sync results share this one text, so the later message replaces the earlier.
  void SetSyncIdText(const std::string& text);
  void SetVipPrice(const std::string& text);
  // The recent plays by style and by difficulty, and the song they recommend next.
  void ShowRecentSong();
  // To be called after Init: it also fills the list of qualities, and the switches it sets report
  // their changes through the signals.
  void FillInitialValues(bool skipAd, bool forDesign, int renderQuality, int designLevel, const std::string& server,
                         const std::string& delay, const std::string& dragOffset, bool showFps);
  // The raw text, which the mediator turns into the drag offset when the back button is pressed.
  std::string LaserShakeText() const;

  // Not owned. It is null until the mediator sets it just before Init, and the handlers use it
  // without a check.
  DebugMediator* mediator = nullptr;

 private:
  // Both helpers get a reference to the view, and friendship lets them use its private widgets
  // directly.
  friend class PanelActions;
  friend class ValueInspector;

  void AddBtns();
  // Init sets the stored switch after it has hooked this handler, so it can run without a press.
  void OnSkipDiaAdToggle(bool on);
  void OnSkipSlotAnimToggle(bool on);
  // The address is passed by value because the routine outlives the call that starts it.
  Routine StartLoadText(std::string path);
  // The bundle of that key from the song server, kept in the download cache under the version.
  Routine StartLoadAssetBundle(std::string key, uint32_t version);

  // A widget's handler is attached either by such a macro or by Listen in Init. Doing both for one
  // widget would run its job twice on a press.
  ON_CLICK("LogDevNameBtn") void LogDevNameBtn() { _actions.LogDevName(); }
  ON_CLICK("OpenUrlBtn") void OpenUrl();
  // The same press logs in or uploads, depending on the login state that the mediator finds.
  ON_CLICK("FBLoginBtn") void FBSyncData() { syncLogin.Dispatch(kBackend); }
  ON_CLICK("FetchRemoteDataBtn") void OnClick() { fetchRemoteDataSignal.Dispatch(kBackend); }
  ON_CLICK("SubmitDelayBtn") void OnSubmitDelayClick();
  // Find, clear and modify go through one entry point of the inspector and differ just in the
  // value passed.
  ON_CLICK("GetValueBtn") void GetValueBtn() { _inspector.Run(DelData::Find); }
  ON_CLICK("ClearValueBtn") void OnClearValue() { _inspector.Run(DelData::Del); }
  ON_CLICK("ModifyValueBtn") void OnModifyValue() { _inspector.Run(DelData::Modify); }
  ON_CLICK("AddSongBtn") void OnAddSongBtn() { _actions.AddSong(); }
  ON_CLICK("AddWeaponBtn") void OnAddWeaponBtn() { _actions.AddWeapon(); }
  ON_CLICK("FetchFromRemoteBtn") void OnFetchFromRemote();
  ON_CLICK("VIPResfeshButton") void UpdateUserVip();
  ON_CLICK("NoAdBtn") void OnNoAdBtn() { _actions.SwitchNoAds(); }
  ON_CLICK("ReSetAdCDTimeBtn") void OnReSetAdCDTime() { _actions.ResetAdCdTime(); }
  ON_CLICK("ClearAllWeaponsBtn") void ClearAllWeapons() { _actions.ClearAllWeapons(); }
  ON_CLICK("ClearBeginnerBtn") void ClearBeginner() { _actions.ClearBeginner(); }
  ON_CLICK("LogUsrIdBtn") void LogUsrId() { _actions.LogUsrId(); }
  ON_CLICK("SetTestUsrIDBtn") void SetTestUsrID() { _actions.SetTestUsrId(); }
  ON_CLICK("ClearRedeemDataBtn") void ClearRedeemData() { _actions.ClearRedeemData(); }
  ON_CLICK("ClearAllSongBtn") void ClearAllSong() { _actions.ClearAllSong(); }
  ON_CLICK("ClearSongBoxBtn") void OnClearSongBoxBtn() { _actions.ClearSongBox(); }
  ON_CLICK("ResetRemoteBtn") void OnResetRemoteBtn() { _actions.ResetRemote(); }
  ON_CLICK("ChangeAdsFeatureBtn") void OnChangeAdsFeatureBtn() { _actions.ChangeAdsFeature(); }
  ON_CLICK("ModifyRecordLevelBtn") void OnModifyRecordLevelBtn();
  ON_TOGGLE("FPSToggle") void SwitchFpsShow(bool on) { toggleFpsSignal.Dispatch(on); }
  ON_TOGGLE("TestStoryRes") void OnTestStoryRes(bool on);
  ON_TOGGLE("FullCombolToggle") void OnfullCombolToggle(bool on);
  ON_TOGGLE("OnTestLowRes") void OnTestLowRes(bool on);
  ON_DROPDOWN("FieldDropdown") void OnFieldDropdown(int index) { _inspector.ChooseMember(index); }
  // The bundle test and the test bench stand on the last page.
  ON_CLICK("Page3/UnUseTest/LoadABBtn") void OnUnUseBtn();
  ON_CLICK("Page3/UnUseTest/UnLoadAllABBtn") void UnLoadAllAb();
  ON_CLICK("Page3/BenchRow/TestBenchBtn") void OpenTestBench();

  // The mediator compares this number with SyncSDK::PlayFab after a cast, so the two must stay
  // equal or the login and fetch buttons do nothing.
  static constexpr int kBackend = 1;  // the game's own cloud service

  // The quoted name is what finds the widget, and it can differ from the field's name, so renaming
  // a field needs no change to the panel while renaming a widget does.
  BIND_VIEW("SkipDiaAdToggle") Ref<Toggle> SkipDiaAdToggle;
  BIND_VIEW("SkipSlotAnimToggle") Ref<Toggle> SkipSlotAnimToggle;
  BIND_VIEW("SkipAdToggle") Ref<Toggle> SkipAdToggle;
  BIND_VIEW("DesignModelToggle") Ref<Toggle> DesignModelToggle;
  BIND_VIEW("InvertPlatformToggle") Ref<Toggle> InvertPlatformToggle;
  BIND_VIEW("BackBtn") Ref<Button> BackBtn;
  BIND_VIEW("ClearDataBtn") Ref<Button> ClearDataBtn;
  BIND_VIEW("ClearABBtn") Ref<Button> ClearABBtn;
  BIND_VIEW("RewardAdBtn") Ref<Button> RewardAdBtn;
  BIND_VIEW("InterstitialAdBtn") Ref<Button> InterstitialAdBtn;
  BIND_VIEW("StartDesignGameBtn") Ref<Button> StartDesignGameBtn;
  BIND_VIEW("RQDropdown") Ref<Dropdown> RQDropdown;
  BIND_VIEW("VIPButton") Ref<Button> VIPButton;
  BIND_VIEW("RestoreIAPButton") Ref<Button> RestoreIAPButton;
  BIND_VIEW("AddCoinButton") Ref<Button> AddCoinButton;
  BIND_VIEW("ADDPropsBtn") Ref<Button> ADDPropsBtn;
  BIND_VIEW("AddDiamondButton") Ref<Button> AddDiamondButton;
  BIND_VIEW("LiveModeBtn") Ref<Button> LiveModeBtn;
  BIND_VIEW("ResetRemoteBtn") Ref<Button> ResetRemoteBtn;
  BIND_VIEW("ChangeAdsFeatureBtn") Ref<Button> ChangeAdsFeatureBtn;
  BIND_VIEW("VipText") Ref<Text> VipText;
  BIND_VIEW("VipPriceText") Ref<Text> VipPriceText;
  BIND_VIEW("DesignIPInputField") Ref<InputField> DesignIPInputField;
  BIND_VIEW("DesignLevelInputField") Ref<InputField> DesignLevelInputField;
  BIND_VIEW("PerformanceRunBtn") Ref<Button> PerformanceRunBtn;
  BIND_VIEW("PerformanceScoreText") Ref<Text> PerformanceScoreText;
  BIND_VIEW("FollowBtn") Ref<Button> FollowBtn;
  BIND_VIEW("ThemeDropdown") Ref<Dropdown> ThemeDropdown;
  BIND_VIEW("UnlockWeaponBtn") Ref<Button> UnlockWeaponBtn;
  // Here the two names differ: the widget has no "Btn" at its end.
  BIND_VIEW("UnlockAllGift") Ref<Button> UnlockAllGiftBtn;
  BIND_VIEW("ClearStoryBtn") Ref<Button> ClearStoryBtn;
  BIND_VIEW("UnlockAllStoryBtn") Ref<Button> UnlockAllStoryBtn;
  BIND_VIEW("UnlockStoryBtn") Ref<Button> UnlockStoryBtn;
  BIND_VIEW("NoAdBtnText") Ref<Text> NoAdBtnText;
  BIND_VIEW("SyncIdText") Ref<Text> _syncIdText;
  BIND_VIEW("RemoteDataText") Ref<Text> _remoteDataText;
  BIND_VIEW("DelayTimeInputField") Ref<InputField> _delayTimeInputField;
  BIND_VIEW("LaserShakeInputField") Ref<InputField> _laserShakeInputField;
  BIND_VIEW("FPSToggle") Ref<Toggle> FPSToggle;
  BIND_VIEW("UrlInputField") Ref<InputField> UrlInputField;
  // The view's own code doesn't read this field or the two after it; they are within reach of the
  // helpers, as friends.
  BIND_VIEW("GetValueField") Ref<InputField> _getValueField;
  BIND_VIEW("ModifyField") Ref<InputField> ModifyField;
  BIND_VIEW("LevelField") Ref<InputField> LevelField;
  BIND_VIEW("FetchFromRemoteField") Ref<InputField> FetchFromRemoteField;
  BIND_VIEW("GetValueDropdown") Ref<Dropdown> GetValueDropdown;
  BIND_VIEW("FieldDropdown") Ref<Dropdown> _fieldDropdown;
  BIND_VIEW("StyleTimesField") Ref<InputField> StyleTimesField;
  BIND_VIEW("DiffTimesField") Ref<InputField> DiffTimesField;
  BIND_VIEW("ShowNextRecommedText") Ref<Text> ShowNextRecommedText;
  // The path picks the input field inside the story button.
  BIND_VIEW("UnlockStoryBtn/InputField") Ref<InputField> _chapterKeyField;
  // Whatever the widget is called, its text is used as the bundle's key, and OnUnUseBtn accepts it
  // only as a plain file name.
  BIND_VIEW("Page3/UnUseTest/SongLevelInputField") Ref<InputField> _bundleKeyField;
  // Text that doesn't begin with a number counts as version 0.
  BIND_VIEW("Page3/UnUseTest/VersionInputField") Ref<InputField> _bundleVersionField;

  // Empty until AddBtns fills it with the back button's parent; new buttons are put there.
  Ref<Object> _btnParent;
  engine::AssetBundlePtr ab;  // the last bundle that the bundle test loaded
  // The helpers are made while the view itself is still being built, when the mediator pointer is
  // null, so work that needs the models has to wait until Init.
  PanelActions _actions{*this};
  ValueInspector _inspector{*this};
};

}  // namespace marvolune
