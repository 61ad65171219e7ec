/*
 * Answers a tab's condition with rows, built from the catalogue's lists and the player's records.
 * The full, daily, hot and new-song lists are cached on first use and kept until `Invalidate`,
 * while the other conditions are worked out on each call. The full list is the base of the daily
 * one and of the full-combo ones. Today's songs live in the save: they come from the weekly plan
 * or from a draw, and a change to them drops the cached daily list.
 */
#include "catalogue/level_ftr_model.h"

#include "app/clock/time_tool.h"
#include "app/rules/item_rules.h"
#include "app/rules/level_rules.h"
#include "app/state/data_model.h"
#include "app/util/player_prefs.h"
#include "catalogue/level_config_model.h"
#include "catalogue/views/cells/lock_display.h"
#include "data/config/config_model.h"
#include "data/config/data_assets.h"
#include "data/save/usr_data_model.h"
#include "engine/core/engine.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace marvolune {
namespace {

constexpr size_t kSongsADay = 5;
// The index at which today's songs start, so five other rows stand above them.
constexpr size_t kDailySongsRow = 5;

// Splits off the rows of these levels. Both parts keep their order.
LevelRows TakeRows(LevelRows& rows, const std::vector<int>& levels) {
  // Special rows have no song and always stay; the null check has to come before the id is read.
  // From A B C D with levels D and B, the rows keep A C, and B D are returned.
  const auto stays = [&](const LevelRow& row) { return !row->Content || !Has(levels, row->Content->level); };
  const auto first = std::stable_partition(rows.begin(), rows.end(), stays);
  LevelRows taken(first, rows.end());
  rows.erase(first, rows.end());
  return taken;
}

// A song without a value for the condition counts as less than all others.
std::optional<int> SortKey(const Level& level, int condition) {
  const LevelFtr* filter = level.levelFtrDictionary.Find(condition);
  // An empty optional compares as less than any number.
  return filter && !filter->ftr.empty() ? std::optional(filter->ftr.front()) : std::nullopt;
}

// `position` is the index in the finished list, counted with the other special rows.
struct SpecialRow {
  DynamicItemType type;
  bool isShown;
  int position;
};

// Of two at one position, the earlier one is shown.
std::vector<SpecialRow> SpecialRows(const IConfigModel& config) {
  std::vector<SpecialRow> rows{
      {DynamicItemType::Feedback, config.OpenFeedback, config.FeedbackIndex},
      {DynamicItemType::Recommend, config.OpenRecommend, config.RecommendIndex},
      {DynamicItemType::SongBox, config.SongBoxIndex >= 0 && !config.ForCheck(), config.SongBoxIndex},
      {DynamicItemType::Christmas, config.OpenChristmas, config.ChristmasIndex},
  };
  std::erase_if(rows, [](const SpecialRow& row) { return !row.isShown; });
  return rows;
}

}  // namespace

// The result is a copy, so callers can sort or cut it without touching the caches.
LevelRows LevelFtrModel::FtrLevel(const LevelFtrCondition& condition) {
  // Has to come first: the lists below are built from this order, and some are then cached.
  catalogue->ReSetSortEntity();
  switch (condition.withCondition) {
    case WithCondition::None: return FullList();
    // The flag is turned round: a granted `Locked` condition asks for the songs that can't be
    // played.
    case WithCondition::Locked: return ByPlayable(!condition.granted);
    case WithCondition::DailySongs: return DailySongsFirst();
    case WithCondition::FullCombo: return ByFullCombo(true);
    case WithCondition::NotFullCombo: return ByFullCombo(false);
    case WithCondition::Favorite: return Displayed(isFavourite);
    case WithCondition::Hot: return HotList();
    default: return condition.topNew ? NewSongsFirst(condition) : ByBits(condition);
  }
}

LevelRows LevelFtrModel::FtrLevel(std::string_view key) {
  LevelRows rows = Displayed([&](const Level& song) { return MatchesSearch(song, key); });
  if (!rows.empty()) return rows;
  rows = RowsOf(catalogue->SortedEntities);
  rows.insert(rows.begin(), RowOf(DynamicItemType::SearchNone));
  return rows;
}

LevelRows LevelFtrModel::Displayed(const LevelPredicate& passes) const {
  return RowsOf(Where(catalogue->SortedEntities, passes));
}

const LevelRows& LevelFtrModel::FullList() {
  if (_levelListData) return *_levelListData;
  const std::vector<SpecialRow> specials = SpecialRows(*configModel);
  const Levels& songs = catalogue->SortedEntities;
  LevelRows& rows = _levelListData.emplace();
  auto song = songs.begin();
  // Each position takes the special row that belongs there, or else the next song. With songs A B
  // C and feedback at 1, the rows are A, feedback, B, C.
  for (int position = 0; position < std::ssize(songs) + std::ssize(specials); ++position) {
    if (const auto special = std::ranges::find(specials, position, &SpecialRow::position); special != specials.end()) {
      rows.push_back(RowOf(special->type));
    } else if (song != songs.end()) {
      rows.push_back(RowOf(*song++));
    } else {
      // Reached when a special row found no place, either because its position lies past the end
      // or because another one took it. With three songs and one special row at 9, position 3 has
      // nothing left to show.
      LogError("qwv  SortedEntities OutOfLen ");
    }
  }
  return rows;
}

const LevelRows& LevelFtrModel::DailySongsFirst() {
  if (_levelListDataWithDS) return *_levelListDataWithDS;
  // Works on a copy, as the full list is cached on its own and must keep its songs where they are.
  LevelRows& rows = _levelListDataWithDS.emplace(FullList());
  const LevelRows daily = TakeRows(rows, usrDataModel->BpLevel);
  if (rows.empty()) LogError("qwv InsertRange error ?? {}", daily.size());
  // With 7 rows left the songs go in at index 5; with 3 left at index 2, before the last row. The
  // check for empty rows keeps `size() - 1` from wrapping round.
  const size_t position = rows.empty() ? 0 : std::min(rows.size() - 1, kDailySongsRow);
  rows.insert(rows.begin() + position, daily.begin(), daily.end());
  return rows;
}

const LevelRows& LevelFtrModel::HotList() {
  // A preference that was never set reads as 1, so the list is built then as well.
  if (!_hotListData || PlayerPrefs().GetInt(kSwitchLangKey, 1) == 1) {
    _hotListData = RowsOf(catalogue->HotSongList);
    PlayerPrefs().SetInt(kSwitchLangKey, 0);
  }
  return *_hotListData;
}

const LevelRows& LevelFtrModel::NewSongsFirst(const LevelFtrCondition& condition) {
  // The whole condition is the key, so another set of new songs gets an entry of its own.
  // References into a `std::map` stay valid when more entries are added.
  const auto [cached, isNew] = _levelListDataWithNS.try_emplace(ToJson(condition));
  LevelRows& rows = cached->second;
  if (isNew) {
    rows = ByBits(condition);
    const LevelRows newest = TakeRows(rows, condition.newSongs);
    rows.insert(rows.begin(), newest.begin(), newest.end());
  }
  return rows;
}

LevelRows LevelFtrModel::ByPlayable(bool isPlayable) const {
  const bool isVip = dataModel->IsVip();
  return Displayed([&](const Level& song) {
    // VIP status opens some songs that the save doesn't hold as unlocked. Gifts are looked up for
    // a VIP only.
    const bool isFree = isVip && IsVipFreeUnlockLevel(song.unlock, catalogue->IsActiveGiftLevel(song.level));
    return (isFree || isUnlock(song)) == isPlayable;
  });
}

// The best results come first: by combo among full combos, else by stars and then by score.
LevelRows LevelFtrModel::ByFullCombo(bool isFull) {
  LevelRows rows = FullList();
  // Also drops the special rows, which the sort below depends on: it reads the song of every row.
  std::erase_if(rows, [&](const LevelRow& row) {
    return !row->Content || !isUnlock(*row->Content) || isFullCombo(*row->Content) != isFull;
  });
  std::ranges::stable_sort(rows, std::greater(), [&](const LevelRow& row) {
    const UsrLevelData& record = usrDataModel->usrLevelData.at(row->Content->level);
    // Pairs compare by their first part, then by the second. Four stars with a score of 900 come
    // before three stars with 990; among full combos the first part is equal, so the combo
    // decides.
    return isFull ? std::pair(0, record.bestCombo) : std::pair(record.star, record.bestScore);
  });
  return rows;
}

LevelRows LevelFtrModel::ByBits(const LevelFtrCondition& condition) const {
  if (!condition.granted) return {};
  const int kind = static_cast<int>(condition.withCondition);
  const int mask = MaskOf(condition.ftr);
  // One common bit is enough. A mask of 0110 accepts a song with 0100 and rejects one with 1001; a
  // mask of 0 accepts none.
  LevelRows rows = Displayed([&](const Level& song) { return (song.levelFtrBitDictionary.Get(kind) & mask) != 0; });
  if (condition.order == FtrOrder::None) return rows;
  std::ranges::stable_sort(rows, [&](const LevelRow& left, const LevelRow& right) {
    // Songs without a value come first in ascending order and last in descending order. Equal ones
    // keep the order of the catalogue, as the sort is stable.
    const auto order = SortKey(*left->Content, kind) <=> SortKey(*right->Content, kind);
    return condition.order == FtrOrder::Asc ? order < 0 : order > 0;
  });
  return rows;
}

void LevelFtrModel::BpLevelCheck() {
  const BpLevelModel& plan = configModel->bpLevelModel;
  const std::vector<int>& part = usrDataModel->BpLevelIdx != 0 ? plan.partTwo : plan.partOne;
  std::vector<int>& today = usrDataModel->BpLevel;
  if (part.empty()) return today.clear();
  // The pass is mapped before the songs: until they are, no song can be checked, and today's stay to be drawn.
  if (!today.empty() || catalogue->MapEntities.empty()) return;

  // Each day has its own five places in the plan: day 3 takes the indices 15 to 19.
  const size_t first = TimeTool::CurTime().DayOfWeek() * kSongsADay;
  if (part.size() < first + kSongsADay) LogError("The plan of daily songs ends after {} songs", part.size());
  // Stops at the end of a short plan. With 17 songs, day 3 gets only 15 and 16, and a later day
  // gets none.
  for (size_t i = first; i < std::min(first + kSongsADay, part.size()); ++i) {
    if (catalogue->Find(part[i])) {
      today.push_back(part[i]);
    } else {
      LogError("The plan of daily songs names the unknown level {}", part[i]);
    }
  }
  // Today's songs have just changed, and the cached list still has the old ones in front.
  _levelListDataWithDS.reset();
}

LevelRows LevelFtrModel::FtrBpLevel(bool refresh) {
  BpLevelCheck();
  if (refresh) DrawDailySongs();
  // Remembers what was shown, so that `DrawDailySongs` doesn't offer it again.
  for (const int level : usrDataModel->BpLevel) {
    if (!Has(usrDataModel->BpDisplayedLevel, level)) usrDataModel->BpDisplayedLevel.push_back(level);
  }
  return catalogue->RowsOfIds(usrDataModel->BpLevel);
}

void LevelFtrModel::DrawDailySongs() {
  using enum Difficulty;
  Random& random = Engine::Get<Random>();
  const auto either = [&](Difficulty first, Difficulty second) { return random.Value() < 0.5f ? first : second; };

  usrDataModel->BpLevel.clear();
  LevelPtr previous;
  // One song for each entry, from easy to hard, where the third and fifth are decided by an even
  // draw. An entry without candidates is skipped, so the day can have fewer than five songs.
  for (const Difficulty difficulty : {Easy, Normal, either(Normal, Hard), Expert, either(Expert, Insane)}) {
    // A day's song is one the player can play, or open from its cell.
    const Levels candidates = Where(catalogue->DisplayLevelWithDifficultyDic.Get(difficulty), [&](const Level& song) {
      // Neighbouring entries can have the same difficulty, such as `Normal` twice. The song just
      // drawn isn't among the displayed ones yet, so it has to be excluded here.
      return &song != previous.get() && !Has(usrDataModel->BpDisplayedLevel, song.level) &&
             (isUnlock(song) || CellOffersWayIn(song.unlock));
    });
    previous = candidates.empty() ? nullptr : random.Pick(candidates);
    if (previous) usrDataModel->BpLevel.push_back(previous->level);
  }
  _levelListDataWithDS.reset();
}

LevelRows LevelFtrModel::FtrUnlockableLevelInTab(const Tab* tab, int limit) {
  LevelRows rows = tab ? FtrLevel(tab->levelFtrCondition) : FullList();
  std::erase_if(rows, [](const LevelRow& row) { return !row->Content; });
  const auto isLastPlayed = [&](const LevelRow& row) { return row->Content->level == usrDataModel->LastPlayLevel; };
  // With A B C D and C played last, the order becomes C D A B. If the last song isn't in the tab,
  // `find_if` returns the end and nothing moves.
  std::ranges::rotate(rows, std::ranges::find_if(rows, isLastPlayed));

  LevelRows toUnlock, toReplay;
  for (const LevelRow& row : rows) {
    // Once enough songs to unlock are found, those to replay are no longer needed.
    if (std::ssize(toUnlock) >= limit) break;
    const Level& song = *row->Content;
    Log("qwv  canvip  {}", song.level);
    if (isUnlock(song)) {
      if (!isLastPlayed(row)) toReplay.push_back(row);
    } else if (song.unlock == Unlock::Coin || song.unlock == Unlock::Ad || song.unlock == Unlock::CoinOrAd) {
      toUnlock.push_back(row);
    }
  }
  for (const LevelRow& row : toReplay) {
    if (std::ssize(toUnlock) < limit) toUnlock.push_back(row);
  }
  return toUnlock;
}

// The daily list is a copy of the full one, so it must be dropped along with it.
void LevelFtrModel::Invalidate() {
  _levelListData.reset();
  _levelListDataWithDS.reset();
  _hotListData.reset();
  _levelListDataWithNS.clear();
}

}  // namespace marvolune
