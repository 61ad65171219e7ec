#pragma once

#include "app/lifecycle/frame_rate.h"
#include "engine/inject/view.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class Text;
}

namespace marvolune {

struct LoadSceneProgressSignal;
class IRunModel;

// A scene's topmost canvas. It tells how far the next scene has loaded, if it is given a text for that.
class GlobalCanvasPainterView : public View {
 public:
  void ShowProgress(float progress);

  Ref<Text> progressText;
};

// With the run model's `ShowFps` on as the scene starts, it also draws the frame rate over everything.
class GlobalCanvasPainterMediator : public Mediator<GlobalCanvasPainterView> {
  void OnRegister() override;
  void DrawFrameRate();

  Inject<LoadSceneProgressSignal> loadProgress;
  Inject<IRunModel> runModel;
  FrameRate _frameRate;
};

// A scene's topmost canvas, with its view: every scene has one.
Node GlobalCanvasTemplate();

}  // namespace marvolune
