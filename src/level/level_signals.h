#pragma once

#include <cstdint>

#include "app/signals/app_signals.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "level/beat_model.h"
#include "level/game_state.h"

namespace engine {
class AudioSource;
class Object;
}  // namespace engine

// What the parts of a level's scene tell each other. Each scene has its own set. Positions are in the world.
namespace marvolune {

enum class MemeType : uint32_t;

// A cut cube is `Perfect`, a cut target of the second kind `Oops`, and a cube that got by a `Miss`.
enum class InputHitRank { Perfect, Great, Good, Oops, Bad, Miss, Empty };

// Loading.
struct GameStartSignal : Signal<> {};    // the scene's context has started
struct GameRuntimeSignal : Signal<> {};  // loads the level, or tries again
struct GameStartLoadSignal : Signal<> {};
struct GameLoadSignal : Signal<float> {};                  // the bundle's progress, from 0 to 1
struct GameLevelResourceExtractSignal : Signal<float> {};  // then that of the scene's pieces
struct GameLoadErrorSignal : Signal<> {};
struct RetryLoadGameSignal : Signal<> {};
struct TerminateLoadGameSignal : Signal<> {};
struct SceneLoadCompleteSignal : Signal<Ref<Object>> {};  // the scenery; none if it failed to load
struct InitParticalColorSignal : Signal<Color> {};

// From the track.
struct GetReadyGamePosSignal : Signal<Vec3> {};
struct GetPullSwordPosSignal : Signal<Vec3> {};
struct MusicAudioSoruceSignal : Signal<Ref<AudioSource>> {};
struct InjectAmbientSignal : Signal<AmbientModel> {};
struct GameRuntimeProgressSignal : Signal<float> {};  // seconds of the song, in every running frame
struct CubeMissSignal : Signal<Vec3> {};
struct ShakeCameraignal : Signal<float, float> {};  // intensity, seconds

// From the runner.
struct StartRunSingle : Signal<> {};  // it sets off from the ready screen
struct PlayerMoveSignal : Signal<Vec3> {};
struct InputHitRankSignal : Signal<InputHitRank> {};
struct PlayerCutStingSignal : Signal<> {};
struct LaserShakeLeftSignal : Signal<> {};
struct LaserShakeRightSignal : Signal<> {};
struct PlayerShakeCameraSignal : Signal<float, float, float> {};  // seconds, jolts a second, level
struct PlayerDeadSignal : Signal<float, float> {};                // the sting's second in the song, and its x
struct FinishReviveAnimSignal : Signal<> {};
struct EndEntitySignal : Signal<> {};
struct SkyCamPhysicalSignal : Signal<float> {};  // a focal length or, below 0, minus a field of view
struct UpdateRhythmBarSignal : Signal<bool> {};

// The glow of a runner who holds sting props.
struct PlayGetStingCrushFXSignal : Signal<bool> {};
struct PlayGlowEffectFXSignal : Signal<bool> {};

// The emote over the runner's head: `ShowMemeSignal`, with the app's signals, shared with the popups that show and
// hide it.
// What keeps itself over the runner's head on the screen: the emote's bubble.
class IHeadFollower {
 public:
  virtual void UpdateMeme(const Object& head) = 0;

 protected:
  ~IHeadFollower() = default;
};
// Sent each frame while an emote shows; the runner answers with its head.
struct FellowHeadTFSignal : Signal<IHeadFollower*> {};

// The live stream of a story level. The numbers are viewers.
struct InitLivePanelSignal : Signal<> {};
struct WatchingNumsUpdateSignal : Signal<int> {};
struct StoryLevelPlayEndSignal : Signal<int> {};

// The scenery answers these.
struct PlayerEndEntitySignal : Signal<> {};
struct ChangeChrismasSceneColorSignal : Signal<Color> {};

// These three belong to the root context, since popups send them too; the Gear page's, `WeaponChristmasViewSignal`,
// is with the app's signals.
struct CompleteSetNoAdsPurchasedSignal : Signal<> {};
struct MemeSwithSignal : Signal<bool> {};

}  // namespace marvolune
