#pragma once

#include <deque>
#include <vector>

namespace marvolune {

// The holiday machine's hats, in the catalogue's order, and whether the player owns each.
// Puts an unowned hat in the first cell when the first is owned, by one swap, so that the window opens on a question
// mark. Returns the order of the hats: cell i shows hat order[i].
std::vector<int> RollingOrder(const std::vector<bool>& owned);
// The cell that r, in [0, unowned), lands on: each unowned hat has the same chance. -1 when all are owned.
int RollingDraw(const std::vector<bool>& ownedByCell, int r);
int UnownedCount(const std::vector<bool>& owned);

// The reel of the holiday machine: cells a pitch apart that run down through the window, each taken back to the top
// once it has passed below it, then a settle onto the drawn cell, which slows into the window and stops at 0.
class RollingReel {
 public:
  // Canvas units between two cells that follow each other.
  static constexpr float kPitch = 660;

  explicit RollingReel(int cells);

  // Lays the cells out again from the top of the window down, in the order the reel holds them.
  void LayOut();
  // A step of the fast run.
  void RunStep();
  // Ends the fast run: the cell two further on becomes the one that stops in the window.
  int Settle();
  // A step of the slowing; true once the cell has reached the window, where the reel stops and the cells line up.
  bool SlowStep();

  float Y(int cell) const { return _y.at(cell); }
  const std::deque<int>& Order() const { return _order; }

 private:
  std::vector<float> _y;
  std::deque<int> _order;  // from the one in front, lowest, to the last
  float _slow = 80;        // units a step of the slowing
  float _sinceLow = 0;     // seconds since the slowing last lowered its step
};

}  // namespace marvolune
