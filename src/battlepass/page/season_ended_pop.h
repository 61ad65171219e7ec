#pragma once

#include "binder/runtime/binder.h"
#include "data/config/prefabs_paths.h"
#include "popups/framework/pop_view.h"

namespace engine {
class Button;
}

namespace marvolune {

struct ListPageSwitchedSignal;

// No season runs: the player is told so, and given the game's pages on two networks, whose handles can be copied.
// A tap on a network shows its copy button, or hides it again.
class SeasonEndedPopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::SeasonEndedPop;

  BINDER_INJECT void Init() override;

 private:
  void Copy(Button& copy, const std::string& handle);
  void Toggle(Button& mine, Button& other);

  BIND_VIEW("ClipsPage") Ref<Object> _clipsPage;
  BIND_VIEW("CirclePage") Ref<Object> _circlePage;
  BIND_VIEW("Close") Ref<Button> _closeBtn;
  Ref<Button> _clipsCopyBtn, _clipsClickBtn, _circleCopyBtn, _circleClickBtn;
  std::string _clipsHandle, _circleHandle;
};

// It goes as soon as the menu shows another page.
class SeasonEndedPopMeadiator : public Mediator<SeasonEndedPopView> {
  void OnRegister() override;

  // Bound in the run too, which has no list pages: there the popup stays until it is closed.
  OptionalInject<ListPageSwitchedSignal> listPageSwitched;
};

Node SeasonEndedPopTemplate();

}  // namespace marvolune
