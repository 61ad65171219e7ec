#include "battlepass/slotmachine/rolling_rules.h"

#include <algorithm>
#include <numeric>

namespace marvolune {
namespace {

// In canvas units, whatever the size of a cell: the window shows one cell at a time, and the next stands well clear.
constexpr float kRunStep = 300;       // a step of the fast run
constexpr float kPassed = -560;       // below which a cell goes back to the top
constexpr float kSlowFirst = 80;      // the slowing's first step
constexpr float kSlowLeast = 10;      // and its least
constexpr float kSlowLower = 1;       // by which it lowers
constexpr float kWindow = 5;          // a cell this close above the window has reached it
constexpr float kStep = 0.02f;        // seconds a step
constexpr float kLowerEvery = 0.05f;  // seconds between two lowerings of the slowing's step

}  // namespace

std::vector<int> RollingOrder(const std::vector<bool>& owned) {
  std::vector<int> order(owned.size());
  std::iota(order.begin(), order.end(), 0);
  if (owned.empty() || !owned[0]) return order;
  const auto unowned = std::ranges::find(owned, false);
  if (unowned != owned.end()) std::swap(order[0], order[unowned - owned.begin()]);
  return order;
}

int UnownedCount(const std::vector<bool>& owned) { return static_cast<int>(std::ranges::count(owned, false)); }

int RollingDraw(const std::vector<bool>& ownedByCell, int r) {
  for (int i = 0; i < static_cast<int>(ownedByCell.size()); ++i) {
    if (!ownedByCell[i] && r-- == 0) return i;
  }
  return -1;
}

RollingReel::RollingReel(int cells) : _y(std::max(cells, 0)) {
  for (int i = 0; i < cells; ++i) _order.push_back(i);
  LayOut();
}

void RollingReel::LayOut() {
  for (size_t k = 0; k < _order.size(); ++k) _y[_order[k]] = k * kPitch;
}

void RollingReel::RunStep() {
  if (_order.empty()) return;
  for (const int cell : _order) _y[cell] -= kRunStep;
  if (_y[_order.front()] < kPassed) {
    const int passed = _order.front();
    _y[passed] = _y[_order.back()] + kPitch;
    _order.pop_front();
    _order.push_back(passed);
  }
}

int RollingReel::Settle() {
  if (_order.empty()) return -1;
  for (int twice = 0; twice < 2; ++twice) {
    _order.push_back(_order.front());
    _order.pop_front();
  }
  _slow = kSlowFirst;
  _sinceLow = 0.1f;
  return _order.front();
}

bool RollingReel::SlowStep() {
  if (_order.empty()) return true;
  if (_y[_order.front()] >= kWindow) {
    for (const int cell : _order) _y[cell] -= _slow;
    _sinceLow += kStep;
    if (_sinceLow >= kLowerEvery && _slow > kSlowLeast) {
      _sinceLow = 0;
      _slow -= kSlowLower;
    }
    return false;
  }
  // The cells line up from the window up; the last, just below the window, stays.
  for (size_t k = 0; k + 1 < _order.size(); ++k) _y[_order[k]] = k * kPitch;
  return true;
}

}  // namespace marvolune
