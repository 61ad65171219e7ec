#pragma once

#include "binder/runtime/binder.h"
#include "engine/inject/view.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class Text;
}

namespace marvolune {

class SplashView : public View {
 public:
  BINDER_INJECT void Init();

  // The advice on healthy play, or else the tip about headphones.
  void ShowWarning(bool isWarning);
  // Puts the advice away, so that nothing of it shows under a popup that comes over the splash.
  void HideAdvice();
  // `done` runs from 0 to 1.
  void ShowProgress(const char* term, float done);
  void HideProgress();

 private:
  BIND_VIEW("LoadProgressText") Ref<Text> _loadProgressText;
  BIND_VIEW("Progress") Ref<Object> _progress;
  BIND_VIEW("Advice") Ref<Object> _advice;
  BIND_VIEW("HeadSetTipsImg") Ref<Object> headSetTips;
  BIND_VIEW("TipsText") Ref<Object> tipsText;
  BIND_VIEW("TitleText") Ref<Object> titleText;
  BIND_VIEW("RateDescText") Ref<Object> rateDescText;
};

Node SplashTemplate();

}  // namespace marvolune
