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
  // Found by their places, since their names repeat.
  Ref<Object> _onFace, _offFace, _breathEffect_1, _breathEffect_2, _adGetSCRedPoint, _grayButton, _updateTimeText;
  Ref<Text> _cutStingBtnNumText, _onOffText, _storeCutStingNumText, _runTimeCutStingNumText, _adTimesText;
};

Node PropStoreTemplate();
// The coin box, the counter of the run, the tips and the first gift.
Node CoinAreaTemplate();
Node PropCounterTemplate();
Node PropTipsTemplate();
Node FirstGetPropTemplate();

}  // namespace marvolune
