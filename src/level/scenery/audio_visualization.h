#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class AudioSource;
}

namespace marvolune {

// Bars whose heights follow the music's spectrum, on both sides of a gap. They update 50 times a second.
class AudioVisualization : public Component {
 public:
  static constexpr float kStep = 0.02f;  // seconds

  void Play(Ref<AudioSource> source);
  void CopyFrom(const AudioVisualization& source, const CopyMap&);

  // The spectrum's bin for the left bar `k`, and for the right one.
  int LeftBin(int k) const { return 3 + 2 * k; }
  int RightBin(int k) const { return 3 + 2 * halfPoleLenght + 2 * k; }
  // How tall a bar stands for a bin's strength.
  float TargetHeight(int bin, float strength) const;

  Ref<AudioSource> _audio;
  int _sampleLenght = 256;
  std::vector<float> _samples;
  std::vector<Ref<Object>> _leftCubeList, _rightCubeList;
  Ref<Object> _uiParentRect;
  Node barTemplate{"Bar"};
  float _uiDistance = 1;
  float lRXDistanse = 2;
  int halfPoleLenght = 0;  // up to 63, so that the last bin is below 256
  float UpLerp = 12;
  float max = 0.5f;
  bool symmetry = false;

 private:
  void CreatUI();
  Routine Loop();
  void Refresh();
};

}  // namespace marvolune
