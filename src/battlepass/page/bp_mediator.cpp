#include "battlepass/page/bp_mediator.h"

#include "app/sound/audio_inject.h"
#include "app/state/bp_model.h"
#include "app/state/data_model.h"
#include "app/state/level_config_model.h"
#include "app/state/run_model.h"
#include "battlepass/page/bp_purchase_pop.h"
#include "battlepass/page/font_view.h"
#include "catalogue/item_signals.h"
#include "catalogue/play_signal.h"
#include "catalogue/preview/preview_signals.h"
#include "catalogue/records/level.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/loading/asset_loader.h"
#include "data/save/save_records.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "equipment/preview/load_mono.h"
#include "menu/language/language_string.h"
#include "menu/menu_signals.h"
#include "menu/tabs/list_page_signals.h"
#include "popups/framework/pop_model.h"
#include "services/ads/ad_signals.h"
#include "services/analytics/analytics_helper.h"
#include "services/purchases/iap_model.h"
#include "store/store_model.h"

namespace marvolune {
namespace {

constexpr const char* kExpSound = "Audio/sound/sfx_token_get.mp3";
constexpr const char* kLevelUpSound = "Audio/sound/sfx_bpupgrade.mp3";
constexpr const char* kExpReward = "bp_exp";

}  // namespace

void BpMediator::OnRegister() {
  _audioSource = object.Add<AudioSource>();
  _audioSource->kind = AudioKind::Sound;  // the player's sound volume
  _audioSource->playOnAwake = false;
  _audioSource->loop = false;

  Listen(view->PressBattlePassBtnSignal, [this](int) { PressBattlePassBtn(); });
  Listen(view->GetExpSignal, &BpMediator::AdGetExp);
  Listen(view->GetPassRewardSignal, &BpMediator::GetPassReward);
  Listen(view->PreviewPauseSignal, [this](int level) { pausePreview->Dispatch(level); });
  Listen(view->PreviewPlaySignal, [this](int level) { previewAudio->Dispatch(level); });
  Listen(view->PlayLevelSignal, [this](int level) { dynamicLevelPlay->Dispatch(level); });
  Listen(view->PlayLevelUpAudio, [this] {
    UnLockCell(Level());
    PlaySound(kLevelUpSound);
  });
  Listen(view->closeSignal, [this] {
    switchListPage->Dispatch(ListPage::MainMenu);
    SyncTitleToMenu();
  });
  Listen(view->popRewardSignal, [this](const RewardCellExtraDataModel& reward) {
    // The page lives in the menu alone, where this is the menu's prepare canvas, above the page and the bottom bar.
    popSignal->Open(PrefabsPaths::RewardCellPop, runModel->PopCanvas, reward, PopCaching::DontCache);
  });
  Listen(*purchaseSuccess, &BpMediator::PurchaseSuccess);
  Listen(*bpMenuMove, &BpMediator::BpMenuJumpToLevel);
  Listen(*usrDataMerged, &BpMediator::ReLoadBattlePassUi);
  Listen(*reloadBpPanel, &BpMediator::ReLoadBattlePassUi);
  // The rows, the head and the art are made as the page first shows; until then the page leaves the menu's frames
  // and its load slots to the menu.
  Listen(*listPageSwitched, [this](ListPage page) {
    if (page != ListPage::BattlePass) return;
    MakePage();
    view->ShowCovers();
  });

  SetProperty();
  // A season's first record is made as the menu comes up, so that the menu's first save holds it.
  Level();
  view->cellTaken = [this](int row) { return GetCellRepeatable(row); };
  view->ownsSong = [this](int level) { return dataModel->CheckOwnedLevel(level); };
  view->Init();
  Listen(*switchLang, [this](const std::string&) {
    if (_made) SwitchLanguageChangeSeasonAndTitleFont();
  });
  StartRoutine(ShowOnTheMenu());
}

// The menu's button, its badge and the way back from a run come from the records, whether or not the page was made.
// The menu hears them from its next frame on, once it has made the page.
Routine BpMediator::ShowOnTheMenu() {
  co_await NextFrame();
  if (!_made) CountFromRecords();
  RouteTheReturn();
}

void BpMediator::SwitchLanguageChangeSeasonAndTitleFont() {
  const Font face = view->headPanel->Get<FontView>()->GetLangFont(usrDataModel->SetLang());
  view->SwitchLanguageChangeSeasonAndTitleFont(face);
  view->SetSeason(_curSeason.title, _curSeason.subTitle);
}

void BpMediator::SetProperty() {
  _curSeason = bpModel->LastActiveSeason();
  _purchased = _curSeason.id > 0 && bpModel->BattlePassPurchased(_curSeason.id);
  view->purchased = _purchased;
  view->seasonActive = bpModel->SeasonActive();
  view->seasonTitle = bpModel->CurSeason.title;
  const BattlePass* pass = bpModel->GetBattlePass(_curSeason);
  _passEntities = pass ? pass->passEntities : std::vector<PassEntity>{};
}

int BpMediator::Level() { return _curSeason.id > 0 ? bpModel->SeasonData(_curSeason.id)->level : 0; }

int BpMediator::AdTimesLeft() const { return configModel->AdGetBpExpTimes - usrDataModel->DailyAdGetBpExpTimes; }

// The whole page at once, as it first shows, so that it comes in with its rows in place.
void BpMediator::MakePage() {
  if (_made) return;
  _made = true;
  SetProperty();
  view->SetBackHead(_curSeason.id);
  const int64_t end = _curSeason.rangeTime.size() > 1 ? _curSeason.rangeTime[1] : 0;
  const int curLevel = Level();
  const IBpModel::ExpData exp = bpModel->GetExpData(_curSeason.id);
  view->SetSeason(_curSeason.title, _curSeason.subTitle, curLevel, static_cast<float>(exp.curExp), exp.nxtLevelExp,
                  end);
  SwitchLanguageChangeSeasonAndTitleFont();
  for (int row = 0; row < LevelCount(); ++row) {
    const float fill = page_rules::RowFill(row, curLevel, exp.nxtLevel, exp.curExp, exp.nxtLevelExp);
    view->SetContentCell();
    const std::vector<PassRewardEntity>& rewards = _passEntities[row].passRewardEntities;
    for (size_t side = IBpModel::kPaidRow; side <= IBpModel::kFreeRow && side < rewards.size(); ++side) {
      SetCell(row, rewards[side]);
    }
    view->SetMidBar(row, fill, false);
    view->SetCellBackground(row);
  }
  view->SetNullContentCell();
  FinishPage();
}

// A reward the page can't show, a song or a weapon that the game lacks, leaves its side of the row empty.
void BpMediator::SetCell(int row, const PassRewardEntity& reward) {
  const bool paid = reward.consume;
  switch (reward.passRewardType) {
    case PassRewardType::Level: {
      const std::optional<int> id = ParseInt(reward.value);
      const LevelPtr song = id ? levelConfigModel->Find(*id) : nullptr;
      if (!song) return LogError("qwv the pass's song {} is not in the catalogue", reward.value);
      return view->SetLevelCell(row, paid, reward.combinedId, *song);
    }
    case PassRewardType::Coin:
    case PassRewardType::ScProp:
      if (const std::optional<int> amount = ParseInt(reward.value)) {
        view->SetItemCell(row, paid, reward.combinedId, reward.passRewardType, *amount);
      }
      return;
    case PassRewardType::Weapon: {
      const auto* weapon = storeModel->WeaponDic.Find(reward.value);
      const Ref<LoadMono> previews = LoadMono::Instance();
      if (!weapon) return LogError("qwv the pass's weapon {} has no preview", reward.value);
      // Drawn only while the pass's page shows the cell.
      const Ref<Object> picture = view->SetWeaponCell(row, paid, reward.combinedId, reward.value, (*weapon)->name,
                                                      previews->GetForPicture(**weapon)->Item3());
      return previews->DrawFor((*weapon)->id, picture);
    }
    default: return;  // an empty cell, or one the page doesn't show
  }
}

void BpMediator::FinishPage() {
  const int curLevel = Level();
  if (bpModel->SeasonActive()) {
    UnLockCell(curLevel);
    view->SetGetExpBtn(AdTimesLeft(), AtLastLevel());
  }
  view->ShowCellsBackground(curLevel);
  view->SetCellSeparateLine(curLevel, true);
  view->SetMidBarOnTheTop();
  view->LoadCellComplete();
  SeasonEnded();
  view->BpPurchaseEnable(_purchased);
  SyncTitleToMenu();
}

// What the page would count and send as it finishes, without it.
void BpMediator::CountFromRecords() {
  const int curLevel = Level();
  if (bpModel->SeasonActive()) TakeOwnedRewards(curLevel);
  if (curLevel == 0 && !bpModel->SeasonActive() && !_purchased) SetCanGetNum(0);
  SyncTitleToMenu();
}

void BpMediator::RouteTheReturn() {
  // The page's end routes every return to the menu, the pass's own and the story's too.
  const page_rules::Route route =
      page_rules::ReturnRoute(runModel->MenuBackToListPage, runModel->MenuAutoScrollToBattlePassIdx);
  runModel->MenuBackToListPage = ListPage::MainMenu;
  if (route.jumpTo) {
    bpMenuMove->Dispatch(*route.jumpTo);
  } else {
    switchListPage->Dispatch(route.page);
  }
}

bool BpMediator::Taken(const PassRewardEntity& reward) {
  if (page_rules::GrantedById(reward.passRewardType)) return dataModel->CheckOwned(reward.passRewardType, reward.value);
  return bpModel->PassRewardRecved(reward.combinedId);
}

void BpMediator::UnLockCell(int curLevel) {
  const IBpModel::ExpData exp = bpModel->GetExpData(_curSeason.id);
  TakeOwnedRewards(curLevel);
  bool paidTaken = false, freeTaken = false;
  for (int row = 0; row <= curLevel && row < LevelCount(); ++row) {
    const std::vector<PassRewardEntity>& rewards = _passEntities[row].passRewardEntities;
    for (size_t side = IBpModel::kPaidRow; side <= IBpModel::kFreeRow && side < rewards.size(); ++side) {
      const PassRewardEntity& reward = rewards[side];
      if (reward.passRewardType == PassRewardType::Null) continue;
      (side == IBpModel::kPaidRow ? paidTaken : freeTaken) = Taken(reward);
    }
    view->SetMidBar(row, 1, false);
    view->UnLockListCell(row, paidTaken, freeTaken);
  }
  view->SetCurLevel(curLevel, exp.nxtLevel, exp.curExp, exp.nxtLevelExp);
  if (exp.nxtLevel == curLevel) view->MaxLevel(curLevel);
}

// An item owned from elsewhere counts as claimed, and one not owned may be claimed again: the records of the rows
// reached say so, and the count of what can be claimed and the bar's fill go to the menu.
void BpMediator::TakeOwnedRewards(int curLevel) {
  for (int row = 0; row <= curLevel && row < LevelCount(); ++row) {
    const std::vector<PassRewardEntity>& rewards = _passEntities[row].passRewardEntities;
    for (size_t side = IBpModel::kPaidRow; side <= IBpModel::kFreeRow && side < rewards.size(); ++side) {
      if (page_rules::GrantedById(rewards[side].passRewardType)) {
        bpModel->SetRewardState(rewards[side].combinedId, Taken(rewards[side]));
      }
    }
  }
  SetCanGetNum(page_rules::ClaimableCount(_passEntities, Level(), _purchased, [this](const PassRewardEntity& reward) {
    return bpModel->PassRewardRecved(reward.combinedId);
  }));
  SendFill();
}

// The fill of the level worked toward, as the page shows it.
void BpMediator::SendFill() {
  const IBpModel::ExpData exp = bpModel->GetExpData(_curSeason.id);
  const bool last = exp.nxtLevel == Level();
  const float fill = last || exp.nxtLevelExp <= 0 ? 1 : static_cast<float>(exp.curExp) / exp.nxtLevelExp;
  fillChanged->Dispatch(fill);
}

std::pair<bool, bool> BpMediator::GetCellRepeatable(int row) {
  std::pair<bool, bool> taken{false, false};
  if (row < 0 || row >= LevelCount()) return taken;
  const std::vector<PassRewardEntity>& rewards = _passEntities[row].passRewardEntities;
  for (size_t side = IBpModel::kPaidRow; side <= IBpModel::kFreeRow && side < rewards.size(); ++side) {
    if (rewards[side].passRewardType == PassRewardType::Null) continue;
    const bool done = bpModel->PassRewardRecved(rewards[side].combinedId) ||
                      (page_rules::GrantedById(rewards[side].passRewardType) &&
                       dataModel->CheckOwned(rewards[side].passRewardType, rewards[side].value));
    (side == IBpModel::kPaidRow ? taken.first : taken.second) = done;
  }
  return taken;
}

void BpMediator::SetCanGetNum(int count) {
  _canGetNum = std::max(0, count);
  redPointChanged->Dispatch(_canGetNum);
}

void BpMediator::SeasonEnded() {
  const int usrLevel = Level();
  if (usrLevel != 0 || bpModel->SeasonActive() || _purchased) {
    view->FindCellToScale();
  } else {
    SetCanGetNum(0);
  }
  view->SeasonDisable(usrLevel, _purchased);
}

void BpMediator::ReLoadBattlePassUi() {
  if (!_made) {
    SetProperty();
    return CountFromRecords();
  }
  const int curLevel = Level();
  SetProperty();
  UnLockCell(curLevel);
  view->BpPurchaseEnable(_purchased);
  view->FindCellToScale();
  SyncTitleToMenu();
}

// The button shows what the page's head shows, from the records.
void BpMediator::SyncTitleToMenu() {
  const bool show = bpModel->SeasonActive() && usrDataModel->GamesCount > 1;
  const IBpModel::ExpData exp = bpModel->GetExpData(_curSeason.id);
  const page_rules::Bar bar = page_rules::BarOf(Level(), exp.nxtLevel, exp.curExp, exp.nxtLevelExp);
  titleChanged->Dispatch({.show = show,
                          .fill = bar.fill,
                          .expText = bar.exp,
                          .levelText = page_rules::MenuLevelLabel(bar.level, bar.fill),
                          .seasonTerm = _curSeason.title});
}

// The player's doings.

void BpMediator::GetPassReward(const std::string& combinedId) {
  SetCanGetNum(_canGetNum - 1);
  bpModel->RecvPassReward(combinedId);
  if (_canGetNum == 0 && !AtLastLevel()) SendFill();
  SyncTitleToMenu();
}

void BpMediator::AdGetExp() {
  if (usrDataModel->DailyAdGetBpExpTimes >= configModel->AdGetBpExpTimes || !bpModel->SeasonActive()) return;
  PlayRewardedAd(kExpReward, CanvasAbove(object),
                 {.PlacementId = "exp", .RewardDidGivenCallback = Bind([this] {
                                          ++usrDataModel->DailyAdGetBpExpTimes;
                                          GetExp();
                                          view->SetGetExpBtn(AdTimesLeft(), AtLastLevel());
                                          AnalyticsHelper::ReportAdRewardSuccess(kExpReward);
                                        })});
}

// The ad's experience isn't held to the daily limit of runs; only the count of ads limits it.
void BpMediator::GetExp() {
  if (!bpModel->SeasonActive()) return;
  const int seasonId = bpModel->CurSeason.id;
  const int before = Level();
  const IBpModel::ExpData was = bpModel->GetExpData(seasonId);
  bpModel->SetSeasonData(seasonId, configModel->EachAdGetExp);
  const int after = Level();
  const IBpModel::ExpData now = bpModel->GetExpData(seasonId);
  view->ExpGrow(before, after, now.nxtLevel, configModel->EachAdGetExp, was.curExp, was.nxtLevelExp, now.nxtLevelExp,
                now.curExp, LevelCount() == after + 1);
  PlaySound(kExpSound);
  SendFill();
  SyncTitleToMenu();
}

void BpMediator::PurchaseSuccess(bool isLevelUp) {
  (void)isLevelUp;  // the boost's levels are the grant's, wherever the pass was bought
  switchListPage->Dispatch(ListPage::BattlePass);
  popSignal->Open(PrefabsPaths::GetBattlePassAnimPop, CanvasAbove(object), PopCaching::DontCache);
  _purchased = true;
  view->purchased = true;
  const int curLevel = Level();
  view->SetGetExpBtn(AdTimesLeft(), AtLastLevel());
  UnLockCell(curLevel);
  view->UnLockQuarnPassReward(curLevel);
  view->BpPurchaseEnable(_purchased);
  view->FindCellToScale();
  SyncTitleToMenu();
}

void BpMediator::PressBattlePassBtn() {
  const Ref<Canvas> canvas = CanvasAbove(object);
  // A popup is made as it opens: one already open stands on the canvas by its name.
  if (!canvas || canvas->object.Find(BpPurchasePopView::kName)) return;
  popSignal->Open(PrefabsPaths::BpPurchasePop, canvas, PopCaching::DontCache);
}

void BpMediator::BpMenuJumpToLevel(int level) {
  equipPopClose->Dispatch();
  switchListPage->Dispatch(ListPage::BattlePass);
  view->JumpToLevel(level);
}

void BpMediator::PlaySound(const char* name) {
  audioInject->Dispatch(
      {.Path = AssetBundleModel::AbResPrefix + std::string(name), .audioSource = _audioSource, .OneShot = true});
}

}  // namespace marvolune
