/*
 * Decides what a spin of the slot machine costs, which cell it wins and how its lights move.
 * Chance comes in through `pick` and ownership through `owned`, while light movements go out as
 * lists of timed steps. SlotRing works on the ring, the candidates and the player's draw record:
 * DrawANum chooses a cell from the draw windows and the pool, AfterWin takes the won gift out of
 * the pool and may swap in a candidate, and CheckDrawNum advances the count and the windows that
 * the next DrawANum reads.
 */
#include "battlepass/slot_rules.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/lists.h"
#include "engine/tween/ease.h"

namespace marvolune {
namespace {

constexpr int kCheapSpins = 5;      // spins that cost 200 more each; the later ones cost 400 more
constexpr int kCheapStep = 200;     // coins
constexpr int kDearStep = 400;      // coins
constexpr float kFirstStep = 0.1f;  // seconds a cell, as the highlight sets off
constexpr float kRisenStep = 0.3f;  // seconds a cell, where the first rise heads
constexpr float kLastStep = 0.7f;   // seconds a cell, where the slowing heads
constexpr float kRiseSeconds = 2;   // of each of the two rises
constexpr int kSlowFrom = 5;        // cells from the stop, by index, beyond which the slowing may begin
constexpr float kTickFrom = 0.2f;   // seconds a cell, from which each step ticks

// The kinds whose possession is asked through `owned`. For the other kinds the record's
// gotGiftList decides.
bool Owns(PassRewardType type) {
  return type == PassRewardType::Level || type == PassRewardType::Weapon || type == PassRewardType::Decoration;
}

}  // namespace

// The first five spins cost 200, 400, 600, 800 and 1000, the sixth 1400 and the seventh 1800.
// Subtracting 600 makes the dear line go on from 1000 without a jump. A `maxPrice` of 0 or less
// means no cap.
int SlotCoinPrice(int spinsToday, int maxPrice) {
  const int n = std::max(spinsToday, 0);
  const int price = n < kCheapSpins ? kCheapStep * (n + 1) : kDearStep * n - 3 * kCheapStep;
  return maxPrice > 0 ? std::min(price, maxPrice) : price;
}

// A bound belongs to the pile it opens: 9 gives pile 0, 10 gives 1, 40 gives 2, and 100 or more
// gives 3.
int SlotPropPile(int amount) {
  constexpr int kPileFrom[] = {10, 40, 100};  // the least amount of each pile after the first
  return static_cast<int>(std::ranges::upper_bound(kPileFrom, amount) - std::begin(kPileFrom));
}

int EligibleWeight(std::span<const SlotCell> cells) {
  int total = 0;
  for (const SlotCell& cell : cells) total += cell.eligible ? std::max(cell.weight, 0) : 0;
  return total;
}

std::vector<SlotCell> OnlyShown(std::vector<SlotCell> cells, const std::vector<bool>& shown) {
  for (size_t i = 0; i < cells.size(); ++i) cells[i].eligible = cells[i].eligible && i < shown.size() && shown[i];
  return cells;
}

// `r` must lie in [0, EligibleWeight). With eligible weights 3, 0 and 5, an `r` of 0 to 2 gives
// cell 0 and 3 to 7 gives cell 2. Both functions count a negative weight as 0, so that their sums
// agree. An `r` at or above the total gives -1.
int DrawCell(std::span<const SlotCell> cells, int r) {
  int sum = 0;
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    if (!cells[i].eligible) continue;
    sum += std::max(cells[i].weight, 0);
    if (sum > r) return i;
  }
  return -1;
}

bool SlotRing::Got(int giftId) const { return Has(_record.gotGiftList, giftId); }

bool SlotRing::OnRing(int giftId) const {
  return std::ranges::any_of(_ring, [giftId](const RewardGift& gift) { return gift.giftId == giftId; });
}

// Brings gotGiftList in line with what the player has by other means as well, such as a song
// unlocked elsewhere. It works both ways: a gift no longer owned leaves the list. Kinds outside
// Owns are left alone, since the list is their only record.
void SlotRing::SyncOwned(const Owned& owned) {
  auto sync = [&](const RewardGift& gift) {
    if (!Owns(gift.rewardType)) return;
    const bool has = owned(gift);
    if (has && !Got(gift.giftId)) _record.gotGiftList.push_back(gift.giftId);
    if (!has) std::erase(_record.gotGiftList, gift.giftId);
  };
  for (const RewardGift& gift : _ring) sync(gift);
  for (const RewardGift& gift : _candidates) sync(gift);
}

void SlotRing::ReplaceGot() {
  for (RewardGift& gift : _ring) {
    if (!gift.consume || !Got(gift.giftId)) continue;
    // The first match wins, so the candidates' order is their preference. OnRing sees the
    // replacements made earlier in this loop, which keeps one candidate from filling two cells.
    const auto candidate = std::ranges::find_if(_candidates, [&](const RewardGift& c) {
      return c.weight > 0 && c.rewardType == gift.rewardType && !OnRing(c.giftId) && !Got(c.giftId);
    });
    // With no candidate left the won gift stays on the ring, where Masked reports it.
    if (candidate == _candidates.end()) continue;
    // The pool holds an id once per unit of weight, so a candidate of weight 3 goes in three
    // times. Without this it would be shown but could not be drawn from the pool.
    _record.drawPool.insert(_record.drawPool.end(), candidate->weight, candidate->giftId);
    gift = *candidate;
  }
}

// A prop is won once it is in gotGiftList, and an ownable gift once the player has it. A cell of
// another kind stays eligible however often it is won.
std::vector<SlotCell> SlotRing::Cells(const Owned& owned) const {
  std::vector<SlotCell> cells;
  cells.reserve(_ring.size());
  for (const RewardGift& gift : _ring) {
    const bool won =
        gift.rewardType == PassRewardType::ScProp ? Got(gift.giftId) : Owns(gift.rewardType) && owned(gift);
    cells.push_back({gift.weight, !won});
  }
  return cells;
}

bool SlotRing::Masked(int cell) const {
  const RewardGift& gift = _ring.at(cell);
  return gift.consume && Got(gift.giftId);
}

// A gift that isn't consumed loses one copy, so one of weight 3 is down to two chances in the
// pool. A consumed gift loses all its copies and is recorded before ReplaceGot runs, which looks
// only at recorded gifts.
void SlotRing::AfterWin(int cell) {
  const RewardGift won = _ring.at(cell);
  std::vector<int>& pool = _record.drawPool;
  if (const auto copy = std::ranges::find(pool, won.giftId); copy != pool.end()) pool.erase(copy);
  if (!won.consume) return;
  std::erase(pool, won.giftId);
  if (!Got(won.giftId)) _record.gotGiftList.push_back(won.giftId);
  ReplaceGot();
}

int SlotRing::CellOf(int giftId) const {
  const auto at = std::ranges::find_if(_ring, [giftId](const RewardGift& gift) { return gift.giftId == giftId; });
  return at == _ring.end() ? -1 : static_cast<int>(at - _ring.begin());
}

// False if the ring has no gift of the type, so "none there" isn't taken for "all won". Missing is
// false in that case too, so it isn't simply the opposite.
bool SlotRing::AllGot(PassRewardType type, const Owned& owned) const {
  bool any = false;
  for (const RewardGift& gift : _ring) {
    if (gift.rewardType != type) continue;
    any = true;
    if (!(Owns(type) ? owned(gift) : Got(gift.giftId))) return false;
  }
  return any;
}

bool SlotRing::Missing(PassRewardType type, const Owned& owned) const {
  return std::ranges::any_of(_ring, [&](const RewardGift& gift) {
    return gift.rewardType == type && !(Owns(type) ? owned(gift) : Got(gift.giftId));
  });
}

// Falls back to the cells that aren't consumed when none of the type is left to win. `pick(n)`
// must return an index in [0, n), and it isn't called with 0: two empty lists give -1.
int SlotRing::GetTypeReward(PassRewardType type, const Owned& owned, const Pick& pick) const {
  std::vector<int> cells;
  for (int i = 0; i < Size(); ++i) {
    if (_ring[i].rewardType == type && !owned(_ring[i])) cells.push_back(i);
  }
  if (cells.empty()) {
    for (int i = 0; i < Size(); ++i) {
      if (!_ring[i].consume) cells.push_back(i);
    }
  }
  return cells.empty() ? -1 : cells[pick(static_cast<int>(cells.size()))];
}

// Once drawCount reaches a kind's max, that kind is forced if the ring still has one to win:
// weapons first, then decorations, then songs. Otherwise the pool decides. Gives -1 if the pool is
// empty or no try finds a cell to keep.
int SlotRing::DrawANum(const Owned& owned, const Pick& pick) const {
  const DrawThing& r = _record;
  if (r.drawCount >= r.curWeaponMaxTimes && Missing(PassRewardType::Weapon, owned)) {
    return GetTypeReward(PassRewardType::Weapon, owned, pick);
  }
  if (r.drawCount >= r.curDecMaxTimes && Missing(PassRewardType::Decoration, owned)) {
    return GetTypeReward(PassRewardType::Decoration, owned, pick);
  }
  if (r.drawCount >= r.curSongMaxTimes && Missing(PassRewardType::Level, owned)) {
    return GetTypeReward(PassRewardType::Level, owned, pick);
  }
  if (r.drawPool.empty()) return -1;
  // True while it is still too early for a kind. With a min of 5 and a max of 12, counts 0 to 4
  // refuse the kind, 5 to 11 leave it to chance, and from 12 on it is forced.
  auto inWindow = [&r](PassRewardType type) {
    switch (type) {
      case PassRewardType::Level: return r.drawCount < r.curSongMinTimes;
      case PassRewardType::Weapon: return r.drawCount < r.curWeaponMinTimes;
      case PassRewardType::Decoration: return r.drawCount < r.curDecMinTimes;
      default: return false;
    }
  };
  auto keepable = [&](int cell) {
    // A pool id may belong to a gift that isn't on the ring, for which CellOf gives -1.
    if (cell < 0) return false;
    const RewardGift& gift = _ring[cell];
    return !inWindow(gift.rewardType) && !AllGot(gift.rewardType, owned) && !(Owns(gift.rewardType) && owned(gift));
  };
  // Each water level adds a pick to the draw, and the best kind picked wins: a song, then a weapon
  // or decoration, then the rest. At level 2 a draw has three picks, so rare kinds come up more
  // often.
  const int picks = std::max(r.waterLevel, 0) + 1;
  for (int draw = 0; draw < kDrawTries; ++draw) {
    int song = -1, item = -1, other = -1;
    for (int p = 0; p < picks; ++p) {
      // The tries are bounded because the pool may hold nothing but ids that keepable refuses.
      for (int tries = 0; tries < kPickTries; ++tries) {
        const int cell = CellOf(r.drawPool[pick(static_cast<int>(r.drawPool.size()))]);
        if (!keepable(cell)) continue;
        const PassRewardType type = _ring[cell].rewardType;
        (type == PassRewardType::Level                                          ? song
         : type == PassRewardType::Weapon || type == PassRewardType::Decoration ? item
                                                                                : other) = cell;
        break;
      }
    }
    if (song >= 0) return song;
    if (item >= 0) return item;
    if (other >= 0) return other;
  }
  return -1;
}

// To be called once per draw. A cell of -1 still counts as a draw but moves no window.
void SlotRing::CheckDrawNum(int cell, const DrawThingConfig& config, const Owned& owned, const Pick& pick) {
  DrawThing& r = _record;
  ++r.drawCount;
  if (config.eachWaterLevel > 0 && r.drawCount % config.eachWaterLevel == 0) ++r.waterLevel;
  const bool allConsumables =
      std::ranges::all_of(_ring, [this](const RewardGift& gift) { return !gift.consume || Got(gift.giftId); });
  const bool allKept =
      std::ranges::all_of(_ring, [&owned](const RewardGift& gift) { return !Owns(gift.rewardType) || owned(gift); });
  // Comes after the rise above, so that a level gained on this very draw is cleared too once there
  // is nothing left to favour.
  if (allConsumables || allKept) r.waterLevel = 0;
  if (cell < 0 || cell >= Size()) return;
  constexpr int kJitterFrom = -2, kJitterTo = 2;  // the end of a window moves by a number in [-2, 2)
  const auto move = [&](int& min, int& max, int configMin, int configMax) {
    // The window starts anew at the current count. At draw 20, with a configured 5 and 12, min
    // becomes 25 and max 30 to 33, as `pick(4)` gives 0 to 3.
    min = r.drawCount + configMin;
    max = r.drawCount + configMax + kJitterFrom + pick(kJitterTo - kJitterFrom);
  };
  // Reads the right kind even after AfterWin has replaced the gift, since a candidate has the type
  // of the gift it replaces.
  switch (_ring[cell].rewardType) {
    case PassRewardType::Level:
      move(r.curSongMinTimes, r.curSongMaxTimes, config.songMinTimes, config.songMaxTimes);
      break;
    case PassRewardType::Weapon:
      move(r.curWeaponMinTimes, r.curWeaponMaxTimes, config.weaponMinTimes, config.weaponMaxTimes);
      break;
    case PassRewardType::Decoration:
      move(r.curDecMinTimes, r.curDecMaxTimes, config.weaponMinTimes, config.weaponMaxTimes);
      break;
    default: break;
  }
}

// The light speeds up, then slows for at least two seconds and on until it meets `stop`. An
// impossible stop or an empty ring gives no steps.
std::vector<SpinStep> PlanSpin(int from, int stop, int cells) {
  std::vector<SpinStep> steps;
  if (cells <= 0 || stop < 0 || stop >= cells) return steps;
  // Wraps a negative start too: -1 on a ring of 12 becomes 11.
  int index = ((from % cells) + cells) % cells;
  float now = 0, slowSince = 0, slowFrom = 0;
  bool slowing = false;
  int lit = 0;
  auto stepTime = [&] {
    if (!slowing)
      return kFirstStep + (kRisenStep - kFirstStep) * Eased(Ease::InQuint, std::min(now / kRiseSeconds, 1.0f));
    const float t = std::min((now - slowSince) / kRiseSeconds, 1.0f);
    return slowFrom + (kLastStep - slowFrom) * Eased(Ease::InQuint, t);
  };
  for (;;) {
    // A ring too small to be more than five cells from the stop slows once the light has been round it.
    if (!slowing && (std::abs(index - stop) > kSlowFrom || lit >= cells)) {
      // Must be read before `slowing` is set, as stepTime would then use the slowing curve, which
      // itself starts from slowFrom.
      slowFrom = stepTime();
      slowing = true;
      slowSince = now;
    }
    // The light passes every cell in turn, so `stop` is met within one round after the two
    // seconds. The closing step lasts 0 seconds and ticks.
    if (slowing && now - slowSince >= kRiseSeconds && index == stop) {
      steps.push_back({index, 0, true});
      return steps;
    }
    const float seconds = stepTime();
    steps.push_back({index, seconds, slowing && seconds >= kTickFrom});
    now += seconds;
    index = (index + 1) % cells;
    ++lit;
  }
}

std::vector<int> AlternateLooks(int bulbs, int looks, bool evenLit) {
  std::vector<int> shown(std::max(bulbs, 0));
  for (int i = 0; i < bulbs; ++i) shown[i] = ((i % 2 == 0) == evenLit) ? 0 : looks - 1;
  return shown;
}

// The head is the brightest, and each bulb behind it one look dimmer. With 18 bulbs and 5 looks,
// step 0 gives bulb 0 look 0, bulb 17 look 1 and bulb 16 look 2. The double modulo wraps the trail
// below 0.
std::vector<int> ChaseLooks(int bulbs, int looks, int step) {
  std::vector<int> shown(std::max(bulbs, 0), looks - 1);
  if (bulbs <= 0) return shown;
  for (int behind = 0; behind < looks && behind < bulbs; ++behind) {
    const int bulb = (((step - behind) % bulbs) + bulbs) % bulbs;
    shown[bulb] = behind;
  }
  return shown;
}

std::vector<LookStep> PlanFlash(int bulbs, int looks, float seconds, float step) {
  std::vector<LookStep> steps;
  // A step of 0 would never bring the count to `seconds`.
  if (step <= 0) return steps;
  bool lit = true;
  // The last step is played in full, so the flash may outlast `seconds`: 1.6 at 0.3 a step makes
  // six steps, 1.8 seconds, and ends unlit.
  for (float counted = 0; counted < seconds; counted += step, lit = !lit) {
    steps.push_back({std::vector<int>(std::max(bulbs, 0), lit ? 0 : looks - 1), step});
  }
  return steps;
}

std::vector<LookStep> PlanAllLight(int bulbs, int looks, float lightSeconds, float flashSeconds, float step) {
  std::vector<LookStep> steps{{std::vector<int>(std::max(bulbs, 0), std::min(kAllLitLook, looks - 1)), lightSeconds}};
  for (LookStep& flash : PlanFlash(bulbs, looks, flashSeconds, step)) steps.push_back(std::move(flash));
  return steps;
}

}  // namespace marvolune
