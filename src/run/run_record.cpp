#include "run/run_record.h"

#include "app/sound/audio_inject.h"
#include "data/loading/asset_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas.h"
#include "popups/framework/hint_pop.h"
#include "services/ads/ad_model.h"
#include "services/analytics/analytics_helper.h"

namespace marvolune {

bool PopupExists(std::string_view path) { return Resources::Load<Node>(path) != nullptr; }

void PlayRunSound(AudioInjectSignal& audioInject, const RunRecord& run, const std::string& name) {
  audioInject.Dispatch({.Path = AssetBundleModel::AbResPrefix + ("Audio/sound/" + name),
                        .audioSource = run.audioSource,
                        .OneShot = true});
}

bool RewardAdReady(IAdModel& ads, const std::string& button, Ref<Canvas> canvas) {
  const bool ready = ads.IsRewardReady();
  AnalyticsHelper::ReportAdRewardBtnClick(button, ready);
  if (!ready) ShowNoAdHint(std::move(canvas));
  return ready;
}

}  // namespace marvolune
