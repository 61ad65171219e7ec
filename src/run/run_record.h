#pragma once

#include <memory>
#include <string>

#include "catalogue/records/level.h"
#include "catalogue/records/level_rows.h"
#include "engine/core/ref.h"
#include "kit/prelude.h"
#include "run/view/battle_pass_result.h"
#include "services/ads/reward_ad_ready.h"

namespace engine {
class AudioSource;
class Canvas;
}  // namespace engine

namespace marvolune {

class IAdModel;
struct AudioInjectSignal;

// What the parts of one run hand each other. It lives as long as the run's scene.
struct RunRecord {
  LevelPtr level;        // the catalogue's entry of the song, or of song 1 when the catalogue lacks it
  int startScNum = 0;    // sting props held since the start, or since the last were gained
  float progress = 0;    // the share of the song played
  float songSecond = 0;  // seconds of it
  int follower = 0;      // of a story level's live stream
  int highestCombo = 0;
  float deadBeat = 0, deadKey = 0;  // where the runner last died
  bool clickDoubleCoin = false;     // the result's coin ad paid
  bool levelActionPaid = false;     // a level's one-time reward was granted in the result
  BattlePassResult battlePass;

  // The revive offer.
  bool reviveCountDown = false;     // its countdown runs
  bool reviveWatchLater = false;    // this run's first revive is free, and its ad watched at the end
  bool firstNormalRevive = true;    // that free revive is still to be had
  bool showAdWatchLaterUI = false;  // the notice of the owed ad returns with the ready panel, until the next death
  Ref<AudioSource> audioSource;     // the controller's own, for its one-shot sounds
};

// Plays a sound of "Audio/sound/" once on the run's source.
void PlayRunSound(AudioInjectSignal& audioInject, const RunRecord& run, const std::string& name);

}  // namespace marvolune
