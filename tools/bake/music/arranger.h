#pragma once

#include <array>
#include <vector>

#include "bake/music/score.h"

namespace bake {

// The players of the band. `Voice` sings the verses, `Lead` the hook, and `Bell` the quiet sections.
enum class Part {
  Kick,
  Snare,
  Clap,
  Hat,
  Open,
  Ride,
  Perc,
  Tom,
  Crash,
  Bass,
  Keys,
  Stab,
  Pad,
  Arp,
  Voice,
  Lead,
  Bell,
  Harmony,
  Riser
};
inline constexpr std::string_view kPartNames[] = {"kick",  "snare", "clap", "hat",     "open", "ride", "perc",
                                                  "tom",   "crash", "bass", "keys",    "stab", "pad",  "arp",
                                                  "voice", "lead",  "bell", "harmony", "riser"};
inline constexpr size_t kPartCount = std::size(kPartNames);

constexpr bool IsDrum(Part part) { return part <= Part::Crash; }
constexpr bool IsTune(Part part) { return part == Part::Voice || part == Part::Lead || part == Part::Bell; }

struct Note {
  Part part = Part::Kick;
  double beat = 0;  // as played, swing included
  double beats = 0;
  int pitch = 0;
  float velocity = 1;  // a factor on the amplitude
};

struct Arrangement {
  std::vector<Note> notes;  // in order of time
  // Each part's line in the band: its instrument, and options for the mix.
  std::array<Sheet::Line, kPartCount> band;
  float pump = 0;  // how far each kick pushes the harmony down, from 0 to 1
};

// Plays the score with the grooves, fills and instruments of `style`.
Arrangement Arrange(const Score& score, const Sheet& style);

}  // namespace bake
