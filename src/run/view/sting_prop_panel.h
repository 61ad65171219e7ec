#pragma once

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "engine/inject/inject.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace marvolune {

class GameView;
class IConfigModel;
class IDataModel;
class IUsrDataModel;
struct PlayGetStingCrushFXSignal;

// Sting props, which let the runner cut a sting: the store on the ready screen, its coin box, the tips and the first
// gift of props, and the counter of the run. The player may switch off their automatic use.
class StingPropPanel : public binder::ObjectParts {
 public:
  explicit StingPropPanel(GameView& view);
  BINDER_INJECT void BindParts() override;

  void SetItemNums(int num);
  void UpdateUsingButton();
  void SwitchActive(bool off);
  void SetStateNums(int num);
  void SetUseState(bool off);
  void ShowCounter(bool active);
  void SetAdsGetActive(int times);
  // The coin balance, and the price of one more prop for coins today.
  void SetCoinAreaNums(int coin);
  void NotPassedGuide();
  void FirstTips();
  void OpenFirstGetProp(int num);
  void LoopBreath(bool active);
  void PlayBreath(bool active);

 private:
  ON_CLICK("CutStingStoreBtn") void OpenStore();
  ON_CLICK("BackRowBtn") void CloseStore();
  ON_CLICK("CutStingAdGetBtn") void WatchAd();
  ON_CLICK("CutStingCoinGetBtn") void BuyWithCoins();
  ON_CLICK("CutSting") void FlipAutomaticUse();
  ON_CLICK("TipsOpen") void OpenTips();
  ON_CLICK("TipsClose") void CloseTips();
  ON_CLICK("ReceiveButton") void Receive();
  ON_CLICK("CoinAreaBtnInGame") void OpenCoinPop();
  void GetPropsAnim();

  GameView& _view;
  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<IUsrDataModel> usrData;
  Inject<PlayGetStingCrushFXSignal> crushFx;  // the runner's glow

  BIND_VIEW("CutStingStoreBtn") Ref<Object> _storeButton;
  BIND_VIEW("CutStingStore") Ref<Object> _cutStingStore;
  BIND_VIEW("CutSting") Ref<Object> _storeItem;
  BIND_VIEW("CutStingAdGetBtn") Ref<Button> _cutStingAdsGetBtn;
  BIND_VIEW("CutStingCoinGetBtn") Ref<Button> _cutStingCoinGetBtn;
  BIND_VIEW("CoinPriceText") Ref<Text> _coinPriceText;
  BIND_VIEW("Tips") Ref<Object> _tipsObj;
  BIND_VIEW("FirstGetProp") Ref<Object> _firstGetProp;
  BIND_VIEW("CutStingState") Ref<Object> _cutStingState;
  BIND_VIEW("CoinAreaBtnInGame/CoinText") Ref<Text> _coinAreaText;
  BIND_VIEW("FirstGetProp/PropText") Ref<Text> _firstPropText;
  BIND_VIEW("Tips/Panel/Title") Ref<Object> _tipsTitle;
  BIND_VIEW("Tips/Panel/TipsImage") Ref<Object> _tipsImage;
  // Scoped, since their names repeat from one part to the next.
  BIND_VIEW("CutStingStoreBtn/On") Ref<Object> _onFace;
  BIND_VIEW("CutStingStoreBtn/Off") Ref<Object> _offFace;
  BIND_VIEW("CutStingStoreBtn/On/Text") Ref<Text> _cutStingBtnNumText;
  BIND_VIEW("CutStingStoreBtn/On/BreathEffect") Ref<Object> _breathEffect_2;
  BIND_VIEW("CutStingStoreBtn/On/TurnOff") Ref<Object> _buttonTurnOff;
  BIND_VIEW("CutStingStoreBtn/OnOffText") Ref<Text> _onOffText;
  BIND_VIEW("CutSting/BreathEffect") Ref<Object> _breathEffect_1;
  BIND_VIEW("CutSting/Text") Ref<Text> _storeCutStingNumText;
  BIND_VIEW("CutSting/TurnOn") Ref<Object> _itemTurnOn;
  BIND_VIEW("CutSting/TurnOff") Ref<Object> _itemTurnOff;
  BIND_VIEW("CutStingAdGetBtn/RedPoint") Ref<Object> _adGetSCRedPoint;
  BIND_VIEW("CutStingAdGetBtn/RedPoint/Text") Ref<Text> _adTimesText;
  BIND_VIEW("CutStingAdGetBtn/GrayButton") Ref<Object> _grayButton;
  BIND_VIEW("CutStingStore/GetArea/Time") Ref<Object> _updateTimeText;
  BIND_VIEW("CutStingState/CutStingOn") Ref<Object> _counterOn;
  BIND_VIEW("CutStingState/CutStingOff") Ref<Object> _counterOff;
  BIND_VIEW("CutStingState/CutStingOn/Text") Ref<Text> _runTimeCutStingNumText;
};

Node PropStoreTemplate();
// The coin box, the counter of the run, the tips and the first gift.
Node CoinAreaTemplate();
Node PropCounterTemplate();
Node PropTipsTemplate();
Node FirstGetPropTemplate();

}  // namespace marvolune
