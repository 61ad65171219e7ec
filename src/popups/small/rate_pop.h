/*
 * Declares the star rating popup, its signal and its mediator. The view binds five star buttons
 * and their lit faces by node name; the submit button goes to OnSubmit, while the close button
 * just closes the popup.
 */
#pragma once

#include <vector>

#include "binder/runtime/binder.h"
#include "data/config/prefabs_paths.h"
#include "engine/scene/node.h"
#include "popups/framework/pop_view.h"

namespace engine {
class Button;
}

namespace marvolune {

struct LogSignal;
struct RateSignal : Signal<int> {};  // stars

class RatePopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::RatePop;
  // Both name lists below have five entries, paired by position, so a change here means changing
  // them too.
  static constexpr int kStars = 5;

  RateSignal rateSignal;

  BINDER_INJECT void Init() override;

 private:
  void LightUpTo(int star);
  ON_CLICK("SubmitBtn") void OnSubmit();
  ON_CLICK("CloseButton") void OnClose() { Close(); }

  // Each of the `kStars` stars: the button, and the lit face inside it.
  BIND_VIEWS("StarImg00", "StarImg01", "StarImg02", "StarImg03", "StarImg04") std::vector<Ref<Button>> _starButtons;
  BIND_VIEWS("StarImg10", "StarImg11", "StarImg12", "StarImg13", "StarImg14") std::vector<Ref<Object>> _litStars;
};

class RatePopMediator : public Mediator<RatePopView> {
  void OnRegister() override;
  void Rate(int stars);

  Inject<LogSignal> logSignal;
};

Node RatePopTemplate();

}  // namespace marvolune
