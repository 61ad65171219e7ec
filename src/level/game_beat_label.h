#pragma once

#include <string_view>

#include "level/parkour_enemy_type.h"

namespace marvolune {

// The four channels through which a level makes objects rise. Targets of the second kind use the cubes'.
enum class RiseFlagType { StingA, StingB, CubeA, CubeB, Null };

// The words with which a level says what stands on a beat. The predicates expect lower case, unless they say otherwise.
namespace GameBeatLabel {

using Label = std::string_view;

inline constexpr Label Cube = "cube", Sting = "sting", EndEntity = "endentity", JiuCai = "jiucai";
// The tags of the colliders of targets, and of stings.
inline constexpr Label Enemy = "enemy", Wall = "wall";

inline constexpr Label RiseCube = "cube-rise", RiseCube2 = "cube2-rise";
inline constexpr Label RiseJiucai = "jiucai-rise", RiseJiucai2 = "jiucai2-rise";
inline constexpr Label RiseSting = "sting-rise", RiseSting2 = "sting2-rise";

inline constexpr Label CubeRiseStart = "cube-rise-start", CubeRiseStart2 = "cube2-rise-start";
inline constexpr Label CubeRiseEnd = "cube-rise-end", CubeRiseEnd2 = "cube2-rise-end";
inline constexpr Label CubeRiseWave = "cube-rise-wave", CubeRiseWave2 = "cube2-rise-wave";
inline constexpr Label StingRiseStart = "sting-rise-start", StingRiseStart2 = "sting2-rise-start";
inline constexpr Label StingRiseEnd = "sting-rise-end", StingRiseEnd2 = "sting2-rise-end";
inline constexpr Label StingRiseWave = "sting-rise-wave", StingRiseWave2 = "sting2-rise-wave";

inline constexpr Label FakeCubeDefault = "cube-fake-start", FakeStingDefault = "sting-fake-start";
inline constexpr Label FakeItemEnd = "fake-end";

constexpr bool IsRiseCube(Label label) { return label == RiseCube || label == RiseCube2; }
constexpr bool IsRiseJiucai(Label label) { return label == RiseJiucai || label == RiseJiucai2; }
constexpr bool IsRiseSting(Label label) { return label == RiseSting || label == RiseSting2; }
constexpr bool IsCube(Label label) { return label == Cube || IsRiseCube(label) || label == FakeCubeDefault; }
constexpr bool IsJiucai(Label label) { return label == JiuCai || IsRiseJiucai(label); }

// These two ignore case.
bool Contains(std::string_view source, std::string_view value);
bool isFunctionModel(std::string_view text);

// For a label that they don't apply to, these log an error and give `Null`.
ParkourEnemyType GetRiseParkourType(Label label);
RiseFlagType GetRiseFlagType(Label label);

}  // namespace GameBeatLabel
}  // namespace marvolune
