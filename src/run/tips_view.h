#pragma once

#include <vector>

#include "engine/inject/view.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace marvolune {

class IRunModel;
class ISessionModel;

// The loading screens' tips: one picture and one line each, of which one shows at a time.
class TipsView : public View {
 public:
  // Its children whose names hold "bg_game" are the pictures, and those whose names hold "Text" the lines.
  void Init();
  // Shows the tip at `index`, and no other; past the end, none.
  void UpdateTips(int index);

 private:
  std::vector<Ref<Object>> _loadingTipsImg;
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
