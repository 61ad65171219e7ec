#pragma once

#include <map>

#include "binder/runtime/binder.h"
#include "catalogue/records/music_style.h"
#include "catalogue/views/song_box/song_box_paths.h"
#include "catalogue/views/song_box/song_box_show_panel.h"
#include "engine/core/routine.h"
#include "engine/scene/node.h"
#include "popups/framework/extra_data.h"
#include "popups/framework/pop_view.h"
#include "store/store_model.h"

namespace engine {
class Button;
}  // namespace engine

namespace marvolune {

class HeadUI;
class NoEnoughDiamondUI;
class IConfigModel;
class SongBoxItem;
class SongBoxPopMediator;
class IUsrDataModel;
struct PopSignal;
struct UsrCoinUpdateSignal;
struct UsrDiamondUpdateSignal;

// The song box: a card for each style's box, the free box that an ad opens, and the balances above them. A card opens
// its box's detail, from which a song is drawn.
class SongBoxPopView : public PopView {
 public:
  BINDER_INJECT void Init() override;
  void Close() override;
  void ReFreshUI();

  BIND_VIEW("HeadPanel") Ref<HeadUI> headPanel;
  BIND_VIEW("ShowPanel") Ref<SongBoxShowPanel> showPanel;
  SongBoxPopMediator* mediator = nullptr;

 private:
  void PostShow() override;
  void CheckOpenPanel();
  void CheckAdbtn();
  void OnPowerBtn();
  // The balances lead to the store's section of their currency.
  void OnCoinBtn();
  void OnDiamondBtn();
  void JumpToStore(Ref<Canvas> canvas, OpenStoreFor section);
  void InitMusicCells();

  BIND_VIEW("Boxes") Ref<Object> contentTF;
  BIND_VIEW("CloseBtn") Ref<Button> closeBtn;
  BIND_VIEW("AdBtn") Ref<Button> adBtn;
  BIND_VIEW("DisableAdBtn") Ref<Button> disableAdBtn;
  // The popup's own discs: they show the free box's songs while the store reviews the game.
  BIND_VIEW("AdDiscs") Ref<Object> musicCells;
  BIND_VIEW("P2") Ref<NoEnoughDiamondUI> noDiamond;

  std::map<MusicStyle, Ref<SongBoxItem>> songBoxItemDic;
  bool isInited = false, ishasShow = false;
};

class SongBoxPopMediator : public Mediator<SongBoxPopView> {
 public:
  void OnAdBtn();
  // The ad box's draw, after its ad has paid.
  void OnAdBuy();
  // Opens the draw of the box whose detail is shown.
  void ShowRewardPop();
  void JumpToStore();

  Inject<IStoreModel> storeModel;
  Inject<IConfigModel> configModel;
  Inject<IUsrDataModel> usrDataModel;
  using Mediator::view;

 private:
  void OnRegister() override;

  Inject<PopSignal> popSignal;
  Inject<UsrCoinUpdateSignal> coinUpdate;
  Inject<UsrDiamondUpdateSignal> diamondUpdate;
};

Node SongBoxPopTemplate();

}  // namespace marvolune
