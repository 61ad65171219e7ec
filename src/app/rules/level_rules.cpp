/*
 * Classifies songs by style, difficulty, text and likeness, and tells how the player stands with
 * them. Genre numbers from the catalogue pass through one table to styles, and the style and genre
 * checks build on that. The questions about ownership and play fetch the song's record from the
 * save at each call, so their answers follow the save.
 */
#include "app/rules/level_rules.h"

#include "app/state/bp_model.h"
#include "app/state/level_config_model.h"
#include "data/config/data_assets.h"
#include "data/save/usr_data_model.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/inject/inject.h"
#include "engine/text/letter_case.h"

namespace marvolune {
namespace {

constexpr int kGenreWithoutStyle = 8;

// A table's entry for a number from outside.
template <class Table, class Index>
auto EntryOr(const Table& table, Index index, typename Table::value_type fallback) {
  // A negative number becomes a huge one in the cast, so this single comparison catches both ends:
  // -1 gives the fallback.
  return static_cast<size_t>(index) < table.size() ? table[static_cast<size_t>(index)] : fallback;
}

const std::vector<int>& ValuesOf(const Level& level, WithCondition condition) {
  // Outlives the call, so that a song without the record can still return a reference.
  static const std::vector<int> kNone;
  const LevelFtr* filter = level.levelFtrDictionary.Find(static_cast<int>(condition));
  return filter ? filter->ftr : kNone;
}

UsrLevelData RecordOf(const Level& level) { return Inject<IUsrDataModel>()->usrLevelData.Get(level.level); }

}  // namespace

MusicStyle GetRedomStyle() { return Engine::Get<Random>().Pick(SongBoxStyle); }

MusicStyle LevelFtrToFavoriteStyle(int ftrStyle) {
  using enum MusicStyle;
  // The position is the genre's number: 0 gives elec, and 3 and 4 both give rock. 8 is Null in the
  // table itself, while 10 is past its end and gets Null as the fallback.
  return EntryOr(std::array{elec, hipop, popular, rock, rock, popular, anim, kpop, Null, anim}, ftrStyle, Null);
}

std::string ToDiffcultStr(Difficulty difficulty) {
  constexpr std::array kTerms{"Leveltem/EASY", "Leveltem/MEDIUM", "Leveltem/HARD", "Leveltem/EXPERT",
                              "Leveltem/INSANE"};
  return EntryOr(kTerms, difficulty, "");
}

const std::vector<int>& GenresOf(const Level& level) { return ValuesOf(level, WithCondition::Genre); }
const std::vector<int>& ContentsOf(const Level& level) { return ValuesOf(level, WithCondition::Content); }

bool isMusicStyle(const Level& level, MusicStyle musicStyle) {
  // A song may have several genres, and one that maps to the style is enough.
  return std::ranges::any_of(GenresOf(level), [&](int genre) { return LevelFtrToFavoriteStyle(genre) == musicStyle; });
}

bool isSearchMusicStyle(const Level& level, MusicStyle musicStyle) {
  // Genre 8 maps to Null, so isMusicStyle alone would not find such a song under elec.
  return isMusicStyle(level, musicStyle) ||
         (musicStyle == MusicStyle::elec && Has(GenresOf(level), kGenreWithoutStyle));
}

bool isDifficulty(const Level& level, Difficulty difficulty) { return level.difficulty == difficulty; }

bool MatchesSearch(const Level& level, std::string_view text) {
  const std::string key = ToLower(text);
  return Contains(ToLower(level.title), key) || Contains(ToLower(level.artist), key);
}

bool isSameAuthor(const Level& level, const Level& targetLevel) {
  const std::string one = ToLower(level.artist), other = ToLower(targetLevel.artist);
  // Tried both ways, so that "Ann" and "Ann & Bo" match whichever song is the target.
  return Contains(one, other) || Contains(other, one);
}

bool isSameContent(const Level& level, const Level& targetLevel) {
  // Contents are compared by their raw numbers, unlike genres, which are compared by style.
  return std::ranges::any_of(ContentsOf(level), [&](int content) { return Has(ContentsOf(targetLevel), content); });
}

bool isSameGenre(const Level& level, const Level& targetLevel) { return isSameGenre(level, GenresOf(targetLevel)); }

bool isSameGenre(const Level& level, const std::vector<int>& targetftr) {
  // Each target genre is turned into its style first, so a song of genre 3 matches a target of
  // genre 4: both are rock.
  return std::ranges::any_of(targetftr, [&](int genre) { return isMusicStyle(level, LevelFtrToFavoriteStyle(genre)); });
}

bool isUnlock(const Level& level) { return RecordOf(level).unlock; }
bool isFavourite(const Level& level) { return RecordOf(level).isFavorite; }
bool isFullCombo(const Level& level) { return RecordOf(level).isFullCombo; }

bool isNotUnlockOrNotPlayed(const Level& level) {
  // The record's unlock says whether the player owns the song; the level's unlock, used below,
  // says how it is to be obtained. An owned song is decided here by its play count and never
  // reaches the switch.
  if (const UsrLevelData record = RecordOf(level); record.unlock) return record.playtimes <= 0;
  switch (level.unlock) {
    case Unlock::BattlePass:
    // A battle pass song counts only in its own season: one with seasonId 3 is left out while the
    // current season is 4.
    case Unlock::BattlePassFree: return level.seasonId == Inject<IBpModel>()->CurSeason.id;
    case Unlock::LevelReward: return false;
    case Unlock::Gift: return Inject<ILevelConfigModel>()->IsActiveGiftLevel(level.level);
    default: return true;
  }
}

}  // namespace marvolune
