#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

namespace marvolune {

class IDataModel;
class IGameStateModel;
class IRunModel;
class ISessionModel;
class IUsrDataModel;
class PlayerView;
class RunCamera;
class RunClock;
class RunnerEquipment;
class RunnerSteering;
class StingProps;
struct ShowMemeSignal;
struct StartRunSingle;
struct UpdateRhythmBarSignal;

// The way into a run: the fall onto the track, the weapon shown to the camera, the player's first press, the turn,
// and the moment the runner sets off. Presses after a pause or a revive resume the run.
class RunStart : public Owner {
 public:
  RunStart(Owner& parent, Ref<PlayerView> view, RunnerSteering& steering, RunClock& clock, RunCamera& camera,
           StingProps& stingProps, const RunnerEquipment& equipment)
      : Owner(parent),
        _view(std::move(view)),
        _steering(steering),
        _clock(clock),
        _camera(camera),
        _stingProps(stingProps),
        _equipment(equipment) {}

  // The fall, and the presses of the ready states. True while the fall takes the frame.
  bool Step();
  void OnBorn() { _isPlayBornAnim = true; }
  void SetGameReadyPos(Vec3 position) { _readyGameTriggerPos = position; }
  void AnimatorStateEnter(std::string_view state);
  void AnimatorStateExit(std::string_view state);

  bool _isPlayBornAnim = false;
  bool _isPlayTurnRunAnim = false;
  Vec3 _readyGameTriggerPos{0};

 private:
  void JustRun(float speed);
  void StartTouch();
  void SetOff();

  // The turn has been played, but the run was paused before it could begin. The next press sets off at once.
  bool _turned = false;

  Ref<PlayerView> _view;
  RunnerSteering& _steering;
  RunClock& _clock;
  RunCamera& _camera;
  StingProps& _stingProps;
  // While a shop is open in the run, presses are the shop's.
  const RunnerEquipment& _equipment;
  Inject<IGameStateModel> gameStateModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<IDataModel> dataModel;
  Inject<IRunModel> runModel;
  Inject<ISessionModel> sessionModel;
  Inject<ShowMemeSignal> showMeme;
  Inject<StartRunSingle> startRun;
  Inject<UpdateRhythmBarSignal> updateRhythmBar;
};

}  // namespace marvolune
