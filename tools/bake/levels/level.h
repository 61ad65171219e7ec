#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

enum class Difficulty { Easy, Normal, Hard, Expert, Insane };
inline constexpr std::string_view kDifficultyNames[] = {"easy", "normal", "hard", "expert", "insane"};

// Lanes run from -2 (left) to 2 (right), one unit apart.
inline constexpr int kOuterLane = 2;
inline constexpr double kRunSpeed = 30;  // units per second

struct Entity {
  enum class Kind { Cube, Bonus, Sting, Marker };

  Kind kind = Kind::Marker;
  double beat = 0;
  int lane = 0;
  std::string label;  // what the track makes of it
  int volume = 0;     // for a fake: how far ahead of the runner it rides
};

struct Lighting {
  double beat = 0;
  std::array<std::string, 9> colors;
  std::array<double, 8> intensities{};
  std::array<int, 7> lasers{};
};

struct Level {
  double tempo = 120;
  std::vector<Entity> entities;  // in order of beat
  std::vector<Lighting> lighting;

  double Seconds(double beats) const { return beats * 60 / tempo; }
};

// The level description that the game loads.
std::string LevelJson(const Level& level, std::string_view musicName);

}  // namespace bake
