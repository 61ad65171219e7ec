#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace marvolune {

struct AutoEffectModel;

enum class EffectType { Particle, Model };

// Screen lengths are in pixels, times in seconds, and all else in the units of the effect's world.
struct AutoUIEffectSettings {
  EffectType effectType = EffectType::Particle;
  // Effects whose templates have one name share a camera and a texture.
  std::shared_ptr<const Node> effectPrefab;
  bool autoPlay = true;  // for as long as the component is enabled

  // Seen from the camera. Of rewards only the depth counts.
  Vec3 effectTransformLocalPosition{0, 0, 1};
  std::optional<Vec3> effectTransformLocalRotation;
  // Without one, the camera stands where it sees nothing else.
  std::optional<Vec3> cameraLocalPosition;
  float fieldOfView = 60;
  uint32_t cullingMask = kAllLayers;
  Color cameraBackgroundColor = kClear;
  Color rawImageColor;
  Vec2 renderedTextureSize{300};  // rewards always get the whole screen

  // A burst of rewards, whose image must cover the screen.
  Ref<RectTransform> targetRectTransform, originRectTransform;
  Vec2 edgeSize{0};  // the spread of the starting places
  int generateCount = 0;
  float flyDelay = 0.5f, idleFlyDelay = 0;  // before the first flies, and between one and the next
  float vZero = 0, acceleration = 0;
  Vec3 targetScale{1};  // added on arrival
  Vec3 rotation{0};
  float stayDuration = 0;
  bool isRotetaModel = false;  // they spin as they fly
};

// Shows 3D content in the `Image` on its object: a particle effect, or rewards that fly from one element to another.
class AutoUIEffect : public Component, public AutoUIEffectSettings {
 public:
  void PlayEffect();
  void DestroyEffect();
  // Stops drawing the effect, which costs a render pass a frame, or goes on with it.
  void SetResting(bool resting);

  Ref<Camera> EffectCamera() const;
  Ref<ParticleSystem> Particles() const;

  Routine RewardFlyWithAcceleration(Ref<Object> reward, Vec3 origin, Vec3 to, float delay);
  static Vec2 GetScreenPosition(const RectTransform& rectTransform) { return rectTransform.object.Position(); }

  void CopyFrom(const AutoUIEffect& source, const CopyMap& copies);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { DestroyEffect(); }

  void JoinStage();
  void ShowParticles();
  void ShowRewards();

  std::shared_ptr<AutoEffectModel> _stage;
  std::vector<Ref<Object>> _effectGos;  // what this component has put on the stage
};

// Where each of a burst's rewards starts: one in the middle, eight around it, and all others on a second ring.
struct RingPlace {
  int ring, degrees;
  bool operator==(const RingPlace&) const = default;
};
std::vector<RingPlace> RingPlaces(int count);

}  // namespace marvolune
