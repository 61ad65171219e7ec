/*
 * Declares the energy popup as a view and a mediator joined by two signals, one asking for fresh
 * numbers and one reporting a press on the ad button. The view holds the bound objects and keeps
 * no balance or count of its own; the mediator holds the injected models and is the one that
 * changes them.
 */
#pragma once

#include <string>

#include "binder/runtime/binder.h"
#include "data/config/prefabs_paths.h"
#include "engine/scene/node.h"
#include "popups/framework/pop_view.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace marvolune {

class IAdModel;
class IConfigModel;
class IDataModel;
class IPowerModel;
class IUsrDataModel;
struct AudioInjectSignal;
struct PlayAdSignal;
struct PopSignal;
struct SyncUsrDataSignal;

// Energy against its cap, and more of it for an ad, a few times a day.
class PowerPopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::PowerPop;
  static constexpr double kRewardEffectSeconds = 3;

  Signal<> adRewardPowerSignal, requestUiSignal;

  BINDER_INJECT void Init() override;
  void SetPowerCount(const std::string& power, const std::string& fullPower);
  void SetAdRewardPowerCount(const std::string& power);
  void SetRedPointText(const std::string& msg);
  void ActiveRedPoint(bool active);
  void EnableSubmitButton(bool enable);
  void ActiveRewardEffect();
  // Public to the mediator, but also the target of the timer that ActiveRewardEffect starts.
  void DisableRewardEffect();

 private:
  // Energy and the day's count can change while the popup is hidden, so they are read again at
  // each showing.
  void PostShow() override { requestUiSignal.Dispatch(); }
  ON_CLICK("CloseButton") void OnClose() { Close(); }
  ON_CLICK("SubmitBtn") void OnSubmit() { adRewardPowerSignal.Dispatch(); }

  BIND_VIEW("SubmitBtn") Ref<Button> _submitBtn;
  BIND_VIEW("GrayImg") Ref<Object> _grayImg;
  BIND_VIEW("PowerCountText") Ref<Text> _powerCountText;
  BIND_VIEW("PowerFullCountText") Ref<Text> _powerFullCountText;
  BIND_VIEW("PowerText") Ref<Text> _adGetPowerText;
  BIND_VIEW("RedPointImg") Ref<Object> _redImg;
  BIND_VIEW("RedPointText") Ref<Text> _redCountText;
  BIND_VIEW("RewardRawImage") Ref<Object> _rewardRawImage;
  // The pending hide of the glow, kept so that a new reward can stop it before starting its own.
  RoutineHandle _hideEffect;
};

class PowerPopMediator : public Mediator<PowerPopView> {
  void OnRegister() override;
  void RequestUi();
  void AdRewardPower();
  void AfterAdReward();
  void PlayReceiveRewardSound();
  void Play(const char* sound);

  Inject<IConfigModel> configModel;
  Inject<IUsrDataModel> usrData;
  Inject<IPowerModel> powerModel;
  Inject<IDataModel> dataModel;
  // May be null, as may playAd: AdRewardPower tests both and shows the no-ad hint instead.
  Inject<IAdModel> adModel;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<AudioInjectSignal> audioInject;
  Inject<PlayAdSignal> playAd;
};

Node PowerPopTemplate();

}  // namespace marvolune
