#pragma once

#include "engine/core/math.h"
#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

namespace marvolune {

class IGameStateModel;
class IRunLevelResourcesModel;
class IStoreModel;
class IUsrDataModel;
class PlayerView;
class RunCamera;
struct IGamePerformanceModel;
struct EndEntitySignal;
struct MemeSwithSignal;
struct ShowMemeSignal;

// The finish line: the runner stops, turns to the camera and strikes the victory pose of its weapon; a moment later
// the run is complete.
class LevelFinish : public Owner {
 public:
  LevelFinish(Owner& parent, Ref<PlayerView> view, RunCamera& camera)
      : Owner(parent), _view(std::move(view)), _camera(camera) {}

  void OnCompeleteGame();
  // For the developers' console: the run ends now with five stars, as if the finish line had been reached.
  void PassLevel();
  // The animator has come to a victory pose.
  void OnPoseReached();
  // At the run's end, whatever ended it.
  void SaveHitRate();

  bool _isEndEntity = false;

 private:
  Routine Finish();

  Ref<PlayerView> _view;
  RunCamera& _camera;
  bool _poseReached = false;
  Inject<IGameStateModel> gameStateModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<IStoreModel> storeModel;
  Inject<IRunLevelResourcesModel> runLevelResourcesModel;
  Inject<IGamePerformanceModel> gamePerformanceModel;
  Inject<EndEntitySignal> endEntity;
  Inject<MemeSwithSignal> memeSwitch;
  Inject<ShowMemeSignal> showMeme;
};

// Cut targets of either kind against all that passed; 0 before any passed.
float HitRate(int64_t cutCubes, int64_t cutJiuCais, int64_t passed);

}  // namespace marvolune
