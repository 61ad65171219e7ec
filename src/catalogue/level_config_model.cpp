/*
 * Turns the loaded song records into the lists that the menu draws from, and answers questions
 * about them. `Init` maps the songs by id, then adds the listed ones to `SortedEntities` and to
 * the lists by difficulty and style; after that the hidden songs are taken out and the hot list is
 * built. The lists share the same `Level` objects, so a price written through one is seen in all.
 * `ReSetSortEntity` later puts the songs in the player's order, once.
 */
#include "catalogue/level_config_model.h"

#include "app/clock/time_tool.h"
#include "app/rules/item_rules.h"
#include "app/rules/level_rules.h"
#include "app/state/bp_model.h"
#include "app/state/gift_model.h"
#include "app/util/player_prefs.h"
#include "catalogue/suggestions.h"
#include "data/config/config_model.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/engine.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "menu/language/language_string.h"
#include "menu/tabs/tab_config_model.h"

namespace marvolune {
namespace {

constexpr int kExpensiveSongCoins = 1000;
// Compared for equality: only a record of exactly five stars counts as passed.
constexpr int kStarsToPass = 5;
constexpr size_t kNextLevelCandidates = 3;
constexpr size_t kGenreRecord = 1;  // its position in `Level::levelFtr`

// A song that comes only with a purchase or a chapter is never offered after a run.
bool IsGameOverLevelUnlock(Unlock unlock) {
  return !Has(std::array{Unlock::Gift, Unlock::BattlePass, Unlock::BattlePassFree, Unlock::Story, Unlock::BeginnerPack},
              unlock);
}

void AddOnce(Levels& levels, const LevelPtr& level) {
  if (!Has(levels, level)) levels.push_back(level);
}

// `newest` points into the batches that were passed in, so it is valid only while that vector
// stays unchanged. It is null when no batch has started, and `nextTime` is 0 when none is still to
// come.
struct Releases {
  std::vector<int> unreleased;
  const ComingSongConfigModel* newest = nullptr;
  int64_t nextTime = 0;
};

// The batches may come in any order. With `now` at 100 and batches starting at 120, 50, 150 and
// 80, the songs of 120 and 150 are unreleased, `nextTime` is 120 and `newest` is the batch of 80.
Releases ReleasesAt(int64_t now, const std::vector<ComingSongConfigModel>& batches) {
  Releases releases;
  for (const ComingSongConfigModel& batch : batches) {
    if (batch.startTime > now) {
      releases.unreleased.insert(releases.unreleased.end(), batch.songList.begin(), batch.songList.end());
      if (releases.nextTime == 0 || batch.startTime < releases.nextTime) releases.nextTime = batch.startTime;
    } else if (batch.startTime < now && (!releases.newest || batch.startTime > releases.newest->startTime)) {
      releases.newest = &batch;
    }
  }
  return releases;
}

}  // namespace

void LevelConfigModel::Init(LevelConfig levelConfig, HotConfig hotConfig) {
  Listen(*switchLang, &LevelConfigModel::InvalidateLevelConfig);
  _hotConfig = std::move(hotConfig);
  Version = std::move(levelConfig.version);
  Threshold = std::move(levelConfig.threshold);
  Entities = std::move(levelConfig.entities);
  ExtraEntities = std::move(levelConfig.lists);

  MapEntities.clear();
  for (const LevelPtr& level : Entities) {
    BuildFilters(*level);
    // `Add` refuses an id that is already there. Two records with one id would make every lookup
    // ambiguous, so loading stops with an exception.
    if (!MapEntities.Add(level->level, level))
      throw std::invalid_argument(fmt::format("The catalogue has level {} twice", level->level));
  }
  SortedEntities.clear();
  DisplayLevelWithDifficultyDic.clear();
  // Every style gets an entry, even an empty one, because `Display` adds songs only to styles it
  // finds here.
  for (int style = 0; style < kMusicStyleCount; ++style) MusicStyleDic[static_cast<MusicStyle>(style)].clear();
  for (const LevelExtra& listing : ExtraEntities) Display(listing);
  Log("qwv  MapEntities finish");

  InitHideSongList();
  // Pass prices and statistics are left out until the first load is complete. Both have to follow
  // the steps above: the prices overwrite what `Display` copied, and the statistics count only
  // songs that are still displayed.
  if (firstLoadComplete) {
    InitBpSongList();
    InitDiffcultFcSongsDic();
  }
  // Comes after `InitHideSongList`, since the hot list leaves out what that call put into
  // `_hidden`.
  BuildHotList();
  usrDataModel->IsFirstStart = true;
}

// Copies the listing's season and unlock terms into the shared record, then files the song. A
// listing whose song has no record is skipped without a log.
void LevelConfigModel::Display(const LevelExtra& listing) {
  const LevelPtr level = Find(listing.level);
  if (!level) return;
  level->seasonId = listing.seasonId;
  level->unlock = listing.unlock;
  level->unlockLevel = listing.unlockLevel;
  level->unlockCoin = listing.unlockCoin;
  level->unlockStar = listing.unlockStar;

  SortedEntities.push_back(level);
  DisplayLevelWithDifficultyDic[level->difficulty].push_back(level);
  if (level->levelFtr.size() > kGenreRecord) {
    // A song of several genres is filed under several styles. A genre whose style has no entry is
    // passed over.
    for (const int genre : level->levelFtr[kGenreRecord].ftr) {
      if (Levels* ofStyle = MusicStyleDic.Find(LevelFtrToFavoriteStyle(genre))) ofStyle->push_back(level);
    }
  }
  if (level->unlock == Unlock::Default) usrDataModel->MarkUnlocked(level->level);
}

// Every listed song that isn't hidden, once, with the language's hot songs first.
void LevelConfigModel::BuildHotList() {
  Levels listed;
  for (const LevelExtra& listing : ExtraEntities) {
    if (const LevelPtr level = Find(listing.level); level && !isHideSong(listing.level)) listed.push_back(level);
  }
  HotSongList.clear();
  for (const int id : _hotConfig.getLocationList(usrDataModel->SetLang())) {
    // An unknown id gives a null pointer, which `listed` never holds, so it drops out here. With
    // 1, 2, 3, 4 listed and 3, 9, 1 hot, the result is 3, 1, 2, 4.
    if (Has(listed, Find(id))) AddOnce(HotSongList, Find(id));
  }
  for (const LevelPtr& level : listed) AddOnce(HotSongList, level);
}

void LevelConfigModel::InvalidateLevelConfig() {
  Log("qwv  MapEntities finish");
  // Tells `LevelFtrModel::HotList` that its cached rows are out of date. It sets the value back to
  // 0 once it has made new ones.
  PlayerPrefs().SetInt(kSwitchLangKey, 1);
  BuildHotList();
}

// Hides the songs of batches still to come and the configured ones that the player hasn't
// unlocked. The displayed lists are only cut down here: a song that is no longer hidden returns
// through `ResumeHideLevel` or a new `Init`.
void LevelConfigModel::InitHideSongList() {
  const Releases releases = ReleasesAt(TimeTool::CurTotleSecond(), configModel->ComingSongList);
  _hidden = releases.unreleased;
  for (const int id : configModel->HideSongList) {
    if (!usrDataModel->IsUnLockLevel(id) && FindOrLog(id)) _hidden.push_back(id);
  }
  if (releases.newest) NewLevelList = releases.newest->songList;
  tabConfigModel->SetTabLevelFtrCondition(releases.newest ? NewLevelList : std::vector<int>(), releases.nextTime);
  syncUsrData->Dispatch();

  const auto isHidden = [this](const LevelPtr& level) { return isHideSong(level->level); };
  std::erase_if(SortedEntities, isHidden);
  // The lists by style are not cut, which is why `GetLevelByStyleAndDiff` asks `isHideSong`
  // itself.
  for (auto& [difficulty, levels] : DisplayLevelWithDifficultyDic) std::erase_if(levels, isHidden);
  SortForcheckSongList();
  // Has to come last, because it checks the notices against `SortedEntities` as the steps above
  // leave it.
  FilterNoticeLevel();
}

// In check mode the display is reduced to the configured songs, in the configured order. With 2, 5
// and 7 displayed and 5, 9, 2 configured, 5 and 2 remain.
void LevelConfigModel::SortForcheckSongList() {
  if (!configModel->ForCheck()) return;
  Levels kept;
  for (const int id : configModel->ForCheckSongList) {
    if (Has(SortedEntities, Find(id))) kept.push_back(Find(id));
  }
  SortedEntities = std::move(kept);
}

// The notices must not advertise a song that can't be found.
void LevelConfigModel::FilterNoticeLevel() {
  // An id is off display when it is unknown as well as when it is hidden. The config's own lists
  // are cut in place, so every later reader gets the shortened ones.
  const auto isOffDisplay = [this](int id) { return !CheckLevel(id); };
  std::erase_if(NewLevelList, isOffDisplay);
  std::erase_if(configModel->ResumeSongList, isOffDisplay);
  std::erase_if(configModel->DiffChangeSongList, [&](const DiffChang& change) { return isOffDisplay(change.level); });
  Log("NewLevelList: {} ResumeSongList: {} DiffChangeSongList: {} ", NewLevelList.size(),
      configModel->ResumeSongList.size(), configModel->DiffChangeSongList.size());
}

// Gives the songs of past seasons a coin price, which depends on whether the player bought that
// season's pass. If the last active season is 4 and still runs, seasons 1 to 3 are priced; once it
// is over, 4 is too.
void LevelConfigModel::InitBpSongList() {
  const int last = bpModel->LastActiveSeason().id;
  for (const auto& [id, season] : bpModel->SeasonsDic) {
    if (id > last || (id == last && bpModel->SeasonActive())) continue;
    const int price = bpModel->BattlePassPurchased(season->bpId) ? configModel->BpDidntGetSongsPriceC
                                                                 : configModel->BpDidntGetSongsPriceF;
    for (const int level : bpModel->SeasonBpSongList(id, true)) {
      if (const LevelPtr song = Find(level)) {
        song->unlockCoin = price;
      } else {
        LogError("qwv map no level {}", level);
      }
    }
  }
}

void LevelConfigModel::InitDiffcultFcSongsDic() {
  auto& statistics = usrDataModel->DifDataDictionary;
  // The counts start again from zero, but the deaths are carried over, as they can't be worked out
  // from the song records.
  for (auto& [difficulty, counts] : statistics) counts = {.deathCount = counts.deathCount};
  for (const LevelPtr& level : SortedEntities) {
    DifData& counts = statistics[static_cast<int>(level->difficulty)];
    const UsrLevelData record = usrDataModel->usrLevelData.Get(level->level);
    if (!record.unlock || level->edition == Edition::PracticeVer) continue;
    // The three counts overlap: an unlocked song with five stars and a full combo raises all of
    // them.
    ++counts.allSongs;
    if (record.star == kStarsToPass) ++counts.passedNums;
    if (record.isFullCombo) ++counts.fullComboNums;
  }
}

void LevelConfigModel::ReSetSortEntity() {
  // `FtrLevel` calls this on every request; only the first call does the work.
  if (std::exchange(_hadReset, true)) return;
  InitHideSongList();

  Levels order;
  // The topping songs keep their places at the front, then come those of the chosen styles, then
  // the rest. With A B C D E displayed, a topping of 2 and only D of a chosen style, the order
  // becomes A B D C E.
  const int topping = configModel->ForCheck() ? 0 : configModel->ToppingSongs;
  for (const LevelPtr& level : SortedEntities) {
    if (std::ssize(order) < topping) AddOnce(order, level);
  }
  for (const LevelPtr& level : SortedEntities) {
    if (HasChosenStyle(level)) AddOnce(order, level);
  }
  for (const LevelPtr& level : SortedEntities) AddOnce(order, level);
  SortedEntities = std::move(order);
}

bool LevelConfigModel::HasChosenStyle(const LevelPtr& level) const {
  const auto isOf = [&](MusicStyle style) {
    // `at` throws for a style without an entry, so `contains` has to be asked first.
    return MusicStyleDic.contains(style) && Has(MusicStyleDic.at(style), level);
  };
  return std::ranges::any_of(usrDataModel->PlayerChooseStyle, [&](int number) {
    const auto style = static_cast<MusicStyle>(number);
    // A player who chose `anim` gets the `jpop` songs too.
    return isOf(style) || (style == MusicStyle::anim && isOf(MusicStyle::jpop));
  });
}

// Puts the song at the end of the display; one that is already there keeps its place.
void LevelConfigModel::ResumeHideLevel(int level) {
  if (const LevelPtr song = Find(level)) return AddOnce(SortedEntities, song);
  LogError("qwv no entity level {}", level);
}

LevelPtr LevelConfigModel::FindOrLog(int level) const {
  const LevelPtr song = Find(level);
  if (!song) LogError("qwv MapEntities no level {}", level);
  return song;
}

bool LevelConfigModel::CheckLevel(int level) const { return Has(SortedEntities, FindOrLog(level)); }

bool LevelConfigModel::isHideSong(int level) const { return Has(_hidden, level); }

bool LevelConfigModel::IsActiveGiftLevel(int level) const {
  const auto gift = giftModel->LevelToGiftDic.Get(level);
  return gift && !IsGiftTimeOut(*gift);
}

// The result is from 1 to 3. A song of 1000 coins gives 3 in group B and 2 elsewhere; one of 999
// coins gives 2 and 1. An unknown song counts as a cheap one.
int LevelConfigModel::NewAdUnlockMaxTime(int level) const {
  const LevelPtr song = Find(level);
  return 1 + (usrDataModel->UnlockADCountABTest == "groupB") + (song && song->unlockCoin >= kExpensiveSongCoins);
}

// Looks for a song of the style and the difficulty first, and for one of any difficulty if there
// is none. The result is null if that fails too.
LevelPtr LevelConfigModel::GetLevelByStyleAndDiff(MusicStyle style, Difficulty difficulty, int selfLevel,
                                                  bool isMapDiff) const {
  const Levels ofStyle = MusicStyleDic.Get(style);
  if (ofStyle.empty()) {
    LogError("{} ??? len = 0", NameOf(style));
    return nullptr;
  }
  const Levels candidates = Where(ofStyle, [&](const Level& song) {
    return (!isMapDiff || song.difficulty == difficulty) && IsGameOverLevelUnlock(song.unlock) &&
           song.level != selfLevel && !isHideSong(song.level) &&
           !Has(configModel->recommendMusic.beginLevelSortList, song.level);
  });
  if (!candidates.empty()) {
    // Only the first three candidates take part in the draw, or all of them if there are fewer.
    const int index =
        Engine::Get<Random>().Range(0, static_cast<int>(std::min(candidates.size(), kNextLevelCandidates)));
    Log("qwv random {} ", index);
    return candidates[index];
  }
  if (!isMapDiff) return nullptr;
  Log("qwv none of this difficulty {} style {} len {}", NameOf(difficulty), NameOf(style), ofStyle.size());
  // Passing false ends the recursion, since the second call returns null at the check above
  // instead of coming here.
  return GetLevelByStyleAndDiff(style, difficulty, selfLevel, false);
}

LevelRows LevelConfigModel::GetRecommendLevel(int level) {
  const LevelPtr target = Find(level);
  if (!target) return {};
  std::vector<int>& last = usrDataModel->lastRecommend;
  // The stored answer is repeated whatever `level` is, as long as there is one and the preference
  // is set. When new suggestions come out empty, the stored ones are left as they were.
  if (last.empty() || !PlayerPrefsTool::CheckIntKeyBool(RecommendKey::OnlySwitchTab)) {
    const Levels chosen = SuggestSongs(*target, HotSongList, SortedEntities);
    if (chosen.empty()) return {};
    last.clear();
    for (const LevelPtr& song : chosen) last.push_back(song->level);
    PlayerPrefs().SetInt(RecommendKey::Level, level);
  }
  return RowsOfIds(last);
}

// Keeps the order of the ids. Unknown ones are logged and left out, so there can be fewer rows
// than ids.
LevelRows LevelConfigModel::RowsOfIds(const std::vector<int>& levels) const {
  LevelRows rows;
  for (const int id : levels) {
    if (const LevelPtr song = FindOrLog(id)) rows.push_back(RowOf(song));
  }
  return rows;
}

LevelRows LevelConfigModel::GetLevelsByFilter(const std::vector<LevelPredicate>& stylefilters,
                                              const std::vector<LevelPredicate>& difffilters,
                                              const LevelPredicate& statefilter, std::string_view searchStr) const {
  return RowsOf(Where(SortedEntities, [&](const Level& song) {
    const auto accepts = [&](const LevelPredicate& filter) { return filter(song); };
    // A song needs one match among the styles and one among the difficulties. An empty list of
    // either accepts nothing, whereas an empty `statefilter` accepts every song.
    return (!statefilter || statefilter(song)) && std::ranges::any_of(stylefilters, accepts) &&
           std::ranges::any_of(difffilters, accepts) && MatchesSearch(song, searchStr);
  }));
}

}  // namespace marvolune
