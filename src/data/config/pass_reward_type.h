#pragma once

#include <string_view>

namespace marvolune {

// The kinds of reward. The numbers are stored in configuration files.
enum class PassRewardType {
  Level,
  Coin,
  Weapon,
  ScProp,  // a sting prop
  Power,   // energy
  BpExp,
  Meme,  // an emote
  Decoration,
  BpSeasion,
  Gift,
  Diamond,
  Others,
  Null,
};

// The values that an `Others` reward carries.
namespace OtherRewardStr {
inline constexpr std::string_view NoAd = "NoAd";
inline constexpr std::string_view All_Song = "All Songs";
inline constexpr std::string_view All_Weapon = "All Weapons";
inline constexpr std::string_view All_Hats = "All Hats";
inline constexpr std::string_view All_Gift = "All Gifts";
}  // namespace OtherRewardStr

}  // namespace marvolune
