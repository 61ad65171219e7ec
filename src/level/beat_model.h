#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "kit/prelude.h"

namespace marvolune {

// A moment of a song. Times are in seconds from its start: at 120 beats a minute, beat 8 is at 4.
struct SongMoment {
  float PerBeatTime() const { return 60 / Bpm; }
  float BeatTime() const { return PerBeatTime() * Beat; }

  float Beat = 0;
  float Bpm = 0;
};

enum class PressType { SinglePress, LongPress };

// One object or marker of a level.
struct BeatModel : SongMoment {
  float RunBeatsTime() const { return RunBeats * PerBeatTime(); }
  float WidthTime() const { return Width * PerBeatTime(); }
  PressType pressType() const { return Width != 0 ? PressType::LongPress : PressType::SinglePress; }

  std::string ModelName;  // a `GameBeatLabel`
  int TrackIndex = 0;     // the lane's key
  float Volume = 0;       // how far ahead a fake rides, which also tells its end marker which one is meant
  float RunBeats = 0;
  float Width = 0;
};

// The lighting, by slot. A level may give fewer slots than a scene has.
struct AmbientSlots {
  std::vector<Color> Ambient;
  std::vector<Color> Albedo;
  std::vector<float> HDRIntensity;
  std::vector<float> CameraSet;
  std::vector<bool> LaserSwitch;
};

// One change of the lighting.
struct AmbientModel : SongMoment, AmbientSlots {};

// The lighting that the scene shows now.
struct IRunBeatAmbientModel : AmbientSlots {};
struct RunBeatAmbientModel : IRunBeatAmbientModel {};

}  // namespace marvolune
