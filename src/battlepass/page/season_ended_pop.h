#pragma once

#include "binder/runtime/binder.h"
#include "data/config/prefabs_paths.h"
#include "popups/framework/pop_view.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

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

  ON_CLICK("ClipsPage/Copy") void OnCopyClips() { Copy(*_clipsCopyBtn, _clipsHandle); }
  ON_CLICK("CirclePage/Copy") void OnCopyCircle() { Copy(*_circleCopyBtn, _circleHandle); }
  ON_CLICK("ClipsPage/ClickClips") void OnClips() { Toggle(*_clipsCopyBtn, *_circleCopyBtn); }
  ON_CLICK("CirclePage/ClickCircle") void OnCircle() { Toggle(*_circleCopyBtn, *_clipsCopyBtn); }
  ON_CLICK("Close") void OnClose();

  BIND_VIEW("ClipsPage/Copy") Ref<Button> _clipsCopyBtn;
  BIND_VIEW("CirclePage/Copy") Ref<Button> _circleCopyBtn;
  // The handles are the words on the networks' buttons.
  BIND_VIEW("ClipsPage/ClickClips/Text") Ref<Text> _clipsHandleText;
  BIND_VIEW("CirclePage/ClickCircle/Text") Ref<Text> _circleHandleText;
  std::string _clipsHandle, _circleHandle;
};

// It goes as soon as the menu shows another page.
class SeasonEndedPopMeadiator : public Mediator<SeasonEndedPopView> {
  void OnRegister() override;

  Inject<ListPageSwitchedSignal> listPageSwitched;
};

Node SeasonEndedPopTemplate();

}  // namespace marvolune
