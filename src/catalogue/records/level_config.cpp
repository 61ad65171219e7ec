/*
 * Turns the loaded catalogue into what tabs and lists work with: the hot songs for a language, a
 * bit mask and a lookup for each filter condition, and rows around songs. Rows and filtered lists
 * share the songs by pointer, so a change to a song shows in all of them.
 */
#include "catalogue/records/level_config.h"

#include "data/config/data_assets.h"
#include "engine/core/log.h"

namespace marvolune {
namespace {

constexpr int kLargestFilterValue = 30;  // a mask is a signed 32-bit number

}  // namespace

const std::vector<int>& HotConfig::getLocationList(Lang lang) const {
  // The language's number is the index, so this order must match `Lang`.
  const std::array byLang{&English,    &Chinese,    &Thai,    &Spanish, &French,    &Indonesian,
                          &Vietnamese, &Portuguese, &Russian, &German,  &Turkish,   &Japanese,
                          &Korean,     &Italian,    &Arabic,  &Malay,   &Chinese_TW};
  const auto index = static_cast<size_t>(lang);
  return index < byLang.size() && !byLang[index]->empty() ? *byLang[index] : Global;
}

int MaskOf(const std::vector<int>& values) {
  int mask = 0;
  for (const int value : values) {
    if (value > kLargestFilterValue) {
      LogError("The filter value {} is above {}", value, kLargestFilterValue);
    } else if (value >= 0) {
      // The values 0 and 3 give 1 + 8 = 9. A repeated value changes nothing, and an empty list
      // gives 0.
      mask |= 1 << value;
    }
  }
  return mask;
}

void BuildFilters(Level& level) {
  level.levelFtrBitDictionary.clear();
  level.levelFtrDictionary.clear();
  const auto store = [&](const LevelFtr& filter) {
    level.levelFtrBitDictionary[filter.condition] = MaskOf(filter.ftr);
    level.levelFtrDictionary[filter.condition] = filter;
  };
  const auto storeDefault = [&](WithCondition condition, auto value) {
    store({static_cast<int>(condition), {static_cast<int>(value)}});
  };
  storeDefault(WithCondition::Tag, level.tag);
  storeDefault(WithCondition::Difficulty, level.difficulty);
  storeDefault(WithCondition::Length, level.edition);
  // These come last, so a song's own entry replaces the default for the same condition.
  for (const LevelFtr& filter : level.levelFtr) store(filter);
}

LevelRow RowOf(LevelPtr level) {
  const LevelRow row = RowOf(DynamicItemType::Level);
  row->Offset = level->edition == Edition::FullVer ? 2 : 1;
  // Moved only after the edition has been read, since the move leaves `level` null.
  row->Content = std::move(level);
  return row;
}

LevelRow RowOf(DynamicItemType special) {
  const auto row = std::make_shared<DynamicItemModel>();
  row->dynamicItemType = special;
  return row;
}

LevelRows RowsOf(const Levels& levels) {
  LevelRows rows;
  for (const LevelPtr& level : levels) rows.push_back(RowOf(level));
  return rows;
}

Levels Where(Levels levels, const LevelPredicate& passes) {
  // `levels` is a copy, so the caller's list keeps its songs.
  std::erase_if(levels, [&](const LevelPtr& level) { return !passes(*level); });
  return levels;
}

}  // namespace marvolune
