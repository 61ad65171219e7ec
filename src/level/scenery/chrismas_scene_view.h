#pragma once

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "engine/inject/view.h"
#include "engine/render/material.h"
#include "kit/prelude.h"

namespace engine {
class Camera;
}

namespace marvolune {

struct ChangeChrismasSceneColorSignal;
struct EndEntitySignal;
struct PlayerMoveSignal;
struct StartRunSingle;

// What the dress uses of the scene that it stands in.
class ChrismasSceneParts : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;
  BIND_VIEW("Sky/SkyBoxCamera") Ref<Camera> skyCamera;
};

// Dresses the run for Christmas: a dark sky, a far horizon and a great picture in the sky that travels along.
class ChrismasSceneView : public View {
 public:
  static constexpr float kFarClip = 5000;

  void Init();
  void CheckPlayerPos(Vec3 position);
  void ChangeSkyBoxColor(Color color);
  void StartRun();
  void EndRun();

  Ref<Object> _chrismasImg;
  Vec3 _oriChrismasImgPos{0};
  Vec3 firstScale{1};
  MaterialPtr _skyBox;
  ChrismasSceneParts _scene;
};

class ChrismasSceneMediator : public Mediator<ChrismasSceneView> {
 protected:
  void OnRegister() override;

 private:
  Inject<EndEntitySignal> endEntitySignal;
  Inject<PlayerMoveSignal> playerMoveSignal;
  Inject<ChangeChrismasSceneColorSignal> changeChrismasSceneColorSignal;
  Inject<StartRunSingle> startRunSingle;
};

}  // namespace marvolune
