#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "data/config/data_assets.h"
#include "menu/tabs/list_page.h"

// What the pass's page shows of a season, as plain functions of the player's progress.
namespace marvolune::page_rules {

// How much of row `row`'s bar is full: reached rows are full, the row being worked on shows the experience in it,
// later rows are empty. At the last level (`nextLevel == curLevel`) the bar is full.
float RowFill(int row, int curLevel, int nextLevel, int curExp, int nextLevelExp);

// Rewards that are a thing the player owns or not, rather than an amount: for these, owning it counts as taken.
bool GrantedById(PassRewardType type);

// Whether a reward is taken: claimed, or, for one granted by id, owned.
using TakenFn = std::function<bool(const PassRewardEntity&)>;

// The cells that can be claimed now, over rows 0 to `level`: a paid one only with the pass. An empty cell counts as
// taken, and so does a row that lacks a side, which then keeps what the row before had.
int ClaimableCount(std::span<const PassEntity> levels, int level, bool purchased, const TakenFn& taken);

// A cell's look: which of its children show.
enum class CellState { Ahead, WaitingForPass, Claimable, Taken };
CellState StateOf(bool paid, bool reached, bool purchased, bool taken);

struct CellLook {
  bool consumeMask = false;
  bool freeMask = false;
  bool reward = false;
  bool get = false;
  bool moveLine = false;
  bool operator==(const CellLook&) const = default;
};
// A cell not yet reached shows its side's mask, and no claim button under it.
CellLook LookOf(bool paid, CellState state);
// The state a look shows: a cell is claimable while its masks and its mark are all hidden.
bool Claimable(const CellLook& look);

// Where the menu goes once the page has finished loading: the page a run asked for, and the pass's row to scroll to.
struct Route {
  ListPage page = ListPage::MainMenu;
  std::optional<int> jumpTo;  // the pass's page, at this row
  bool operator==(const Route&) const = default;
};
Route ReturnRoute(ListPage back, int battlePassRow);

// What a tap on a cell, or a claim, reports of its reward: an id and a number. Only songs, coins, weapons (by their
// name's term) and sting props report.
struct ListItem {
  std::string id;
  int num = 0;
  bool operator==(const ListItem&) const = default;
};
std::optional<ListItem> ListItemOf(PassRewardType type, int songId, int amount, const std::string& nameTerm);

// What the head of the page shows of the level worked toward: how full its bar is, the experience in it, and the
// level's label. At the last level (`nextLevel == curLevel`) the bar is full and says so, under the level itself.
struct Bar {
  float fill = 0;
  std::string exp;
  std::string level;
  bool operator==(const Bar&) const = default;
};
Bar BarOf(int curLevel, int nextLevel, int curExp, int nextLevelExp);

// The menu's button shows the level reached, one less than the page's label (the level worked toward) until the bar
// is full; "MAX" and any other words stay as they are.
std::string MenuLevelLabel(const std::string& pageLabel, float fill);

}  // namespace marvolune::page_rules
