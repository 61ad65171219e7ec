/*
 * Draws a spectrum as two rows of bars. Play builds the bars from the template, sizes the sample
 * buffer and starts a loop; at each step the loop reads the spectrum into that buffer and eases
 * each bar's height towards its bin's target. While the source is not playing, the bars stay as
 * they are.
 */
#include "level/scenery/audio_visualization.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/format.h"

namespace marvolune {

void AudioVisualization::CopyFrom(const AudioVisualization& source, const CopyMap& copies) {
  // The parent is translated to its counterpart among the copies. Source, samples and bars are not
  // taken over, so the copy needs its own Play.
  _uiParentRect = copies(source._uiParentRect);
  barTemplate = source.barTemplate;
  _uiDistance = source._uiDistance;
  lRXDistanse = source.lRXDistanse;
  halfPoleLenght = source.halfPoleLenght;
  UpLerp = source.UpLerp;
  max = source.max;
  symmetry = source.symmetry;
}

float AudioVisualization::TargetHeight(int bin, float strength) const {
  const float b = static_cast<float>(bin);
  // The weight grows with the square of the bin, so that weak high bins still show. At strength
  // 0.02, bin 3 gives 0.19, while bin 41 would give 16.9 and is held at `max`.
  return std::clamp((b * b / 2 + 5) * strength, 0.0f, max);
}

void AudioVisualization::Play(Ref<AudioSource> source) {
  // Meant to be called once: each call adds another set of bars and another loop.
  _audio = std::move(source);
  CreatUI();
  _samples.assign(_sampleLenght, 0);
  StartRoutine(Loop());
}

void AudioVisualization::CreatUI() {
  const Ref<Object> parent = _uiParentRect ? _uiParentRect : Ref<Object>(&object);
  const auto make = [&](std::vector<Ref<Object>>& list, const char* side, float first, float step) {
    for (int k = 0; k < halfPoleLenght; ++k) {
      const Ref<Object> bar = barTemplate.Instantiate(parent);
      bar->name = Format("Sample_{0}_[{1}]", side, k + 1);
      bar->SetActive(true);
      // With a gap of 2 and a distance of 1, the left bars stand at -1, -2, -3 and the right ones
      // at 1, 2, 3.
      const float x = k == 0 ? first : list.back()->LocalPosition().x + step;
      bar->SetLocalPosition({x, 0, 0});
      list.push_back(bar);
    }
  };
  make(_leftCubeList, "Left", -lRXDistanse / 2, -_uiDistance);
  make(_rightCubeList, "Right", lRXDistanse / 2, _uiDistance);
}

Routine AudioVisualization::Loop() {
  for (;;) {
    co_await Seconds(kStep);
    if (_audio && _audio->IsPlaying()) Refresh();
  }
}

void AudioVisualization::Refresh() {
  _audio->GetSpectrum(_samples);
  // At the default 12 a bar covers 0.24 of the remaining way each step: from 0.1 towards 0.5 it
  // goes to 0.196.
  const float share = std::clamp(UpLerp * kStep, 0.0f, 1.0f);
  const auto ease = [share](Object& bar, Vec3 target) {
    const Vec3 scale = bar.LocalScale();
    bar.SetLocalScale(Mix(scale, target, share));
  };
  for (int k = 0; k < static_cast<int>(_leftCubeList.size()); ++k) {
    Object& bar = *_leftCubeList[k];
    const Vec3 scale = bar.LocalScale();
    ease(bar, {scale.x, TargetHeight(LeftBin(k), _samples[LeftBin(k)]), scale.z});
  }
  for (int k = 0; k < static_cast<int>(_rightCubeList.size()); ++k) {
    Object& bar = *_rightCubeList[k];
    const Vec3 scale = bar.LocalScale();
    if (symmetry && k < static_cast<int>(_leftCubeList.size())) {
      // The left bars have already moved in this step, so the right bar eases towards their new
      // scale and trails slightly.
      ease(bar, _leftCubeList[k]->LocalScale());
    } else {
      // Right bins carry on where the left ones end: with 10 bars a side, left takes 3 to 21 and
      // right 23 to 41.
      const int bin = std::min(RightBin(k), _sampleLenght - 1);
      ease(bar, {scale.x, TargetHeight(bin, _samples[bin]), scale.z});
    }
  }
}

}  // namespace marvolune
