/*
 * Follows the lanes a runner can have reached, as a set of ranges carried forward in time. Cubes
 * and stings become demands sorted by time. Between two demands the ranges widen by what a hand
 * can drag, and each demand then cuts them down. The first demand that leaves no range gives the
 * beat.
 */
#include "bake/levels/proof.h"

#include <algorithm>

namespace bake {
namespace {

// In units from the object's centre, and all stricter than the game's colliders.
constexpr double kCutReach = 0.3;
constexpr double kStingReach = 0.7;
constexpr double kStingDepth = 1.5;

struct Range {
  double left, right;
};

// At `time` the runner must be inside the range, or outside it.
struct Demand {
  double time, beat;
  Range range;
  bool inside;
};

std::vector<Demand> DemandsOf(const Level& level) {
  std::vector<Demand> demands;
  for (const Entity& entity : level.entities) {
    const double time = level.Seconds(entity.beat);
    if (entity.kind == Entity::Kind::Cube) {
      demands.push_back({time, entity.beat, {entity.lane - kCutReach, entity.lane + kCutReach}, true});
    } else if (entity.kind == Entity::Kind::Sting) {
      // No hand is fast enough to cross a sting between its front, its middle and its back.
      for (const double depth : {-kStingDepth, 0.0, kStingDepth}) {
        demands.push_back(
            {time + depth / kRunSpeed, entity.beat, {entity.lane - kStingReach, entity.lane + kStingReach}, false});
      }
    }
  }
  std::ranges::stable_sort(demands, {}, &Demand::time);
  return demands;
}

// Comparing with the last range is enough to merge overlaps, because the places come sorted from
// left to right and Meeting keeps that order.
std::vector<Range> Widened(const std::vector<Range>& places, double by) {
  std::vector<Range> widened;
  for (const Range& place : places) {
    const Range wide{std::max<double>(place.left - by, -kOuterLane), std::min<double>(place.right + by, kOuterLane)};
    if (!widened.empty() && wide.left <= widened.back().right) {
      widened.back().right = wide.right;
    } else {
      widened.push_back(wide);
    }
  }
  return widened;
}

std::vector<Range> Meeting(const std::vector<Range>& places, const Demand& demand) {
  std::vector<Range> kept;
  const auto keep = [&](double left, double right) {
    if (left <= right) kept.push_back({left, right});
  };
  for (const Range& place : places) {
    if (demand.inside) {
      keep(std::max(place.left, demand.range.left), std::min(place.right, demand.range.right));
    } else {
      // Staying outside can split one place in two. The edges themselves stay allowed, even as a
      // range of zero width.
      keep(place.left, std::min(place.right, demand.range.left));
      keep(std::max(place.left, demand.range.right), place.right);
    }
  }
  return kept;
}

}  // namespace

std::optional<double> FirstImpossibleBeat(const Level& level, double lanesPerSecond) {
  std::vector<Range> places{{0, 0}};
  double time = 0;
  for (const Demand& demand : DemandsOf(level)) {
    // With an outer lane of at least 1 and 4 lanes a second, a cube in lane 1 after 0.25 s turns
    // {0, 0} into {-1, 1} and then {0.7, 1}. The 0.0 covers a sting whose front lies before the
    // start.
    places = Meeting(Widened(places, std::max(0.0, demand.time - time) * lanesPerSecond), demand);
    if (places.empty()) return demand.beat;
    time = demand.time;
  }
  return std::nullopt;
}

}  // namespace bake
