#include "bake/levels/lighting.h"

#include <fmt/format.h>

namespace bake {
namespace {

struct Mood {
  int barsPerCue;
  double startGlow, endGlow;  // stops of exposure over the section
  int leadColor;
  bool trades;                        // the colours change places from cue to cue
  std::array<const char*, 4> lasers;  // for four cues, then again
};

// By kind of section.
constexpr Mood kMoods[] = {{4, 0.5, 0.5, 0, false, {"0001000", "0001000", "0001000", "0001000"}},
                           {4, 0.7, 0.9, 0, false, {"1000001", "0100010", "1000001", "0100010"}},
                           {1, 0.7, 1.5, 1, false, {"0001000", "0011100", "0111110", "1111111"}},
                           {2, 1.5, 1.5, 0, true, {"1111111", "1010101", "0110110", "1101011"}},
                           {2, 0.4, 0.6, 2, false, {"0000000", "0010100", "0000000", "0010100"}},
                           {2, 0.7, 1.6, 0, false, {"0010100", "1111111", "0010100", "1111111"}}};

// Which of the three colours each slot of the scene takes, counted from the leading one.
constexpr int kSlotColors[] = {0, 1, 0, 1, 2, 0, 1, 2, 0};
constexpr size_t kRunnerSlot = 2;
constexpr double kRunnerGlow = 1;
constexpr size_t kFogSlot = 5;
constexpr double kFogDimming = 0.6;

Lighting Cue(const Section& section, int bar, const Palette& palette) {
  const Mood& mood = kMoods[static_cast<int>(section.kind)];
  const int cue = bar / mood.barsPerCue;
  const int lead = mood.leadColor + (mood.trades ? cue + section.repeat : 0);
  Lighting lighting{.beat = section.beat + bar * kBeatsPerBar};
  for (size_t slot = 0; slot < lighting.colors.size(); ++slot) {
    lighting.colors[slot] = palette[(kSlotColors[slot] + lead) % palette.size()];
  }
  lighting.intensities.fill(mood.startGlow + (mood.endGlow - mood.startGlow) * bar / section.bars);
  lighting.intensities[kFogSlot] -= kFogDimming;
  // The runner looks the same throughout, so that the eye never loses it.
  lighting.colors[kRunnerSlot] = palette.front();
  lighting.intensities[kRunnerSlot] = kRunnerGlow;
  for (size_t laser = 0; laser < lighting.lasers.size(); ++laser) {
    lighting.lasers[laser] = mood.lasers[cue % mood.lasers.size()][laser] == '1';
  }
  return lighting;
}

}  // namespace

Palette ReadPalette(const Sheet::Line& line) {
  Palette palette;
  for (size_t index = 0; index < palette.size(); ++index) {
    const std::string& word = line.Word(index);
    if (word.size() != 7 || word[0] != '#' || word.find_first_not_of("0123456789abcdef", 1) != word.npos) {
      line.Fail(fmt::format("'{}' is not a colour like #22e6ff", word));
    }
    palette[index] = word;
  }
  return palette;
}

std::vector<Lighting> DesignLighting(const Score& score, const Palette& palette) {
  std::vector<Lighting> cues;
  for (const Section& section : score.sections) {
    const int barsPerCue = kMoods[static_cast<int>(section.kind)].barsPerCue;
    for (int bar = 0; bar < section.bars; bar += barsPerCue) cues.push_back(Cue(section, bar, palette));
  }
  return cues;
}

}  // namespace bake
