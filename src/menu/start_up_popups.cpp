/*
 * Decides which popup opens by itself when the menu comes up, and brings up later ones for gifts,
 * notices, paid goods and old season rewards. CheckPop tries its candidates in a fixed order and
 * stops at the first that applies. The other paths start from signals or from calls by the menu,
 * and keep their own marks, in the save, the run model, the preferences or this object, so that an
 * offer is not repeated. Start has to run before them, as it stores the view whose canvases the
 * popups open on.
 */
#include "menu/start_up_popups.h"

#include "app/state/bp_model.h"
#include "app/state/data_model.h"
#include "app/state/gift_model.h"
#include "app/state/run_model.h"
#include "app/state/settings.h"
#include "app/util/player_prefs.h"
#include "data/config/config_model.h"
#include "data/config/notice_config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/config/prefs_keys.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "menu/menu_signals.h"
#include "menu/tabs/list_page_signals.h"
#include "menu/view/menu_view.h"
#include "platform/analytics/rating_prompt.h"
#include "popups/framework/extra_data.h"
#include "popups/framework/pop_model.h"
#include "popups/framework/pop_signals.h"
#include "popups/red_dots/red_dot_model.h"
#include "services/analytics/analytics_helper.h"
#include "services/purchases/arrived_goods.h"
#include "services/purchases/iap_model.h"
#include "services/purchases/product_config.h"
#include "story/story_model.h"

namespace marvolune {
namespace {

constexpr double kRateMarkSeconds = 1;

}  // namespace

void StartUpPopups::Start(Ref<MenuView> view) {
  // Stored before the listeners are added, since their handlers open popups on its canvases.
  _view = std::move(view);
  Listen(*finishGiftInit, &StartUpPopups::UpdateTime);
  Listen(*reCheckGiftInMenu, &StartUpPopups::UpdateTime);
  Listen(*goodsArrived, &StartUpPopups::ShowArrivedGoods);
  Listen(*popClosed, &StartUpPopups::RevealArrivedGoods);
}

// The order of the tests is the order of priority, and each popup returns at once so that a second
// cannot open over it.
void StartUpPopups::CheckPop() {
  IUsrDataModel& save = *usrDataModel;
  IRunModel& run = *runModel;
  if (save.DeepLinkOpenRolling) {
    // Cleared before opening: the request is good for one popup, and the next call must fall
    // through to the later tests.
    save.DeepLinkOpenRolling = false;
    popSignal->Open(PrefabsPaths::RollingMachinePop, _view->MenuTopCanvas, PopCaching::DontCache);
    AnalyticsHelper::ReportSlotmachineShow("christmas");
    return;
  }
  if (run.toPop == ToPop::SongBox) {
    run.toPop = ToPop::Null;
    popSignal->Open(PrefabsPaths::SongBoxPop, _view->MenuTopCanvas, PopCaching::DontCache);
    songBoxPopOpen->Dispatch();
    return;
  }
  auto* rating = Engine::Current().host.Find<platform::RatingPrompt>();
  if (rating && rating->IsDue() && !save.IsShownRate) {
    rating->Show();
    CallAfter(kRateMarkSeconds, [this] { usrDataModel->IsShownRate = true; });
    return;
  }
  if (OwesNoAdUpgrade()) return PopNoAdUpgrade();
  // IsCanShowVipPop stands first on purpose of effect: it also clears the stored mark while the
  // VIP button is off, and that happens even when PlayLevelTime is 0 or 1.
  if (IsCanShowVipPop() && run.PlayLevelTime > 1) return PopVipPop();
  if (run.PlayLevelTime <= 1) return;
  // The page that the player asked for from a run's results, the pass's, comes first: the sale that would open by
  // itself waits until the player has closed it.
  if (run.MenuBackToListPage == ListPage::BattlePass) return PopBeginnerPackAfterPage();
  PopBeginnerPack();
}

void StartUpPopups::PopBeginnerPackAfterPage() {
  // A second call while the sale waits must not add a second listener.
  if (_saleWaits) return;
  _saleWaits = true;
  Listen(*listPageSwitched, [this](ListPage page) {
    if (page != ListPage::MainMenu || !_saleWaits) return;
    // The listener stays after it has fired, so the flag is what stops later returns to the main
    // menu from opening the sale again. A switch to Story leaves it waiting; a switch to MainMenu
    // opens it.
    _saleWaits = false;
    PopBeginnerPack();
  });
}

bool StartUpPopups::OwesNoAdUpgrade() { return usrDataModel->IsNoAd && !dataModel->IsNoAllAD(); }

// The popup upgrades the older right to all ads as it opens, and shows it bought.
void StartUpPopups::PopNoAdUpgrade() {
  // The callback holds its own reference to the view and tests it when it runs, so it does not
  // lean on this object still being there.
  const Ref<MenuView> view = _view;
  Action refreshList = [view] {
    if (view) view->RefreshList();
  };
  popSignal->Open(PrefabsPaths::NoAdPop, _view->MenuPrepareCanvas, std::move(refreshList), PopCaching::DontCache);
}

bool StartUpPopups::IsCanShowVipPop() {
  if (configModel->IsShowVipBtn && !PlatformSetting::IsHideAndriod()) {
    const bool vip = iapModel->IsVip();
    return !vip && !PlayerPrefsTool::CheckIntKeyBool(PlayerPrefsKey::IsHasPopVip);
  }
  // With the button off, the mark is wiped, so the popup can come up once more when the button
  // returns.
  PlayerPrefsTool::SetIntKeyBool(PlayerPrefsKey::IsHasPopVip, false);
  return false;
}

void StartUpPopups::PopVipPop() {
  // From here on IsCanShowVipPop answers false, until the mark is wiped again.
  PlayerPrefsTool::SetIntKeyBool(PlayerPrefsKey::IsHasPopVip, true);
  AnalyticsHelper::ReportVipShow(usrDataModel->usrIapSubscription.contains(ProductConfig::Vip));
  popSignal->Open(PrefabsPaths::VipPop, _view->MenuPrepareCanvas,
                  VipExtraDataModel{.VipPopType = VipExtraDataModel::VipPopTypes::VipTitle,
                                    .InterAdType = VipExtraDataModel::InterAdTypes::None,
                                    .VipShowPositon = VipExtraDataModel::VipShowPositons::ColdStart},
                  PopCaching::DontCache);
}

// At most once in a launch, and no more often in a day than the configuration allows.
void StartUpPopups::PopBeginnerPack() {
  IRunModel& run = *runModel;
  IUsrDataModel& save = *usrDataModel;
  if (run.IsReStart || !dataModel->IsBeginnerPackEnable() ||
      save.CurBeginnerPopTimes >= configModel->MaxBeginnerPopTimes)
    return;
  // With a maximum of 2, counts 0 and 1 let the popup open and count 2 stops it.
  ++save.CurBeginnerPopTimes;
  popSignal->Open(PrefabsPaths::BeginnerPackPop, _view->MenuPrepareCanvas, PopCaching::DontCache);
  run.IsReStart = true;
}

void StartUpPopups::UpdateTime() {
  IUsrDataModel& save = *usrDataModel;
  // A raised version renews the offer: 3 in the save and 4 in the configuration store 4 and clear
  // the shown mark. An equal or lower configured version changes nothing.
  if (save.ShowGiftPower < configModel->ShowGiftPower) {
    save.ShowGiftPower = configModel->ShowGiftPower;
    save.HasShowNewGift = false;
  }
  // An offer whose popup has not been made is kept for a later visit rather than used up unseen, and so is one that
  // would cover the beginner's guide.
  if (!save.HasShowNewGift && save.PassBeginnerGuide && ShowBuyGiftPop()) {
    save.HasShowNewGift = true;
    syncUsrData->Dispatch();
  }
  if (giftModel->Gifts.empty()) return;
  // Asked for whether or not the popup opened above, as long as there are gifts.
  redDotModel->Request(RedDotConfig::CoinPack);
}

bool StartUpPopups::ShowBuyGiftPop() {
  if (giftModel->Gifts.empty()) return false;
  const int featured = giftModel->FindMaxGifts();
  // An index outside the list, such as -1, counts as no offer, so UpdateTime keeps the offer for
  // later.
  if (featured < 0 || featured >= static_cast<int>(giftModel->Gifts.size())) return false;
  const GiftPtr& gift = giftModel->Gifts[featured];
  // The offer's theme is the configuration's: one outside GiftPaths::Themes has no popup.
  if (!gift || !GiftPaths::HasArt(gift->theme)) return false;
  giftModel->OpenGiftPop(gift, false, _view->MenuPrepareCanvas);
  return true;
}

void StartUpPopups::CheckNoticePop() {
  if (hasPopNotice || usrDataModel->SessionCount == 1) return;
  if (!noticeConfigModel->CurPageHadPop(dataModel->CurPage)) return;
  // Set after the tests, so a call on a page without a notice does not use up the visit's one
  // showing.
  hasPopNotice = true;
  popSignal->Open(PrefabsPaths::NoticePop, _view->MenuPrepareCanvas, PopCaching::DontCache);
}

void StartUpPopups::ShowArrivedGoods() {
  // Goods can arrive with no popup open, and then no closing would come to reveal them; the view's
  // present count stands in for the signal's.
  if (_view) RevealArrivedGoods(_view->popupsOpen);
}

// One popup at a time: the closing of each calls again, until nothing waits.
void StartUpPopups::RevealArrivedGoods(int popupsOpen) {
  // Leaving here takes nothing out of arrivedGoods, so the goods are still there for the next
  // call.
  if (!_view || popupsOpen > 0 || !usrDataModel->PassBeginnerGuide) return;
  if (!arrivedGoods->Waiting()) return;
  // VIP goes first and returns; any rewards stay behind until a later call, such as the one from
  // that popup's closing.
  if (arrivedGoods->TakeVip()) {
    return popSignal->Open(PrefabsPaths::IapSuccessPop, _view->MenuPrepareCanvas,
                           VipExtraDataModel{.VipPopType = VipExtraDataModel::VipPopTypes::VipTitle,
                                             .InterAdType = VipExtraDataModel::InterAdTypes::None,
                                             .VipShowPositon = VipExtraDataModel::VipShowPositons::ColdStart});
  }
  const RewardQueue shown = arrivedGoods->TakeRewards();
  if (!shown.empty()) dataModel->PopRewardPop(shown, _view->MenuPrepareCanvas);
}

void StartUpPopups::CheckSeasonRewardResume() {
  if (usrDataModel->TodayLaunchCount > 1) CheckRemoteData();
}

StartUpPopups::PassRewards StartUpPopups::UnclaimedRewards(const UsrData& save, const IBpModel& battlePass) {
  PassRewards rewards;
  for (const auto& [id, season] : save.UsrSeasonDataDic) {
    if (!season || !season->loged) continue;
    // The walk ends at the running season, so the result depends on the dictionary's order:
    // seasons stored after it are not looked at. With no season active, the walk goes through to
    // the end.
    if (battlePass.SeasonActive() && id == battlePass.CurSeason.id) break;
    const Season* const* known = battlePass.SeasonsDic.Find(id);
    if (!known || !*known) continue;  // a season the configuration no longer has
    const BattlePass* const* pass = battlePass.BattlePassesDic.Find(CombineId((*known)->id, (*known)->bpId, 0, 0));
    if (!pass || !*pass) continue;
    const std::vector<PassEntity>& levels = (*pass)->passEntities;
    // The reached level itself counts: level 2 covers indexes 0, 1 and 2, or fewer if the pass is
    // shorter.
    for (int index = 0; index < static_cast<int>(levels.size()) && index <= season->level; ++index) {
      const std::vector<PassRewardEntity>& rows = levels[index].passRewardEntities;
      // Both rows are indexed below, so a level with fewer than two is skipped whole.
      if (rows.size() <= 1) continue;
      for (const size_t row : {IBpModel::kPaidRow, IBpModel::kFreeRow}) {
        const bool paid = row == IBpModel::kPaidRow;
        // The paid row needs a purchased pass; the free row of the same level is still offered
        // without one.
        if (paid && !season->bpPurchased) continue;
        if (battlePass.PassRewardRecved(rows[row].combinedId)) continue;
        // This is the address of a row in the configuration, not a copy, so those tables must stay
        // in place while the list is in use.
        rewards.emplace_back(paid, &rows[row]);
      }
    }
  }
  return rewards;
}

void StartUpPopups::CheckRemoteData() {
  Log("qwv  CheckRemoteData");
  // Kept in a member because the popup gets its address and may read it after this method has
  // returned.
  PassRewardList = UnclaimedRewards(*usrDataModel, *bpModel);
  if (!PassRewardList.empty()) {
    popSignal->Open(PrefabsPaths::BpReceiveRewardPop, _view->MenuTopCanvas, &PassRewardList, PopCaching::DontCache);
  }
  // The story and pass refreshes below run even when no reward is owed.
  storyModel->RemoteData();
  reLoadBpPanel->Dispatch();
  for (const auto& [key, story] : usrDataModel->UsrStoryDataDictionary) refreshStory->Dispatch(key);
}

}  // namespace marvolune
