/*
 * Maps difficulties and music styles to colours and names, and computes random and light colours.
 * Numbers outside the known difficulties are accepted and get a fallback, so callers needn't check
 * them first.
 */
#include "app/util/color_tool.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/random.h"

namespace marvolune {
namespace {

// Indexed by difficulty number, so the order must follow the `Difficulty` enum.
constexpr std::array<Color, kDifficultyCount> DifficultyColors = {
    Color::Hex(0x87FF46), Color::Hex(0x3ED4FF), Color::Hex(0xFD4CFF), Color::Hex(0xFFDD40), Color::Hex(0xFF3535)};

// The intensity, in stops, at which a light has its plain colour.
constexpr float kPlainIntensity = 0.4169f;

}  // namespace

Color DifficaltTool::DifColor(int difIndex) {
  return difIndex >= 0 && difIndex < kDifficultyCount ? DifficultyColors[difIndex] : kWhite;
}

std::string DifficaltTool::DifStr(int difIndex, bool toUpper) {
  // Negative numbers give an error word, and numbers past the last difficulty come back as digits;
  // neither is affected by `toUpper`.
  if (difIndex < 0) return "DifIndexError";
  if (difIndex >= kDifficultyCount) return std::to_string(difIndex);
  const auto difficulty = static_cast<Difficulty>(difIndex);
  std::string name(difficulty == Difficulty::Normal ? "Medium" : NameOf(difficulty));
  if (toUpper) {
    for (char& letter : name) letter = static_cast<char>(std::toupper(letter));
  }
  return name;
}

// Uses the upper-case name, so `Normal` gives "Leveltem/MEDIUM".
std::string DifficaltTool::DifTerm(int difIndex) { return "Leveltem/" + DifStr(difIndex, true); }

Color ColorTool::GetMusicStyleColor(MusicStyle style) {
  switch (style) {
    case MusicStyle::elec: return Color::Hex(0xFF9206);
    case MusicStyle::hipop: return Color::Hex(0xFF4906);
    case MusicStyle::popular: return Color::Hex(0xB100FF);
    case MusicStyle::rock:
    case MusicStyle::anim:
    case MusicStyle::kpop: return Color::Hex(0x66CDFF);
    default: return kWhite;
  }
}

Color ColorTool::RandomColor(float max, float min, float alpha) {
  Random& random = Engine::Get<Random>();
  // One channel gets each extreme and the third a value between them; the shuffle then decides
  // which is red, green or blue.
  std::array channels = {max, min, random.Range(min, max)};
  random.Shuffle(channels);
  return {channels[0], channels[1], channels[2], alpha};
}

std::string ColorTool::GetColorStr(std::string_view str, std::string_view hexColor) {
  // The format adds the "#", so `hexColor` must come without one.
  return fmt::format("<color=#{1}>{0}</color>", str, hexColor);
}

Color ColorUtility::EmissionColor2(Color color, float intensity) {
  // At 0.4169 the factor is 1, at 1.4169 it is 2, and at 0 about 0.75.
  const float factor = std::exp2(intensity - kPlainIntensity);
  return color.Scaled(factor).WithAlpha(color.a * factor);
}

}  // namespace marvolune
