/*
 * Works out the spin price, the prize draw, the upkeep of the ring after a win, and the timed
 * steps of the highlight and the bulbs. For a draw, Cells turns the gifts into weights, OnlyShown
 * drops the cells without a picture, EligibleWeight gives the range of r and DrawCell maps r to a
 * cell. AfterWin then updates the caller's ring and record, which SlotRing holds by reference. The
 * light functions keep no state and wait for nothing: they return looks or steps for the caller to
 * play.
 */
#include "battlepass/slotmachine/slot_rules.h"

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

// The kinds whose got mark follows what the player owns, not what the ring has given out.
bool Owns(PassRewardType type) {
  return type == PassRewardType::Level || type == PassRewardType::Weapon || type == PassRewardType::Decoration;
}

}  // namespace

int SlotCoinPrice(int spinsToday, int maxPrice) {
  const int n = std::max(spinsToday, 0);
  // Taking off 600 joins the two slopes: n = 4 gives 1000 and n = 5 gives 2000 - 600 = 1400.
  const int price = n < kCheapSpins ? kCheapStep * (n + 1) : kDearStep * n - 3 * kCheapStep;
  return maxPrice > 0 ? std::min(price, maxPrice) : price;
}

int SlotPropPile(int amount) {
  constexpr int kPileFrom[] = {10, 40, 100};  // the least amount of each pile after the first
  // An amount equal to a bound belongs to the larger pile: 9 gives 0, 10 gives 1 and 100 gives 3.
  return static_cast<int>(std::ranges::upper_bound(kPileFrom, amount) - std::begin(kPileFrom));
}

int EligibleWeight(std::span<const SlotCell> cells) {
  int total = 0;
  // A negative weight counts as 0 here and in DrawCell; the two must agree, or some r would land
  // on no cell.
  for (const SlotCell& cell : cells) total += cell.eligible ? std::max(cell.weight, 0) : 0;
  return total;
}

std::vector<SlotCell> OnlyShown(std::vector<SlotCell> cells, const std::vector<bool>& shown) {
  for (size_t i = 0; i < cells.size(); ++i) cells[i].eligible = cells[i].eligible && i < shown.size() && shown[i];
  return cells;
}

int DrawCell(std::span<const SlotCell> cells, int r) {
  int sum = 0;
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    if (!cells[i].eligible) continue;
    sum += std::max(cells[i].weight, 0);
    // Strictly greater, so that a cell of weight 0 is passed over for any r from 0 up.
    if (sum > r) return i;
  }
  return -1;
}

bool SlotRing::Got(int giftId) const { return Has(_record.gotGiftList, giftId); }

bool SlotRing::OnRing(int giftId) const {
  return std::ranges::any_of(_ring, [giftId](const RewardGift& gift) { return gift.giftId == giftId; });
}

void SlotRing::SyncOwned(const Owned& owned) {
  auto sync = [&](const RewardGift& gift) {
    if (!Owns(gift.rewardType)) return;
    const bool has = owned(gift);
    if (has && !Got(gift.giftId)) _record.gotGiftList.push_back(gift.giftId);
    if (!has) std::erase(_record.gotGiftList, gift.giftId);
  };
  for (const RewardGift& gift : _ring) sync(gift);
  // Candidates are synced too, so that ReplaceGot passes over those the player already owns.
  for (const RewardGift& gift : _candidates) sync(gift);
}

void SlotRing::ReplaceGot() {
  for (RewardGift& gift : _ring) {
    if (!gift.consume || !Got(gift.giftId)) continue;
    const auto candidate = std::ranges::find_if(_candidates, [&](const RewardGift& c) {
      // OnRing sees the cells already replaced in this pass, so two cells can't take the same
      // candidate.
      return c.weight > 0 && c.rewardType == gift.rewardType && !OnRing(c.giftId) && !Got(c.giftId);
    });
    if (candidate == _candidates.end()) continue;
    // One copy for each unit of weight: a candidate of weight 3 adds its id three times.
    _record.drawPool.insert(_record.drawPool.end(), candidate->weight, candidate->giftId);
    gift = *candidate;
  }
}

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

void SlotRing::AfterWin(int cell) {
  // A copy, since ReplaceGot may overwrite this cell.
  const RewardGift won = _ring.at(cell);
  std::vector<int>& pool = _record.drawPool;
  // A gift that isn't consumable loses one copy a win and stays on the ring.
  if (const auto copy = std::ranges::find(pool, won.giftId); copy != pool.end()) pool.erase(copy);
  if (!won.consume) return;
  std::erase(pool, won.giftId);
  if (!Got(won.giftId)) _record.gotGiftList.push_back(won.giftId);
  ReplaceGot();
}

std::vector<SpinStep> PlanSpin(int from, int stop, int cells) {
  std::vector<SpinStep> steps;
  if (cells <= 0 || stop < 0 || stop >= cells) return steps;
  // Brings any start into the ring, negative ones too: -1 of 12 cells becomes 11.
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
      // Must come before `slowing` is set, as stepTime reads it; the slowing thus starts from the
      // pace reached.
      slowFrom = stepTime();
      slowing = true;
      slowSince = now;
    }
    // Past the two seconds the pace holds at its slowest until the light comes to `stop`, less
    // than a round later.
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

std::vector<int> ChaseLooks(int bulbs, int looks, int step) {
  std::vector<int> shown(std::max(bulbs, 0), looks - 1);
  if (bulbs <= 0) return shown;
  // The tail ends at the ring's size, or on a small ring it would wrap and dim its own head.
  for (int behind = 0; behind < looks && behind < bulbs; ++behind) {
    // Wraps a tail that reaches back past bulb 0: at step 0 of 10 bulbs, the one behind is bulb 9.
    const int bulb = (((step - behind) % bulbs) + bulbs) % bulbs;
    shown[bulb] = behind;
  }
  return shown;
}

std::vector<LookStep> PlanFlash(int bulbs, int looks, float seconds, float step) {
  std::vector<LookStep> steps;
  // A step of 0 or less would never end the loop below.
  if (step <= 0) return steps;
  bool lit = true;
  // Each step holds in full, so the flash may outlast `seconds`: 1 s in steps of 0.4 gives three,
  // 1.2 s in all.
  for (float counted = 0; counted < seconds; counted += step, lit = !lit) {
    steps.push_back({std::vector<int>(std::max(bulbs, 0), lit ? 0 : looks - 1), step});
  }
  return steps;
}

std::vector<LookStep> PlanAllLight(int bulbs, int looks, float lightSeconds, float flashSeconds, float step) {
  // With fewer than five looks, the last one stands in, to stay in range.
  std::vector<LookStep> steps{{std::vector<int>(std::max(bulbs, 0), std::min(kAllLitLook, looks - 1)), lightSeconds}};
  for (LookStep& flash : PlanFlash(bulbs, looks, flashSeconds, step)) steps.push_back(std::move(flash));
  return steps;
}

}  // namespace marvolune
