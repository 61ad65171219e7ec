#pragma once

#include <array>
#include <string_view>

namespace marvolune {

// The numbers and names of both enums are stored in saves, preferences and configuration files.
enum class MusicStyle { elec, hipop, popular, rock, anim, kpop, jpop, Null };
enum class Difficulty { Easy, Normal, Hard, Expert, Insane };

inline constexpr int kMusicStyleCount = 7;
inline constexpr int kDifficultyCount = 5;

constexpr std::string_view NameOf(MusicStyle style) {
  constexpr std::array kNames{"elec", "hipop", "popular", "rock", "anim", "kpop", "jpop"};
  const auto index = static_cast<size_t>(style);
  return index < kNames.size() ? kNames[index] : "Null";
}

// Empty for a number that is no difficulty.
constexpr std::string_view NameOf(Difficulty difficulty) {
  constexpr std::array kNames{"Easy", "Normal", "Hard", "Expert", "Insane"};
  const auto index = static_cast<size_t>(difficulty);
  return index < kNames.size() ? kNames[index] : "";
}

}  // namespace marvolune
