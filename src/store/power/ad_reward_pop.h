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
struct PlayAdSignal;
struct SyncUsrDataSignal;
struct UsrGetCoinReportSignal;

// What the popup gives for an ad.
enum class AdRewardKind { Energy, Coins };

// Energy against its cap, or the coin balance, and more of it for an ad, a few times a day.
class AdRewardPopView : public PopView {
 public:
  static constexpr double kRewardEffectSeconds = 3;

  Signal<> adRewardSignal, requestUiSignal;
  AdRewardKind kind = AdRewardKind::Energy;  // set by the template

  BINDER_INJECT void Init() override;
  void SetCount(const std::string& count, const std::string& cap);
  void SetAdRewardCount(const std::string& amount);
  void SetRedPointText(const std::string& msg);
  void ActiveRedPoint(bool active);
  void EnableSubmitButton(bool enable);
  void ActiveRewardEffect();
  void DisableRewardEffect();

 private:
  // A parked instance shows the counts anew.
  void PostShow() override { requestUiSignal.Dispatch(); }
  ON_CLICK("CloseButton") void OnClose() { Close(); }
  ON_CLICK("SubmitBtn") void OnSubmit() { adRewardSignal.Dispatch(); }

  BIND_VIEW("SubmitBtn") Ref<Button> _submitBtn;
  BIND_VIEW("GrayImg") Ref<Object> _grayImg;
  BIND_VIEW("RedPointImg") Ref<Object> _redImg;
  BIND_VIEW("RedPointText") Ref<Text> _redCountText;
  BIND_VIEW("RewardRawImage") Ref<Object> _rewardRawImage;
  // The energy popup's texts; the coin popup has none of these.
  BIND_OPTIONAL_VIEW("PowerCountText") Ref<Text> _powerCountText;
  BIND_OPTIONAL_VIEW("PowerFullCountText") Ref<Text> _powerFullCountText;
  BIND_OPTIONAL_VIEW("PowerText") Ref<Text> _adPowerText;
  // The coin popup's; the energy popup has none of these.
  BIND_OPTIONAL_VIEW("CoinCountText") Ref<Text> _coinCountText;
  BIND_OPTIONAL_VIEW("CoinText") Ref<Text> _adCoinText;
  RoutineHandle _hideEffect;
};

// The day's ads for energy are the energy popup's own; the coin ads of the day are counted with the store's, against
// this popup's own limit.
class AdRewardPopMediator : public Mediator<AdRewardPopView> {
  void OnRegister() override;
  int AdsLeft() const;
  void RequestUi();
  void AdReward();
  void AfterAdReward();

  Inject<IConfigModel> configModel;
  Inject<IUsrDataModel> usrData;
  Inject<IPowerModel> powerModel;
  Inject<IDataModel> dataModel;
  Inject<IAdModel> adModel;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<UsrGetCoinReportSignal> coinReport;
  Inject<PlayAdSignal> playAd;
};

Node PowerPopTemplate();
Node CoinPopTemplate();

}  // namespace marvolune
