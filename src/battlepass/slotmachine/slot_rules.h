#pragma once

#include <functional>
#include <span>
#include <vector>

#include "data/config/config_records.h"
#include "data/config/data_assets.h"
#include "data/save/save_records.h"

namespace marvolune {

// The price in coins of the next coin spin, after `spinsToday` of them: 200, 400, ... 1000 for the first five, then
// 400 more a spin (1400, 1800, ...), and never above `maxPrice` when that is set.
int SlotCoinPrice(int spinsToday, int maxPrice);

// The size of the pile of sting props that a gift of `amount` shows, 0 to 3: under 10, under 40, under 100, and more.
int SlotPropPile(int amount);

// A cell of the ring as the draw sees it: what it weighs, and whether it can be won at all now.
struct SlotCell {
  int weight = 0;
  bool eligible = true;
};

// The values of r that a draw may take: the weights of the cells that can be won. 0 means there is nothing to win.
int EligibleWeight(std::span<const SlotCell> cells);
// The cells as a spin may land on them: one that the ring doesn't show, past its last cell or left empty for want of
// a picture, can't be won. `shown[i]` tells whether cell i shows its gift.
std::vector<SlotCell> OnlyShown(std::vector<SlotCell> cells, const std::vector<bool>& shown);
// The cell that r, in [0, EligibleWeight), lands on: each eligible cell takes as many values as it weighs, in ring
// order. With weights 5, 0, 5, r = 0-4 gives cell 0 and 5-9 cell 2. -1 when r lands on none.
int DrawCell(std::span<const SlotCell> cells, int r);

// The ring of the slot machine and the player's draw record, kept in step: which gifts are got, what a won gift
// leaves in its place, and what the pool holds. `ring` is the model's own, so a candidate put in a cell stays there.
class SlotRing {
 public:
  using Owned = std::function<bool(const RewardGift&)>;

  SlotRing(std::vector<RewardGift>& ring, const std::vector<RewardGift>& candidates, DrawThing& record)
      : _ring(ring), _candidates(candidates), _record(record) {}

  // Songs, weapons and decorations count as got exactly while the player owns them.
  void SyncOwned(const Owned& owned);
  // Each won consumable gives its cell to the first candidate of its kind not yet got, whose copies join the pool.
  // A cell with none left keeps its gift, masked.
  void ReplaceGot();
  // What the draw sees: owned songs, weapons and decorations, and sting props already won, can't be won.
  std::vector<SlotCell> Cells(const Owned& owned) const;
  // A won consumable that no candidate replaced.
  bool Masked(int cell) const;
  // Takes the won gift's copy out of the pool; a consumable leaves the pool, counts as got and may be replaced.
  void AfterWin(int cell);

  const RewardGift& Gift(int cell) const { return _ring.at(cell); }
  int Size() const { return static_cast<int>(_ring.size()); }

 private:
  bool Got(int giftId) const;
  bool OnRing(int giftId) const;

  std::vector<RewardGift>& _ring;
  const std::vector<RewardGift>& _candidates;
  DrawThing& _record;
};

// One step of the highlight round the ring: the cell lit, and for how long.
struct SpinStep {
  int cell = 0;
  float seconds = 0;
  bool slow = false;  // the steps of the last, slowing part, each of which ticks
};

// The highlight's way from `from` to `stop` on a ring of `cells`: a step every 0.1 s at first, rising, and once the
// light is more than five cells from the stop (or, on a small ring, has been round once) slowing to 0.7 s over two
// seconds, then stopping the next time it reaches `stop`. The last step is `stop`, with no wait.
std::vector<SpinStep> PlanSpin(int from, int stop, int cells);

// The look of each bulb of a ring of `bulbs`, among `looks` looks from 0, the brightest, to looks - 1, unlit.
// Alternating: the even bulbs lit and the odd unlit, or the other way round.
std::vector<int> AlternateLooks(int bulbs, int looks, bool evenLit);
// A comet at `step` of the chase: its head on bulb `step`, lit brightest, and a tail that fades over the bulbs
// behind it, one look a bulb; the rest unlit.
std::vector<int> ChaseLooks(int bulbs, int looks, int step);

// A step of a timed pattern: the look of each bulb, or which lights are on, and for how long it holds.
struct LookStep {
  std::vector<int> looks;
  float seconds = 0;
};
// The look every bulb takes when the whole ring is lit at once.
inline constexpr int kAllLitLook = 4;
// The flash after a spin: every bulb lit, then unlit, a step each `step` seconds until `seconds` are counted.
std::vector<LookStep> PlanFlash(int bulbs, int looks, float seconds, float step);
// The whole ring lit for `lightSeconds`, then the flash.
std::vector<LookStep> PlanAllLight(int bulbs, int looks, float lightSeconds, float flashSeconds, float step);

}  // namespace marvolune
