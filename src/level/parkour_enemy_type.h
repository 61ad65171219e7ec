#pragma once

namespace marvolune {

// The kinds of object on the track. A "JiuCai" is a target of the second kind.
enum class ParkourEnemyType { Cube, Sting, EndEntity, JiuCai, RiseSting, RiseCube, RiseJiucai, FakeItem, Null };

constexpr bool IsCube(ParkourEnemyType type) {
  return type == ParkourEnemyType::Cube || type == ParkourEnemyType::RiseCube;
}

}  // namespace marvolune
