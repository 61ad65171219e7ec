#pragma once

#include <array>
#include <optional>

#include "level/beat_model.h"
#include "level/track/parkour_beat_model.h"

namespace marvolune {

// A channel through which a level makes objects rise.
struct RiseFlag {
  // From the wave marker to the start marker.
  void SetStartDistan();

  bool isRiseFlag = false;  // objects spawned now rise
  float startDistance = 0;  // the lead, in units
  // When the last start marker and the wave marker stand; a moment alone, so that keeping one never copies a label.
  std::optional<SongMoment> beatModel;
  std::optional<SongMoment> waveModel;
};

// The four channels through which a level makes objects rise, opened and closed by its markers.
class RiseChannels {
 public:
  // Takes a start, wave or end marker. False for any other label.
  bool Mark(const BeatModel& marker);
  // Tells a rising object just spawned at `z` whether and from where it rises. `startZ` is where the song begins.
  void Arm(const ParkourBeatModel& record, float z, float startZ) const;

  const std::array<RiseFlag, 4>& Flags() const { return _flags; }

 private:
  std::array<RiseFlag, 4> _flags;  // by `RiseFlagType`
};

}  // namespace marvolune
