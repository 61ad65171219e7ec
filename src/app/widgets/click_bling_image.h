#pragma once

#include "engine/inject/view.h"
#include "kit/prelude.h"

namespace marvolune {

class AutoUIEffect;
struct ClickBlingEnableSignal;

// The sparkle that answers a tap anywhere.
class ClickBlingImage : public View {
 public:
  void Init();
  void PlayClickEffect(Vec2 screenPosition);

 private:
  void LateUpdate() override;

  Ref<AutoUIEffect> _effect;
  Vec2 _origin{0};
};

class ClickBlingImageMediator : public Mediator<ClickBlingImage> {
 public:
  void EnableClickEffect(bool on) { _enable = on; }

 private:
  void OnRegister() override;
  void Update() override;

  Inject<ClickBlingEnableSignal> clickBlingEnable;
  bool _enable = true;
};

// A canvas above the popups, for a scene to put below its context's object.
Node ClickBlingTemplate();

}  // namespace marvolune
