/*
 * Compile-time tests that sort the values of `Theme` into groups, where a group may hold two
 * themes.
 */
#pragma once

#include "data/config/theme.h"

// Which event a theme belongs to. For a scene's number, ask about `Theme{number}`.
namespace marvolune {

constexpr bool IsHalloweenTheme(Theme theme) { return theme == Theme::Halloween || theme == Theme::Halloween2; }
constexpr bool IsChrismasTheme(Theme theme) { return theme == Theme::Chrismas; }
constexpr bool IsSummerGift(Theme theme) { return theme == Theme::Summer || theme == Theme::Summer2; }
constexpr bool IsDefaultTheme(Theme theme) { return theme == Theme::Classic || theme == Theme::Normal; }
constexpr bool IsSpaceRhythmTheme(Theme theme) { return theme == Theme::SpaceRhythm; }
constexpr bool IsWorldCupTheme(Theme theme) { return theme == Theme::WorldCup; }
// Built from the tests above, so a theme added to one of the five used here becomes limited too.
// Classic and Normal give false.
constexpr bool IsLimitedTheme(Theme theme) {
  return IsSummerGift(theme) || IsHalloweenTheme(theme) || IsChrismasTheme(theme) || IsSpaceRhythmTheme(theme) ||
         IsWorldCupTheme(theme);
}

}  // namespace marvolune
