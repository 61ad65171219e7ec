#pragma once

#include <array>

#include "binder/runtime/binder.h"
#include "data/config/prefabs_paths.h"
#include "engine/scene/node.h"
#include "popups/framework/pop_view.h"

namespace marvolune {

struct LogSignal;
struct RateSignal : Signal<int> {};  // stars

class RatePopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::RatePop;
  static constexpr int kStars = 5;

  RateSignal rateSignal;

  BINDER_INJECT void Init() override;

 private:
  void LightUpTo(int star);
  ON_CLICK("SubmitBtn") void OnSubmit();
  ON_CLICK("CloseButton") void OnClose() { Close(); }

  std::array<Ref<Object>, kStars> _litStars;
};

class RatePopMediator : public Mediator<RatePopView> {
  void OnRegister() override;
  void Rate(int stars);

  Inject<LogSignal> logSignal;
};

Node RatePopTemplate();

}  // namespace marvolune
