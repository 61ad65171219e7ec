#pragma once

#include "engine/inject/view.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class Text;
}

namespace marvolune {

struct LoadSceneProgressSignal;

// A scene's topmost canvas. It tells how far the next scene has loaded, if it is given a text for that.
class GlobalCanvasPainterView : public View {
 public:
  void ShowProgress(float progress);

  Ref<Text> progressText;
};

class GlobalCanvasPainterMediator : public Mediator<GlobalCanvasPainterView> {
  void OnRegister() override;

  Inject<LoadSceneProgressSignal> loadProgress;
};

// A scene's topmost canvas, with its view: every scene has one.
Node GlobalCanvasTemplate();

}  // namespace marvolune
