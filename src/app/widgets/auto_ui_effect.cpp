/*
 * Draws a template's 3D content with a separate camera into a texture that the component's `Image`
 * shows. `PlayEffect` joins or builds the stage registered under the template's name, applies this
 * component's settings to the camera and image, then adds a particle effect or a burst of flying
 * rewards. Components own the stage together, and the last one to leave it through `DestroyEffect`
 * takes the camera down. The flights are routines of the component, so `DestroyEffect` ends them
 * too.
 */
#include "app/widgets/auto_ui_effect.h"

#include <map>

#include "app/util/geometry.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"

namespace marvolune {

// The stage of one template. It lasts as long as a component uses it, whatever becomes of the scene.
struct AutoEffectModel {
  Ref<Camera> camera;
  // The particle effect that the stage's components share; rewards are not recorded here.
  Ref<Object> effectObj;
  std::shared_ptr<RenderTexture> renderTexture;
};

namespace {

constexpr int kFullTurn = 360, kFirstRingStep = 45;
// As shares of `edgeSize`.
constexpr float kRingSpacing = 1.0f / 6, kJitter = 1.0f / 12;
constexpr float kDepthPerRing = 0.01f;
constexpr float kSpinPerSecondFlown = 45;  // degrees a frame

struct ModelDic {
  struct Entry {
    // Weak, so that the registry does not keep a stage alive after its last component has left.
    std::weak_ptr<AutoEffectModel> stage;
    // Stays with the entry when the stage goes, so a camera built later for the same name returns
    // to this spot.
    Vec3 lonelySpot = TransTool::NoRepetPos();
  };
  std::map<std::string, Entry> byTemplate;
};

void Spin(Object& object, float degrees) { object.SetLocalRotation(object.LocalRotation() * Euler({0, 0, degrees})); }

}  // namespace

std::vector<RingPlace> RingPlaces(int count) {
  std::vector<RingPlace> places;
  for (RingPlace next{0, 0}; std::ssize(places) < count;) {
    if (next.degrees == kFullTurn) next = {next.ring + 1, 0};
    places.push_back(next);
    // The middle takes a full turn in one step and ring 1 takes eight of 45 degrees. On ring 2 the
    // step is 45 / 2 = 22 in whole numbers, which goes from 352 to 374 and never meets 360, so
    // that ring takes all the rest.
    next.degrees += next.ring == 0 ? kFullTurn : kFirstRingStep / next.ring;
  }
  return places;
}

void AutoUIEffect::OnEnable() {
  if (autoPlay) PlayEffect();
}

// Without `autoPlay` the effect outlasts a disabling, and goes with `DestroyEffect` or the
// component itself.
void AutoUIEffect::OnDisable() {
  if (autoPlay) DestroyEffect();
}

void AutoUIEffect::PlayEffect() {
  if (!effectPrefab) return LogError("Effect prefab can not be null!");
  JoinStage();

  Camera& camera = *_stage->camera;
  camera.background = cameraBackgroundColor;
  camera.cullingMask = cullingMask;
  camera.fieldOfView = fieldOfView;
  camera.target = _stage->renderTexture;

  Image& image = *object.Get<Image>();
  image.SetTexture(_stage->renderTexture);
  image.color = rawImageColor;
  image.raycastTarget = false;
  SetResting(false);

  effectType == EffectType::Model ? ShowRewards() : ShowParticles();
}

void AutoUIEffect::JoinStage() {
  const std::string& key = effectPrefab->Name();
  ModelDic::Entry& entry = Engine::Get<ModelDic>().byTemplate[key];
  // The template may have changed since the last play. The old stage must be left first, and as
  // that empties `_stage`, the pointer is fetched again below.
  if (_stage != entry.stage.lock()) DestroyEffect();
  _stage = entry.stage.lock();
  if (!_stage) entry.stage = _stage = std::make_shared<AutoEffectModel>();
  // Whoever builds the camera settles its position and the texture's size; components that join
  // later only overwrite what `PlayEffect` sets.
  if (_stage->camera) return;

  const Ref<Object> cameraObject = Object::Create("EffectCamera_" + key);
  // Components of the next scene may still use the stage, so its camera must not go with this one.
  cameraObject->KeepAcrossScenes();
  cameraObject->SetLocalPosition(cameraLocalPosition.value_or(entry.lonelySpot));
  _stage->camera = cameraObject->Add<Camera>();

  const Vec2 size = effectType == EffectType::Model ? ScreenSize() : renderedTextureSize;
  _stage->renderTexture = std::make_shared<RenderTexture>(TruncateToInt(size.x), TruncateToInt(size.y));
  _stage->renderTexture->name = "RenderTexture_" + key;
}

void AutoUIEffect::ShowParticles() {
  // One effect serves the whole stage: a component that finds one adds nothing and shows the same
  // texture.
  if (_stage->effectObj) return;
  Node effect = *effectPrefab;
  effect.At(effectTransformLocalPosition);
  if (effectTransformLocalRotation) effect.Rotated(*effectTransformLocalRotation);
  _stage->effectObj = _effectGos.emplace_back(effect.Instantiate(_stage->camera->object));
}

void AutoUIEffect::ShowRewards() {
  const Camera& camera = *_stage->camera;
  const float depth = effectTransformLocalPosition.z;
  const Vec2 origin = GetScreenPosition(*originRectTransform);
  const Vec3 target = camera.ScreenToWorld({GetScreenPosition(*targetRectTransform), depth});
  Random& random = Engine::Get<Random>();

  float delay = flyDelay;
  for (const RingPlace& place : RingPlaces(generateCount)) {
    const float ring = place.ring, radians = glm::radians<float>(place.degrees);
    const Vec2 jitter{random.Value(), random.Value()};
    // Ring 1 lies a sixth of `edgeSize` from the origin and ring 2 a third: 20 and 40 pixels for
    // an edge of 120, before the jitter.
    const Vec2 point =
        origin + edgeSize * (Vec2(std::cos(radians), std::sin(radians)) * kRingSpacing * ring + jitter * kJitter);
    const Vec3 start = camera.ScreenToWorld({point, depth - kDepthPerRing * ring});

    const Ref<Object> reward = _effectGos.emplace_back(effectPrefab->Instantiate(camera.object));
    reward->SetPosition(start);
    reward->SetLocalRotation(Euler(rotation));
    StartRoutine(RewardFlyWithAcceleration(reward, start, target, delay));
    delay += idleFlyDelay;
  }
}

Routine AutoUIEffect::RewardFlyWithAcceleration(Ref<Object> reward, Vec3 origin, Vec3 to, float delay) {
  // Taken before any spin, so that the reward lands facing the way `ShowRewards` turned it.
  const Quat atRest = reward->LocalRotation();
  co_await Seconds(delay);
  if (reward && isRotetaModel) Spin(*reward, Engine::Get<Random>().Range(0.0f, 180.0f));

  const float distance = glm::distance(origin, to);
  for (float seconds = 0, travelled = 0; reward && travelled <= distance;) {
    seconds += Time::Delta();
    // Either `vZero` or `acceleration` has to be positive, or the reward never arrives. With 2 and
    // 4 it has covered 2 + 2 = 4 units after one second.
    travelled = vZero * seconds + acceleration * seconds * seconds / 2;
    reward->SetPosition(Mix(origin, to, InverseLerp(0, distance, travelled)));
    if (isRotetaModel) Spin(*reward, seconds * kSpinPerSecondFlown);
    co_await NextFrame();
  }
  if (!reward) co_return;

  reward->SetLocalRotation(atRest);
  reward->SetLocalScale(reward->LocalScale() + targetScale);
  co_await Seconds(stayDuration);
  // Only hidden: it stays in `_effectGos` until `DestroyEffect` destroys it.
  if (reward) reward->SetActive(false);
}

void AutoUIEffect::DestroyEffect() {
  StopAllRoutines();
  // Destruction waits for the end of the frame, so the stage has to forget the effect now.
  for (const Ref<Object>& effect : std::exchange(_effectGos, {})) {
    if (!effect) continue;
    if (effect == _stage->effectObj) _stage->effectObj = {};
    effect->Destroy();
  }
  // Has to come before the reset, while this component still counts as a user. On a repeated call
  // `_stage` is empty and its count is 0, so nothing happens.
  if (_stage.use_count() == 1 && _stage->camera) _stage->camera->object.Destroy();
  _stage.reset();

  if (const Ref<Image> image = object.Get<Image>()) {
    image->SetTexture(nullptr);
    image->color = kClear;
  }
}

// The camera is the stage's, so resting one component also halts the picture of those that share
// it.
void AutoUIEffect::SetResting(bool resting) {
  object.Get<Image>()->SetEnabled(!resting);
  if (const Ref<Camera> camera = EffectCamera()) camera->SetEnabled(!resting);
}

Ref<Camera> AutoUIEffect::EffectCamera() const { return _stage ? _stage->camera : nullptr; }

Ref<ParticleSystem> AutoUIEffect::Particles() const {
  // The effect is made from whichever template the widget was given, and only some of them hold particles.
  return _stage && _stage->effectObj ? _stage->effectObj->GetBelow<ParticleSystem>() : nullptr;
}

// The stage and the effects are not copied; the copy joins a stage at its own first play. The two
// transforms are mapped from the source's to their counterparts.
void AutoUIEffect::CopyFrom(const AutoUIEffect& source, const CopyMap& copies) {
  AutoUIEffectSettings::operator=(source);
  targetRectTransform = copies(targetRectTransform);
  originRectTransform = copies(originRectTransform);
}

}  // namespace marvolune
