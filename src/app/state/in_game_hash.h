/*
 * Gives animator states and triggers compile-time names, so that callers share a constant instead
 * of repeating a literal. The values are plain text: the compiler catches a misspelled constant,
 * but not a value that differs from the name in the animator. Some numbered families are arrays,
 * to be picked by index. `inline constexpr` lets many source files include the header and share
 * one definition.
 */
#pragma once

#include <array>
#include <string_view>

// The names of animator states and triggers that code relies on.
namespace marvolune::InGameHash {

using Name = std::string_view;

// The runner's states.
inline constexpr Name StateIdle = "Idle";
inline constexpr Name StateRun = "Run";
inline constexpr Name StateWeaponPreviewIdleToRun = "WeaponPreviewIdleToRun";
// The prefix is part of the value, so the state `UpperBody.attack1` and the trigger `attack1` are
// different strings and can't stand in for each other.
inline constexpr Name StateUpperBodyIdle = "UpperBody.Idle";
inline constexpr Name StateUpperBodyAttack1 = "UpperBody.attack1";
inline constexpr Name StateUpperBodyAttack2 = "UpperBody.attack2";
inline constexpr Name StateUpperBodyAttack3 = "UpperBody.attack3";
inline constexpr Name StateUpperBodyAttack1Short = "UpperBody.attack1_short";
inline constexpr Name StateUpperBodyAttack2Short = "UpperBody.attack2_short";
inline constexpr Name StateUpperBodyAttack3Short = "UpperBody.attack3_short";
// Index i holds the name with the same number, here and in `StatePossShowTurn` and
// `TransitionPossShow`: index 3 gives `PossShow3FightIdle`, `PossShow3Turn` and `PossShow3`. Keep
// the three in step; a name dropped from a list would still compile and leave an empty view at the
// end.
inline constexpr std::array<Name, 8> StatePossShowFightIdle{
    "PossShow0FightIdle", "PossShow1FightIdle", "PossShow2FightIdle", "PossShow3FightIdle",
    "PossShow4FightIdle", "PossShow5FightIdle", "PossShow6FightIdle", "PossShow7FightIdle"};
inline constexpr std::array<Name, 8> StatePossShowTurn{"PossShow0Turn", "PossShow1Turn", "PossShow2Turn",
                                                       "PossShow3Turn", "PossShow4Turn", "PossShow5Turn",
                                                       "PossShow6Turn", "PossShow7Turn"};

// The runner's triggers.
inline constexpr Name TransitionWeaponPreviewToIdle = "WeaponPreviewToIdle";
inline constexpr Name TransitionPreviewWeapon = "PreviewWeapon";
inline constexpr Name TransitionFalling = "Falling";
inline constexpr Name TransitionFallToGround = "FallToGround";
// The value is `IdleToRun`; plain `Run` is the state's name.
inline constexpr Name TransitionRun = "IdleToRun";
inline constexpr Name TransitionAttack1 = "attack1";
inline constexpr Name TransitionAttack2 = "attack2";
inline constexpr Name TransitionAttack3 = "attack3";
// The short follow-ups join 1 with 2 and 2 with 3, in both directions; no name here joins 1 and 3
// directly.
inline constexpr Name TransitionAttack1To2Short = "attack1To2_short";
inline constexpr Name TransitionAttack3To2Short = "attack3To2_short";
inline constexpr Name TransitionAttack2To3Short = "attack2To3_short";
inline constexpr Name TransitionAttack2To1Short = "attack2To1_short";
inline constexpr Name TransitionAttack2ShortTo3Short = "attack2_shortTo3_short";
inline constexpr Name TransitionAttack2ShortTo1Short = "attack2_shortTo1_short";
inline constexpr Name TransitionAttack1ShortTo2Short = "attack1_shortTo2_short";
inline constexpr Name TransitionAttack3ShortTo2Short = "attack3_shortTo2_short";
inline constexpr std::array<Name, 3> TransitionWeaponAttackPreview{"WeaponAttackPreview0", "WeaponAttackPreview1",
                                                                   "WeaponAttackPreview2"};
// Counts from 1, unlike the other arrays here: index 0 is `Dead1` and index 2 is `Dead3`.
inline constexpr std::array<Name, 3> TransitionDead{"Dead1", "Dead2", "Dead3"};
inline constexpr std::array<Name, 8> TransitionPossShow{"PossShow0", "PossShow1", "PossShow2", "PossShow3",
                                                        "PossShow4", "PossShow5", "PossShow6", "PossShow7"};
inline constexpr Name EquipWeapon = "EquipWeapon";
inline constexpr Name BuyAndEquipWeapon = "BuyAndEquipWeapon";

// The result screen.
inline constexpr Name CompleteStepTwoShow = "CompleteStepTwoShow";
inline constexpr Name UpAnalysisPanel = "UpAnalysisPanel";
inline constexpr Name DownAnalysisPanel = "DownAnalysisPanel";
inline constexpr Name BgEnter = "BgEnter";
inline constexpr Name DataEnter = "DataEnter";
inline constexpr Name NumberFade = "NumberFade";
inline constexpr Name AnalysisUpAnim = "AnalysisUpAnim";
inline constexpr Name NxtBtnEnter = "NxtBtnEnter";
inline constexpr Name NxtBtnScale = "NxtBtnScale";
inline constexpr Name Like = "Like";

}  // namespace marvolune::InGameHash
