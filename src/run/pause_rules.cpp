/*
 * Maps the run's state and a pause event to the next state, or to none where the event doesn't
 * apply, without keeping any state of its own.
 */
#include "run/pause_rules.h"

namespace marvolune::pause {

std::optional<GameState> UiTarget(GameState state, GameState preState, bool uiPause) {
  using enum GameState;
  if (uiPause) {
    if (state == Running || state == InEquipment) return UiPause;
    // PReady can be paused only when it was reached from UiResume.
    if (state == PReady && preState == UiResume) return UiPause;
    return std::nullopt;
  }
  if (state != UiPause) return std::nullopt;
  if (preState == InEquipment) return InEquipment;
  // PReady as the previous state means that the pause interrupted a resume, so the resume starts
  // over.
  if (preState == Running || preState == PReady) return UiResume;
  return std::nullopt;
}

std::optional<GameState> BackgroundTarget(GameState state, bool background) {
  using enum GameState;
  if (background && state == Running) return SysPPause;
  if (!background && state == SysPPause) return SysPResume;
  if (background && state == WaitingRevive) return SysRPause;
  if (!background && state == SysRPause) return SysRResume;
  return std::nullopt;
}

bool SparkleIn(GameState state) {
  using enum GameState;
  return state == Loading || state == WaitingRevive || state == Complete;
}

}  // namespace marvolune::pause
