/*
 * Turns a level's rise markers into channel state and passes that state on to objects as they
 * spawn. Mark writes the flag of the marker's channel, and Arm reads the flag of the record's
 * channel. A flag holds only the latest markers, so markers and spawns have to come in song order.
 */
#include "level/track/rise_channels.h"

#include <algorithm>

#include "level/track/rise_views.h"

namespace marvolune {
namespace {

namespace Label = GameBeatLabel;

RiseMotion* RiseOf(const ParkourBeatModel& record) {
  if (record.riseCubeView) return &record.riseCubeView->rise;
  if (record.riseStingView) return &record.riseStingView->rise;
  return nullptr;
}

}  // namespace

void RiseFlag::SetStartDistan() {
  // A wave at 10 s and a start at 12 s give a lead of (12 - 10) * 30 = 60 units. Mark works it out
  // only when it takes a start, so the wave has to be marked first; without one the lead is 0.
  startDistance = waveModel && beatModel ? (beatModel->BeatTime() - waveModel->BeatTime()) * track::kSpeed : 0;
}

bool RiseChannels::Mark(const BeatModel& marker) {
  const std::string_view label = marker.ModelName;
  const auto is = [label](std::initializer_list<Label::Label> labels) { return std::ranges::count(labels, label) > 0; };
  const bool start = is({Label::CubeRiseStart, Label::CubeRiseStart2, Label::StingRiseStart, Label::StingRiseStart2});
  const bool wave = is({Label::CubeRiseWave, Label::CubeRiseWave2, Label::StingRiseWave, Label::StingRiseWave2});
  const bool end = is({Label::CubeRiseEnd, Label::CubeRiseEnd2, Label::StingRiseEnd, Label::StingRiseEnd2});
  if (!start && !wave && !end) return false;
  RiseFlag& flag = _flags[static_cast<size_t>(Label::GetRiseFlagType(label))];
  if (start) {
    flag.beatModel = marker;
    flag.isRiseFlag = true;
    flag.SetStartDistan();
  } else if (wave) {
    flag.waveModel = marker;
    flag.isRiseFlag = false;
  } else {
    // The channel keeps its last start marker.
    flag.waveModel.reset();
    flag.isRiseFlag = false;
  }
  return true;
}

void RiseChannels::Arm(const ParkourBeatModel& record, float z, float startZ) const {
  RiseMotion* rise = RiseOf(record);
  if (!rise || record.riseFlagType == RiseFlagType::Null) return;
  const RiseFlag& flag = _flags[static_cast<size_t>(record.riseFlagType)];
  rise->DoAppear = flag.isRiseFlag;
  if (!rise->DoAppear) return;
  // Under a wave an object rises as the runner comes within the lead of it; else all rise once the start is passed.
  const float target = flag.waveModel || !flag.beatModel ? z : flag.beatModel->BeatTime() * track::kSpeed + startZ;
  // With no wave, a start at 4 s and a startZ of 10.32 give a target of 130.32.
  rise->StartRise(flag.startDistance, target);
}

}  // namespace marvolune
