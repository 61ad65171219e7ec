#pragma once

#include <string_view>

#include "binder/runtime/binder.h"
#include "data/config/prefabs_paths.h"
#include "engine/scene/component.h"
#include "kit/prelude.h"

namespace engine {
class CanvasGroup;
class Node;
class Text;
}  // namespace engine

namespace marvolune {

// The game's one short message. It has a canvas of its own above all others, so it outlives every screen and scene.
class ToastPop : public Component {
 public:
  static constexpr const char* kTemplatePath = PrefabsPaths::ToastPop;

  // Made on first use, unless the start-up has made it.
  static Ref<ToastPop> Instance();

  // The message is already translated. It replaces one that is still showing. A message about a screen (`about`, a
  // popup or a panel) fades as soon as that screen closes, so that it never speaks over the next one.
  void PopToast(std::string_view message, Ref<Object> about = {});
  // Shows the last message again.
  void play();

  // Empty once the toast has faded.
  std::string_view Shown() const;

 private:
  BINDER_INJECT void OnAwake() override;
  void Update() override;
  void Pose();
  // How far to move the toast up (or down, below 0) so that it stands clear of the frame of the popup it speaks of:
  // below the frame where the screen has room, else above it. It mustn't cover the buttons the player is about to
  // press.
  float ClearOfFrame();

  BIND_VIEW("Toast") Ref<CanvasGroup> _plate;
  BIND_VIEW("ToastText") Ref<Text> _localize;
  Ref<Object> _about;
  bool _isAbout = false;
  float _age = 0, _staySeconds = 0, _lift = 0;
};

Node ToastPopTemplate();

}  // namespace marvolune
