#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/viewpoint.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

// The scenes that a run can take place in, and the shared materials that a level's lighting tints.
namespace marvolune {

// The light and the far air of a scene, given to the level's camera when the scene arrives.
class SceneMood : public Component {
 public:
  void CopyFrom(const SceneMood& source, const CopyMap&) {
    lighting = source.lighting;
    fog = source.fog;
  }

  Lighting lighting;
  DistanceFog fog;

 private:
  void OnReady() override;
};

namespace scenery {

// The keys of the scenes that are built in.
inline const std::vector<std::string> kSceneKeys{"-1", "-2", "-3", "1", "8"};

// A scene by its key; an unknown key gets the scene "-1".
Node ScenePiece(const std::string& key);
// A starry night that the Christmas scene tints through its "_Tint".
MaterialPtr SixSidedSky();
// The picture that hangs in the Christmas sky.
Node ChrismasPicture();

// Adds the scenes under the folders of both platforms, their skies, the picture and the ambient materials.
void AddScenePieces();

}  // namespace scenery
}  // namespace marvolune
