#pragma once

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace marvolune {

// The level's scene as it is before anything was loaded into it: the camera, the background, the runner's follower
// and the group that the run's screen goes into. The start-up adds what every scene has, and the level's context.
Node GameSceneTemplate();

// The fixed parts of that scene, which the level's context binds: made on first use, they are found below the object
// that carries the context, the scene's root.
class GameSceneParts : public binder::ObjectParts {
 public:
  GameSceneParts();
  BINDER_INJECT void BindParts() override;

  // The song's own scene is loaded below it. Indexed because screens opened in the run may name a part so as well:
  // the scene's own comes first.
  BIND_VIEW("Background[0]") Ref<Object> background;
  BIND_VIEW("PlayerFollower") Ref<Object> follower;
};

// The vertical field of view, in degrees, of the close-up on the runner before a run, for a screen of that shape
// (width over height). A narrower screen than a phone's keeps the runner's width in view; a wider one, a tablet's,
// is framed as a phone is, and shows more at the sides rather than cutting the blade and hiding the moon.
float ReadyCameraFov(float aspect);

}  // namespace marvolune
