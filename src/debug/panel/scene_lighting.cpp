/*
 * Writes a camera's lighting as JSON, and switches its light from above and below off and on. The
 * colours taken away wait in a list held by the engine, one entry per darkened camera, so a second
 * call for the same camera restores them.
 */
#include "debug/panel/scene_lighting.h"

#include <map>

#include "engine/core/engine.h"
#include "engine/render/camera.h"

namespace marvolune {
namespace {

Json ColourJson(const Color& colour) {
  return Json::Object().Set("r", colour.r).Set("g", colour.g).Set("b", colour.b).Set("a", colour.a);
}

// The light from around that each switched-off camera had, to give back.
struct TakenEnvironment {
  struct Taken {
    Ref<Camera> camera;
    Color fromAbove, fromBelow;
  };
  std::vector<Taken> taken;
};

}  // namespace

Json SceneLighting::ToJson(const engine::Lighting& lighting) {
  return Json::Object()
      .Set("towardsKey", Json::Array().Add(lighting.towardsKey.x).Add(lighting.towardsKey.y).Add(lighting.towardsKey.z))
      .Set("key", ColourJson(lighting.key))
      .Set("fromAbove", ColourJson(lighting.fromAbove))
      .Set("fromBelow", ColourJson(lighting.fromBelow));
}

bool SceneLighting::SwitchEnvironment(engine::Camera& camera) {
  auto& taken = Engine::Get<TakenEnvironment>().taken;
  // Entries whose camera is gone are dropped first, so they don't pile up.
  std::erase_if(taken, [](const TakenEnvironment::Taken& entry) { return !entry.camera; });
  for (auto entry = taken.begin(); entry != taken.end(); ++entry) {
    if (entry->camera.Get() != &camera) continue;
    camera.lighting.fromAbove = entry->fromAbove;
    camera.lighting.fromBelow = entry->fromBelow;
    taken.erase(entry);
    return true;
  }
  // The colours must be stored before they turn black. The key light stays as it is.
  taken.push_back({Ref<Camera>(camera), camera.lighting.fromAbove, camera.lighting.fromBelow});
  camera.lighting.fromAbove = camera.lighting.fromBelow = Color{0, 0, 0, 1};
  return false;
}

}  // namespace marvolune
