/*
 * Builds the tips of a loading screen and decides which one shows. The template names its pictures
 * and lines by index, the view binds them by those names into two parallel lists, and the mediator
 * picks the index. That index lives in the session model, so it carries over from one loading
 * screen to the next.
 */
#include "run/tips_view.h"

#include <fmt/format.h>

#include "app/state/run_model.h"
#include "app/state/session_model.h"
#include "kit/kit.h"

namespace marvolune {
namespace {

constexpr marvolune::Icon kTipPictures[TipsMediator::TipsNum] = {Icon::Blade,    Icon::Hand, Icon::StingProp,
                                                                 Icon::GoldStar, Icon::Coin, Icon::Ad};
constexpr float kTipPictureSide = 64;

}  // namespace

void TipsView::Init() { BINDER_PROLOGUE(); }

void TipsView::UpdateTips(int index) {
  for (auto* tips : {&_loadingTipsImg, &_loadingTipsTxt}) {
    for (size_t i = 0; i < tips->size(); ++i) (*tips)[i]->SetActive(static_cast<int>(i) == index);
  }
}

void TipsMediator::OnRegister() {
  view->Init();
  UpdateTipsPanel();
}

// Shows first and steps afterwards, so the stored index is the tip for the next showing. `index`
// is a reference, so the step writes straight into the session model. In the Game scene, 5 shows
// the last tip, becomes 6 and wraps to 0.
void TipsMediator::UpdateTipsPanel() {
  int& index = sessionModel->TipsIndex;
  view->UpdateTips(index);
  // Only a run's loading moves on to the next tip.
  if (runModel->CurScene() == GameScene::Game && ++index >= TipsNum) index = 0;
}

// The numbered names must match the view's `BIND_VIEWS` lists.
Node LoadingTipsTemplate() {
  std::vector<Node> children;
  for (int i = 0; i < TipsMediator::TipsNum; ++i) {
    children.push_back(kit::Icon(fmt::format("bg_game{}", i), kTipPictures[i], kTipPictureSide, kit::color::kCyan));
  }
  for (int i = 0; i < TipsMediator::TipsNum; ++i) {
    children.push_back(kit::Body(fmt::format("TipText{}", i), Term(fmt::format("GameCanvas/Tip{}", i))));
  }
  return kit::Column("LoadingTips", std::move(children)).With<TipsView>();
}

}  // namespace marvolune
