/*
 * Drives the second step of the result screen and a few offers around it. CompleteEnterStepTwo
 * leaves the first step, pays the level rewards and picks at most one of the ad recommendation and
 * the song-box tip; GameOverStepTwo then fills the new step with coin texts, VIP and battle-pass
 * panels, next songs and the gift card. Each of the two has its own flag, so that a repeated call
 * does nothing. Runs begun from the story scene skip the shop-like part. RecommendUnlockPlay goes
 * on to another level, and SetStoryCompletePanel fills the story's end panel.
 */
#include "run/result_offers.h"

#include <fmt/format.h>

#include "app/sound/audio_inject.h"
#include "app/state/data_model.h"
#include "app/state/game_performance_model.h"
#include "app/state/gift_model.h"
#include "app/state/level_config_model.h"
#include "app/state/run_model.h"
#include "app/state/session_model.h"
#include "app/state/settings.h"
#include "app/util/player_prefs.h"
#include "app/util/shuffle.h"
#include "catalogue/song_cell.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/config/prefs_keys.h"
#include "data/loading/asset_loader.h"
#include "data/save/save_signals.h"
#include "data/save/story_data.h"
#include "data/save/usr_data_model.h"
#include "engine/assets/asset_bundle.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/locale/numbers.h"
#include "engine/scene/node.h"
#include "engine/scene/resources.h"
#include "level/level_signals.h"
#include "level/run_level_resources_model.h"
#include "popups/framework/pop_model.h"
#include "run/ad_recommend.h"
#include "run/level_rewards.h"
#include "run/no_ad_price.h"
#include "run/result_ad_rewards.h"
#include "run/reward_formulas.h"
#include "run/run_exit.h"
#include "run/run_record.h"
#include "run/run_screen.h"
#include "run/view/enough_diamond_ui.h"
#include "store/power_model.h"
#include "store/store_model.h"
#include "story/story_model.h"

namespace marvolune {
namespace {

constexpr char kTopDonatorPath[] = "text/topDonator.txt";               // a name a line
constexpr float kStepTwoBarDelay = 1;                                   // seconds before the battle-pass bar fills
constexpr float kHideRunDelay = 0.75f;                                  // seconds before the track goes
constexpr float kFollowerShareLeast = 0.2f, kFollowerShareMost = 0.4f;  // of the stream's viewers who follow
constexpr int kChristmasJingles = 7;

// Split at each line feed: an empty text is one empty line.
std::vector<std::string> Lines(const std::string& text) {
  // One line exists from the start, so that back() is valid for the first character. A text of
  // "A", line feed, "B", line feed gives "A", "B" and an empty line, which the caller has to drop
  // if it doesn't want it.
  std::vector<std::string> lines(1);
  for (const char c : text) {
    if (c == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

}  // namespace

ResultOffers::ResultOffers(Owner& parent, RunRecord& run, RunScreen& screen, LevelRewards& levelRewards, RunExit& exit,
                           ResultAdRewards& rewards, AdRecommend& adRecommend)
    : Owner(parent),
      _run(run),
      _screen(screen),
      _levelRewards(levelRewards),
      _exit(exit),
      _rewards(rewards),
      _adRecommend(adRecommend) {}

// Needs a run begun from the story scene and a current story with its live UI on; the pointer is
// tested before it is read, since there may be no current story.
bool ResultOffers::showStoryUi() const {
  const auto& story = usrDataModel->CurStory;
  return runModel->PreScene == GameScene::Story && story && story->showLiveUi;
}

void ResultOffers::CompleteEnterStepTwo() {
  if (_enteredStepTwo) return;
  _enteredStepTwo = true;
  Log("qwv CompleteEnterStepTwo ");
  // A player still in the beginner guide never sees the second step: the run goes back to the menu
  // before any level reward is looked up.
  if (!usrDataModel->PassBeginnerGuide) {
    _exit.BackToMenu();
    return;
  }
  const bool live = showStoryUi();
  if (live) {
    _screen.NxtSToryCompleteStep();
  } else {
    _screen.NxtCompleteStep();
  }
  // Cleared first because LevelRewards only ever raises it. After the calls below it tells whether
  // this step paid something.
  _run.levelActionPaid = false;
  const int level = runModel->level;
  // Only one of the two lists is tried: a full combo goes to the full-combo list even when the run
  // also has the most stars.
  if (runLevelResources->IsFullCombo || PlayerPrefsTool::CheckDubugeIntKeyBool(EditorDebugKey::TestFC)) {
    _levelRewards.FullCombolAction(level);
  } else if (performance->Star == reward::kMaxStars) {
    _levelRewards.PassLevelAction(level);
  }
  if (live) return;
  // A paid level reward skips the ad recommendation and goes straight to the tip. Without one, the
  // recommendation is tried first, and the tip follows only if it returns false.
  if (_run.levelActionPaid || !_adRecommend.CheckAdRecommend()) CheckEngouhDiamond();
}

void ResultOffers::GameOverStepTwo() {
  if (_filledStepTwo) return;
  _filledStepTwo = true;
  _screen.DelaySetGameComponentInactive(kHideRunDelay);
  showMeme->Dispatch(false, MemeType::START);
  PlayRunSound(*audioInject, _run, "sfx_celebrate.mp3");
  const int coins = performance->Coin;
  // The same test on the same values as in ResultAdRewards::DoubleCoinAd, so that the button's
  // text agrees with the ad it starts. Change both together.
  const bool offers300 =
      reward::Offers300Coins(usrDataModel->DailyAdd300CoinTimes, configModel->DailyAdd300CoinCount, coins);
  _screen.UpdateDoubleCoinText(offers300 ? "+300" : Times(3));
  _screen.UpdateExtraDiamondText("+" + Grouped(configModel->GameOverAdsDiamondCount));
  // The subscription's way in from the results, where this edition sells it, for a player who hasn't it yet.
  const bool vipSold = (configModel->ForCheck() || configModel->IsShowVipBtn) && !PlatformSetting::IsHideAndriod();
  _screen.UpdateVipPanel(vipSold && !dataModel->IsVip() && runModel->PreScene != GameScene::Story);
  // A run without coins has nothing to double, so the routine isn't started.
  if (dataModel->IsVip() && coins > 0) _rewards.StartVIPDoubleCoin();
  _screen.UpdateStepTwoBattlePassData(_run.battlePass, kStepTwoBarDelay);
  // The no-ads price, the next songs and the gift card are left out for a story run.
  if (runModel->PreScene == GameScene::Story) return;
  Log("qwv  StepTwo");
  const std::optional<std::string> noAdPrice =
      NoAdPrice(*iapModel, usrDataModel->CurrentNoADPriceIndex, configModel->IsNoAdAddCoin);
  if (noAdPrice) _screen.ShowNoAdPrice(*noAdPrice);
  // The panel needs a price known from the store, a player who still gets ads, and a session count
  // below the limit: with a limit of 3, counts 0, 1 and 2 show it.
  const bool showNoAdPanel = noAdPrice &&
                             sessionModel->ShowGameCompleteNoADPanelCount < GameCompleteNoAdPanelShowCount &&
                             !dataModel->IsNoAllAD();
  ShowSongsToPlayNext(showNoAdPanel);
  ShowGift();
}

// On the first results of a launch, the featured gift pack.
void ResultOffers::ShowGift() {
  if (giftModel->Gifts.empty()) return;
  if (sessionModel->ShowGameCompleteNoADPanelCount >= GameCompleteNoAdPanelShowCount) return;
  const int featured = giftModel->FindMaxGifts();
  // Checked at both ends, so that an index such as -1 shows no card instead of reading outside the
  // list.
  if (featured < 0 || featured >= std::ssize(giftModel->Gifts)) return;
  const GiftPtr offer = giftModel->Gifts[featured];
  if (!GiftPaths::HasArt(offer->theme)) return Log("The results have no card for the gift pack {}", offer->id);
  _screen.ShowGiftCard(offer, *Resources::Template(GiftPaths::GetInGamePath(offer->theme)));
}

// Builds at most two rows: a level picked by the player's taste, then the level of the next story
// chapter. Either may be missing, and the list goes to the screen even when it is empty.
void ResultOffers::ShowSongsToPlayNext(bool showNoAdPanel) {
  LevelRows rows;
  const IUsrDataModel::Taste taste = usrDataModel->GameOverLevelRecommend();
  if (const LevelPtr next = levelConfigModel->GetLevelByStyleAndDiff(taste.style, taste.diff, runModel->level, true)) {
    rows.push_back(RowOf(next));
  }
  if (storyModel->HadNextStory()) {
    const auto chapter = storyModel->NextProgressLevel();
    // -1 stands for no story level, both when there is no chapter and when the chapter has no
    // local save to take the level from.
    const int storyLevel = chapter && chapter->localSave ? chapter->localSave->thisLevel : -1;
    if (storyLevel != -1) {
      if (const LevelPtr entry = levelConfigModel->Find(storyLevel)) rows.push_back(RowOf(entry));
    }
  }
  for (const LevelRow& row : rows) row->Offset = row->Content->edition == Edition::FullVer ? 2 : 1;
  _screen.UpdateCompleteLevels(rows, showNoAdPanel, *Resources::Template(PrefabsPaths::LevelItemImgForResult));
}

void ResultOffers::RecommendUnlockPlay(int level) {
  Log("qwv play unlocked level {}", level);
  IRunModel& run = *runModel;
  // Without power the popup opens instead of the level. A player still in the beginner guide
  // passes even with none left.
  if (powerModel->CurPower() <= 0 && usrDataModel->PassBeginnerGuide) {
    popSignal->Open(PrefabsPaths::PowerPop, _screen.GetCanvas());
    run.IsPressPlayed = false;
    return;
  }
  // A flag still raised from an earlier press is lowered, and this call starts nothing.
  if (run.IsPressPlayed) {
    run.IsPressPlayed = false;
    return;
  }
  run.IsPressPlayed = true;
  usrDataModel->LastPlayLevel = level;
  syncUsrData->Dispatch();
  // The level and its entry have to be in the run model before GameRestart, which is why the
  // restart comes last.
  run.level = level;
  run.SetLevelEntry(levelConfigModel->Find(level));
  run.IsGamingUnlock = true;
  _exit.GameRestart();
}

void ResultOffers::SetStoryCompletePanel(int views) {
  IUsrDataModel& usr = *usrDataModel;
  Random& random = Engine::Get<Random>();
  // The share is drawn between 0.2 and 0.4 and the cast drops the fraction: 1000 views at a share
  // of 0.25 bring 250 followers. The new total goes to the run record; the saved Follower isn't
  // changed here.
  const int gained =
      static_cast<int>(static_cast<float>(views) * random.Range(kFollowerShareLeast, kFollowerShareMost));
  _run.follower = usr.Follower + gained;
  const std::string player = usr.SaveStrDictionary.Get("PlayerName", "Null");
  // Loaded and shuffled only when the saved list has run out. Each call takes one name off the
  // end, so every entry is used once before the file is read again.
  if (usr.TopDonators.empty()) {
    const auto names = TextAsset::Load(kTopDonatorPath);
    usr.TopDonators = Lines(names ? names->text : std::string());
    std::erase(usr.TopDonators, std::string());  // the end of the last line, or a list that isn't there
    Shuffle::ShuffleItem(std::span(usr.TopDonators));
  }
  std::string donator;
  if (!usr.TopDonators.empty()) {
    // Moved out before pop_back destroys the element. With no names at all, the donator stays an
    // empty string.
    donator = std::move(usr.TopDonators.back());
    usr.TopDonators.pop_back();
  }
  const std::string sponsor = usr.SaveStrDictionary.Get("Sponsor", "Null");
  Log("playerName {}", player);
  _screen.SetStoryCompletePanelView(player, donator, sponsor, _run.follower, gained);
}

// True only when none of the four styles has an entry left in its list; the first list with one
// settles it.
bool ResultOffers::AllSongBoxClear() const {
  for (const MusicStyle style : {MusicStyle::popular, MusicStyle::anim, MusicStyle::elec, MusicStyle::hipop}) {
    if (!storeModel->GetEnableStateList(style).empty()) return false;
  }
  return true;
}

bool ResultOffers::CheckEngouhDiamond() {
  // Without a box of that style there is nothing to tip about.
  const SongBoxStyleData* box = storeModel->GetStyleData(MusicStyle::elec);
  const Ref<EnoughDiamondUI> tip = _screen.EnoughDiamond();
  if (!box || !tip) return false;
  IUsrDataModel& usr = *usrDataModel;
  // The balance must be above the price, so a player with exactly the price gets no tip. Showing
  // the tip raises TipCostDiamondTimer, which keeps it from coming back while that value is above
  // zero.
  const bool show = dataModel->UsrDiamond() > box->price && usr.IsPassSongBoxGuider() && usr.TipCostDiamondTimer <= 0 &&
                    !AllSongBoxClear() && usr.BuySongBoxCount < configModel->TipCostDiamondTime;
  if (!show) return false;
  tip->Show();
  tip->SetNum(box->price);
  ++usr.TipCostDiamondTimer;
  return true;
}

void ResultOffers::UpdatePowerCount() { _screen.UpdatePower(powerModel->CurPower(), powerModel->MaxPower()); }

// Plays one numbered clip at random as a one-shot on the run's audio source, and only while the
// config has Christmas open.
void ResultOffers::ChristmasSound() {
  if (!configModel->OpenChristmas) return;
  const int jingle = Engine::Get<Random>().Range(1, kChristmasJingles + 1);
  audioInject->Dispatch({.Path = AssetBundleModel::AbResPrefix + fmt::format("Audio/christmas/Christmas{}.mp3", jingle),
                         .audioSource = _run.audioSource,
                         .OneShot = true});
}

}  // namespace marvolune
