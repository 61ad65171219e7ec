#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/config/prefabs_paths.h"
#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"
#include "popups/framework/pop_path.h"

namespace engine {
class Canvas;
}

namespace marvolune {

class IBpModel;
class IConfigModel;
class IDataModel;
class IGiftModel;
class IIAPModel;
class INoticeConfigModel;
class IRedDotModel;
class IRunModel;
class IStoryModel;
class IUsrDataModel;
struct ArrivedGoods;
struct GoodsArrivedSignal;
struct PassRewardEntity;
struct PopClosedSignal;
struct FinishGiftInitSignal;
struct ListPageSwitchedSignal;
struct ReCheckGiftInMenuSignal;
struct RefreshStorySignal;
struct SyncUsrDataSignal;
struct ReLoadBpPanelSignal;
struct UsrData;
class MenuView;
struct PopSignal;
struct SongBoxPopOpenSignal;

// The popups that may open by themselves as the menu comes up: of those that are due, only the first. One whose
// popup has not been made counts as not due, so that no offer is used up unseen.
class StartUpPopups : public Owner {
 public:
  // A reward of a battle-pass level, and whether it is of the paid row.
  using PassRewards = BpPassRewards;

  explicit StartUpPopups(Owner& parent) : Owner(parent) {}
  // Also listens for the gift offers: each change of them checks them again.
  void Start(Ref<MenuView> view);

  void CheckPop();
  // Offers the featured gift pack once for each raise of its configured version, and asks for the coin pack's badge.
  void UpdateTime();
  // The featured gift pack, on the prepare canvas; false if there is none or its popup has not been made.
  bool ShowBuyGiftPop();
  // The notice board, once in a menu visit, never in the first launch, when a notice waits for the page.
  void CheckNoticePop();
  bool IsCanShowVipPop();
  // Not on the first launch of a day, when a cloud save may still come.
  void CheckSeasonRewardResume();
  // Offers the rewards that the player reached in past seasons and never claimed.
  void CheckRemoteData();
  // What a payment gave out of sight, once the popups that came up with the menu have all closed, and never over the
  // beginner's guide: the VIP welcome, then the reward popup.
  void ShowArrivedGoods();
  // Those rewards, from the seasons the player entered, up to the season that runs now.
  static PassRewards UnclaimedRewards(const UsrData& save, const IBpModel& battlePass);

  PassRewards PassRewardList;  // the reward popup reads it
  bool hasPopNotice = false;

 private:
  void PopVipPop();
  // The player owns the older no-ads right and not yet the right to play without any ads.
  bool OwesNoAdUpgrade();
  void PopNoAdUpgrade();
  void PopBeginnerPack();
  void PopBeginnerPackAfterPage();
  void RevealArrivedGoods(int popupsOpen);

  Inject<IBpModel> bpModel;
  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<IGiftModel> giftModel;
  Inject<IIAPModel> iapModel;
  Inject<INoticeConfigModel> noticeConfigModel;
  Inject<IRedDotModel> redDotModel;
  Inject<IRunModel> runModel;
  Inject<IStoryModel> storyModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<ArrivedGoods> arrivedGoods;
  Inject<GoodsArrivedSignal> goodsArrived;
  Inject<PopClosedSignal> popClosed;
  Inject<PopSignal> popSignal;
  Inject<ReLoadBpPanelSignal> reLoadBpPanel;
  Inject<RefreshStorySignal> refreshStory;
  Inject<SongBoxPopOpenSignal> songBoxPopOpen;
  Inject<FinishGiftInitSignal> finishGiftInit;
  Inject<ListPageSwitchedSignal> listPageSwitched;
  Inject<ReCheckGiftInMenuSignal> reCheckGiftInMenu;
  Inject<SyncUsrDataSignal> syncUsrData;

  Ref<MenuView> _view;
  bool _saleWaits = false;  // the starter pack waits for the page that the player asked for
};

}  // namespace marvolune
