#pragma once

#include "binder/runtime/binder.h"
#include "catalogue/records/music_style.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "popups/framework/pop_view.h"
#include "services/purchases/checkout.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace marvolune {

class IConfigModel;
class IDataModel;
class ILevelConfigModel;
class IStoreModel;
class IUsrDataModel;
class IIAPModel;
class IRunModel;
class NoEnoughDiamondUI;
class SongBoxRewardPopMediator;
struct PausePreviewAudioSignal;
struct PopSignal;
struct UsrDiamondUpdateSignal;

// Draws a song from a box, grants it, and reveals it: the chest opens, then the song and what the box still holds.
class SongBoxRewardPopView : public PopView {
 public:
  BINDER_INJECT void Init() override;
  void Close() override;
  void UpdateDiamond();

  void HideNoDiamond();

  // The drawn song; -1 until a draw.
  int getLevel = -1;
  SongBoxRewardPopMediator* mediator = nullptr;
  BIND_VIEW("P2") Ref<NoEnoughDiamondUI> p2;
  MusicStyle style = MusicStyle::Null;

  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<ILevelConfigModel> levelConfigModel;
  Inject<IRunModel> runModel;
  Inject<IStoreModel> storeModel;
  Inject<IUsrDataModel> usrDataModel;

 private:
  void PostShow() override;
  void SetData();
  void OnTakeSongBox(MusicStyle musicStyle);
  void OnAdTakeSongBox();
  void CostAndReward();
  void OpenLevelUI(int level, MusicStyle boxStyle);
  void ReFreshUI();
  void ShowUIAnim();
  void HideUIAnim();
  void SetBoxSprite(const std::shared_ptr<Sprite>& sprite, int level);
  void OnAganBtn();
  void ShowNoDiamond();
  void OnJumpToStoreYesBtn();
  // The balance leads to the store's diamonds, in place of the reveal.
  void OnDiamondBtn();
  void OnCloseBtn();
  void OnSkip();
  void OnNext();
  void SetMove();

  BIND_VIEW("DisplayImg") Ref<Image> disPlayImg;
  BIND_VIEW("CDUIEffect") Ref<Object> CDUIEffect;
  BIND_VIEW("P1") Ref<Object> p1;
  BIND_VIEW("SongList") Ref<Object> contentTF;
  BIND_VIEW("SongScroll") Ref<ScrollView> songScroll;
  BIND_VIEW("NextBtn") Ref<Button> nextBtn;
  BIND_VIEW("DiamondBtn") Ref<Button> diamondBtn;
  BIND_VIEW("DiamondText") Ref<Text> diamondText;
  BIND_VIEW("TakeAllSongText") Ref<Object> takeAllSongText;
  BIND_VIEW("SkipBtn") Ref<Button> skipBtn;
  BIND_VIEW("CloseBtn") Ref<Button> closeBtn;
  BIND_VIEW("AganBtn") Ref<Button> aganBtn;
  BIND_VIEW("AganPriceText") Ref<Text> aganPriceText;
  BIND_VIEW("SongNameText") Ref<Text> songNameText;
  BIND_VIEW("SingerNameText") Ref<Text> singerNameText;
  BIND_VIEW("ListTitleText") Ref<Text> listTitleText;
  BIND_VIEW("DownObj") Ref<Object> DownObj;
  bool isInited = false, ishasShow = false;
};

class SongBoxRewardPopMediator : public Mediator<SongBoxRewardPopView> {
 public:
  // Buys the 300-diamond pack on the spot. Each payment is granted once, here or by the next screen that sells.
  void BuyDiamond();
  std::string PackPrice() const;

 private:
  void OnRegister() override;
  bool Grant(const PaidOrder& order);
  void LoadingTimeOut();

  Inject<IDataModel> dataModel;
  Inject<IIAPModel> iapModel;
  Inject<IStoreModel> storeModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<UsrDiamondUpdateSignal> diamondUpdate;
  Checkout _checkout{*this};
  RoutineHandle _timeOut;
};

Node SongBoxRewardPopTemplate();

}  // namespace marvolune
