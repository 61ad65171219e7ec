#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/clock/stopwatch.h"
#include "engine/core/ref.h"
#include "level/beat_model.h"

namespace engine {
class AssetBundle;
class AudioClip;
class Node;
class Object;
}  // namespace engine

namespace marvolune {

enum class WatchAction { Start, ReStart, Stop };

// All that was loaded for the level being played. It outlives the level's scene.
class IRunLevelResourcesModel {
 public:
  using Clip = std::shared_ptr<AudioClip>;
  using Template = std::shared_ptr<Node>;

  virtual ~IRunLevelResourcesModel() = default;

  const Clip& audioClip() const { return _audioClip; }
  // Also notes its length, which stays when the clip goes.
  void SetAudioClip(Clip clip);

  // Only `ReStart` brings the watch into being.
  void DoWatch(WatchAction action, double now);
  // 0 while there is no watch.
  double ElapsedMilliseconds() const { return levelWatch ? levelWatch->ElapsedMilliseconds() : 0; }

  // Lets go of the level. The counts, the length and the sounds stay, for the result screen and the next run.
  void Reset();
  // Unloads the level's bundle, which silences its music.
  void ResetAb();

  float AudioClipLength = 0;  // seconds
  std::optional<Stopwatch> levelWatch;

  // In the order of the file. The track takes these over when it starts.
  std::deque<BeatModel> BeatModels;
  std::deque<BeatModel> FunctionBeatModels;  // the starts and ends of fakes
  std::deque<AmbientModel> AmbientModels;

  int BeatModelsCount = 0;  // cubes up to the end marker: the length of a full combo
  int JiucaiModelsCount = 0;
  // Where the furthest of the track's objects and end markers stands in the song; none before a level is loaded.
  std::optional<float> LastBeatSeconds;
  bool IsFullCombo = false;

  Template BeatBlockObj, JiucaiObj, StingObj, MissIconObj;
  std::map<std::string, Template> FakePrefabObj;  // by label
  Ref<Object> GameRunningView;
  std::shared_ptr<AssetBundle> LevelAssetBundle;
  std::vector<Clip> HitSounds;

 private:
  Clip _audioClip;
};

class RunLevelResourcesModel final : public IRunLevelResourcesModel {};

}  // namespace marvolune
