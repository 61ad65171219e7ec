#include "run/view/game_canvas.h"

#include "kit/kit.h"
#include "run/view/fellow_head.h"
#include "run/view/hud_panel.h"
#include "run/view/live_view.h"
#include "run/view/loading_panel.h"
#include "run/view/pause_panel.h"
#include "run/view/ready_panel.h"
#include "run/view/result_step_one.h"
#include "run/view/result_step_two.h"
#include "run/view/revive_panel.h"
#include "run/view/sting_prop_panel.h"
#include "run/view/story_result.h"

namespace marvolune {

namespace {

// Over the whole canvas while a payment of a card in it is pending: the card finds it above itself.
Node PurchaseLoadingTemplate() {
  using namespace kit;
  return Scrim("LoadingPanel", {Spinner("Spinner").Anchor(anchor::kCentre)}).Inactive();
}

}  // namespace

// Later siblings are drawn over earlier ones. The result's steps keep their order, since their children share names.
Node GameCanvasTemplate() {
  std::vector<Node> children;
  children.push_back(DamagedTemplate());
  children.push_back(LivePanelTemplate());
  children.push_back(ProgressSliderTemplate());
  children.push_back(ScoreTemplate());
  children.push_back(ComboTemplate());
  children.push_back(PropCounterTemplate());
  for (Node& panel : ComboMilestonesTemplate()) children.push_back(std::move(panel));
  children.push_back(RewardPopTemplate());
  children.push_back(SongInfoTemplate());
  children.push_back(GameReadyTemplate());
  children.push_back(SlidePanelTemplate(PropStoreTemplate()));
  children.push_back(CoinAreaTemplate());
  children.push_back(SetButtonTemplate());
  children.push_back(AdWatchLaterTemplate());
  children.push_back(MemePanelTemplate());
  children.push_back(ReviveTemplate());
  children.push_back(PropTipsTemplate());
  children.push_back(FirstGetPropTemplate());
  children.push_back(GameCompleteTemplate(StepTwoTemplate(), StoryResultTemplate()));
  children.push_back(PurchaseLoadingTemplate());
  children.push_back(LoadingPanelTemplate());
  return kit::Screen("GameCanvas", std::move(children));
}

}  // namespace marvolune
