#pragma once

#include <string>

namespace marvolune {

// A look of the run, and the event that an item belongs to. The numbers are the scenes' keys.
enum class Theme {
  BadApple = -3,
  Classic,
  Normal,
  Weapon,
  Summer,
  Halloween,
  BattlePass,
  BattlePassFree,
  XiangSu,
  Summer2,
  Halloween2,
  Chrismas,
  SpaceRhythm,
  WorldCup,
  Null,
};

// As the enumerator is spelled; the number for any other value.
std::string NameOf(Theme theme);

}  // namespace marvolune
