#pragma once

#include <vector>

#include "binder/runtime/binder.h"
#include "engine/inject/view.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace marvolune {

class IRunModel;
class ISessionModel;

// The loading screens' tips: one picture and one line each, of which one shows at a time.
class TipsView : public View {
 public:
  BINDER_INJECT void Init();
  // Shows the tip at `index`, and no other; past the end, none.
  void UpdateTips(int index);

 private:
  // One a tip, in the order of `LoadingTipsTemplate`'s (`TipsMediator::TipsNum` of each).
  BIND_VIEWS("bg_game0", "bg_game1", "bg_game2", "bg_game3", "bg_game4", "bg_game5")
  std::vector<Ref<Object>> _loadingTipsImg;
  BIND_VIEWS("TipText0", "TipText1", "TipText2", "TipText3", "TipText4", "TipText5")
  std::vector<Ref<Object>> _loadingTipsTxt;
};

// Each run's loading shows the next tip; the menu shows the current one.
class TipsMediator : public Mediator<TipsView> {
 public:
  static constexpr int TipsNum = 6;

 private:
  void OnRegister() override;
  void UpdateTipsPanel();

  Inject<IRunModel> runModel;
  Inject<ISessionModel> sessionModel;
};

// The tips, for a loading screen.
Node LoadingTipsTemplate();

}  // namespace marvolune
