#pragma once

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"
#include "kit/prelude.h"

namespace marvolune {

// How a model is drawn larger or smaller about its own origin, and then moved, so that it fills the stage of its
// preview camera: the longer side of what the camera sees of it spans `fill` of the stage's side along it, and its
// middle stands at the stage's middle. Both are in the camera's space, where x and y run across the picture.
struct StageFit {
  float scale = 1;
  Vec3 shift{0};
};

// `seen` is the box about the model's points and `origin` its origin, as the camera sees them; `stage` is the size
// of what the camera sees, as wide as the picture and as high. A model with no size across the picture stays as it is.
StageFit FitToStage(const Bounds& seen, Vec3 origin, Vec2 stage, float fill);

// What a box about a model's parts goes by: every point of their meshes, or only the corners of each mesh's own box,
// a little looser and cheap enough for every frame.
enum class PartsDetail { Points, Boxes };

// The box about every mesh at and below `model`, in the space that `fromWorld` takes the world to; empty when there
// is no mesh.
Bounds PartsBounds(const Object& model, const Mat4& fromWorld, PartsDetail detail);

// The box about the points of every mesh at and below `model`, in the space of `camera`.
Bounds SeenBounds(const Object& model, const Camera& camera);

// Fits a model placed before a preview camera (its parent) to the camera's stage. The parts below the model are
// scaled and moved, while the model keeps the place, turn and scale it was given: the drags turn it, and the take-out
// sets its pose again, as placed. A model that draws a mesh of its own has nothing below to fit, and stays as it is.
void FitModelToStage(Object& model, const Camera& camera, float fill);

}  // namespace marvolune
