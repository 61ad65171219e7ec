/*
 * Pairs the camera and two scene views with their mediators in the given context; the scene pieces
 * are added by a separate call.
 */
#include "level/scenery/bindings.h"

#include "level/scenery/camera_view.h"
#include "level/scenery/chrismas_scene_view.h"
#include "level/scenery/saber_scene_view.h"
#include "level/scenery/scene_pieces.h"

namespace marvolune {

void BindScenery(Context& context) {
  context.BindMediator<CameraView, CameraMediator>();
  context.BindMediator<SaberSceneView, SaberSceneMediator>();
  context.BindMediator<ChrismasSceneView, ChrismasSceneMediator>();
}

void AddSceneryTemplates() { scenery::AddScenePieces(); }

}  // namespace marvolune
