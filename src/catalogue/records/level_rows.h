#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/record.h"

namespace marvolune {

struct Level;
struct DynamicItemModel;

using LevelPtr = std::shared_ptr<Level>;
using Levels = std::vector<LevelPtr>;
using LevelPredicate = std::function<bool(const Level&)>;

// Rows are live: a cached list hands out the same rows again, with whatever the menu has hung on them.
using LevelRow = std::shared_ptr<DynamicItemModel>;
using LevelRows = std::vector<LevelRow>;

enum class DynamicItemType { Level, Feedback, Recommend, SearchNone, Christmas, SongBox };

// One row of a song list.
struct DynamicItemModel {
  DynamicItemType dynamicItemType = DynamicItemType::Level;
  LevelPtr Content;         // none in a special row
  int Offset = 1;           // 2 for a song's full version
  LevelRows recommendList;  // the suggestions shown inside this row's cell
  FIELDS(dynamicItemType, Content, Offset, recommendList)
};

LevelRow RowOf(LevelPtr level);
LevelRow RowOf(DynamicItemType special);
LevelRows RowsOf(const Levels& levels);

// The songs that pass, in their order.
Levels Where(Levels levels, const LevelPredicate& passes);

}  // namespace marvolune
