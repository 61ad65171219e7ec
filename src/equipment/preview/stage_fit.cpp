#include "equipment/preview/stage_fit.h"

#include <algorithm>
#include <limits>

#include "engine/render/mesh_renderer.h"

namespace marvolune {

StageFit FitToStage(const Bounds& seen, Vec3 origin, Vec2 stage, float fill) {
  const Vec3 size = seen.Size();
  if (size.x <= 0 && size.y <= 0) return {};
  // The side that reaches furthest across the stage, for its share of the stage's width or height, decides.
  const float across = std::max(size.x / stage.x, size.y / stage.y);
  const float scale = fill / across;
  // Scaled about its origin, its middle lands here; it is moved from there to the stage's middle, at its own depth.
  const Vec3 middle = origin + scale * (seen.Centre() - origin);
  return {.scale = scale, .shift = {-middle.x, -middle.y, 0}};
}

Bounds PartsBounds(const Object& model, const Mat4& fromWorld, PartsDetail detail) {
  constexpr float kFar = std::numeric_limits<float>::max();
  Bounds seen{.min = Vec3(kFar), .max = Vec3(-kFar)};
  model.ForEachBelow<MeshRenderer>([&](const MeshRenderer& renderer) {
    if (!renderer.mesh) return;
    const Mat4 toSeen = fromWorld * renderer.object.WorldMatrix();
    const auto take = [&](Vec3 point) {
      const Vec3 at(toSeen * Vec4(point, 1));
      seen.min = glm::min(seen.min, at);
      seen.max = glm::max(seen.max, at);
    };
    // A mesh that the shader makes has only its box to go by.
    if (detail == PartsDetail::Boxes || renderer.mesh->IsMadeByShader()) {
      const Bounds& box = renderer.mesh->bounds;
      for (int corner = 0; corner < 8; ++corner)
        take({corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
              corner & 4 ? box.max.z : box.min.z});
      return;
    }
    for (const MeshVertex& vertex : renderer.mesh->vertices) take(vertex.position);
  });
  return seen.min.x <= seen.max.x ? seen : Bounds{};
}

Bounds SeenBounds(const Object& model, const Camera& camera) {
  return PartsBounds(model, camera.WorldToView(), PartsDetail::Points);
}

void FitModelToStage(Object& model, const Camera& camera, float fill) {
  if (model.Get<MeshRenderer>()) return;
  const Vec2 stage(2 * camera.orthographicSize * camera.Aspect(), 2 * camera.orthographicSize);
  const Vec3 origin(camera.WorldToView() * Vec4(model.Position(), 1));
  const StageFit fit = FitToStage(SeenBounds(model, camera), origin, stage, fill);
  // The shift, from the camera's space into the model's own, where its parts lie; a model placed flat has none.
  const glm::mat3 modelToCamera = glm::mat3(camera.WorldToView() * model.WorldMatrix());
  if (glm::determinant(modelToCamera) == 0) return;
  const Vec3 shift = glm::inverse(modelToCamera) * fit.shift;
  for (const Ref<Object>& part : model.Children()) {
    part->SetLocalPosition(fit.scale * part->LocalPosition() + shift);
    part->SetLocalScale(fit.scale * part->LocalScale());
  }
}

}  // namespace marvolune
