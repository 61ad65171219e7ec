#include "catalogue/views/song_box/load_treasure.h"

#include "app/util/geometry.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/scene/resources.h"
#include "kit/theme.h"

namespace marvolune {
namespace {

constexpr int kStartWidth = 800, kStartHeight = 600;
constexpr float kFieldOfView = 37.3f;
constexpr double kSkipToBeforeEnd = 1;

constexpr float kShakeEnd = 0.5f, kLidStart = 0.45f, kLidEnd = 1.1f, kDiscStart = 0.9f, kDiscEnd = 2.2f;
constexpr float kLidOpenDegrees = 100;
constexpr float kDiscLow = 0.1f, kDiscHigh = 1.35f;

float Phase(double time, float start, float end) {
  return std::clamp(static_cast<float>((time - start) / (end - start)), 0.0f, 1.0f);
}
float EaseOut(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }
float EaseOutBack(float t) {
  constexpr float c1 = 1.70158f, c3 = c1 + 1;
  return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
}

// The disc inside shows the cover of the song won, through `discMaterial`.
Node Chest(const MaterialPtr& discMaterial) {
  using namespace engine::shapes;
  const Color violet = kit::color::kViolet, gold = kit::color::kGold, night = kit::color::kGround;
  const auto body = Material::Lit(kWhite);
  const MeshBuilder base = Box({1.7f, 0.85f, 1.15f}, 0.06f, 2)
                               .Gradient(night, violet)
                               .Add(BoxFrame({1.74f, 0.89f, 1.19f}, 0.04f).Glow(gold, 1.1f))
                               .Move({0, 0.425f, 0});
  const MeshBuilder lid = Box({1.7f, 0.32f, 1.15f}, 0.08f, 2)
                              .Gradient(violet, kit::color::kMagenta)
                              .Add(BoxFrame({1.74f, 0.36f, 1.19f}, 0.04f).Glow(gold, 1.1f))
                              .Add(Box({0.26f, 0.3f, 0.1f}, 0.03f).Glow(gold, 1.8f).Move({0, -0.05f, -0.62f}))
                              .Move({0, 0.16f, -0.575f});
  const MeshBuilder glow = Box({1.5f, 0.05f, 0.95f}).Glow(kit::color::kCyan, 2.5f).Move({0, 0.84f, 0});
  Node disc = Node("CD", {MeshNode("CD2", Quad({0.95f, 0.95f}).Build(), discMaterial)}).At({0, kDiscLow, 0});
  // The chest is placed by its root, and shaken by the timeline below it.
  return Node("Chest",
              {Node("Shaker", {MeshNode("Base", base.Build(), body), MeshNode("Glow", glow.Build(), body),
                               Node("LidHinge", {MeshNode("Lid", lid.Build(), body)}).At({0, 0.85f, 0.575f}), disc})
                   .With<TreasureTimeline>()});
}

}  // namespace

void TreasureTimeline::OnAwake() { BINDER_PROLOGUE(); }
void TreasureChest::BindParts() { BINDER_PROLOGUE(); }

void TreasureTimeline::Play() {
  time = 0;
  _playing = true;
  Pose();
}

void TreasureTimeline::Stop() {
  _playing = false;
  Pose();
}

void TreasureTimeline::Update() {
  if (!_playing) return;
  time = std::min(time + Time::Delta(), kDuration);
  Pose();
}

void TreasureTimeline::Pose() {
  const float shake =
      time < kShakeEnd ? std::sin(static_cast<float>(time) * 60) * 4 * (1 - Phase(time, 0, kShakeEnd)) : 0;
  object.SetLocalRotation(Quat(glm::radians(Vec3(0, 0, shake))));
  const float open = EaseOutBack(Phase(time, kLidStart, kLidEnd));
  _lidHinge->SetLocalRotation(Quat(glm::radians(Vec3(kLidOpenDegrees * open, 0, 0))));
  const float rise = EaseOut(Phase(time, kDiscStart, kDiscEnd));
  _disc->SetLocalPosition({0, kDiscLow + (kDiscHigh - kDiscLow) * rise, 0});
  _disc->SetLocalScale(Vec3(0.25f + 0.75f * rise));
  // It turns once and a half as it rises, and ends facing the camera.
  _disc->SetLocalRotation(Quat(glm::radians(Vec3(0, 180 + 540 * rise, 0))));
}

Ref<LoadTreasure> LoadTreasure::Instance() {
  if (!instance) {
    const Ref<Object> host = Resources::Instantiate(kTemplatePath);
    instance = host->Get<LoadTreasure>();
    instance->Init();
  }
  return instance;
}

void LoadTreasure::Close() {
  if (instance) instance->object.Destroy();
}

void LoadTreasure::OnDestroy() {
  if (instance.Get() == this) instance = nullptr;
}

void LoadTreasure::Init() {
  if (std::exchange(_isInited, true)) return;
  _cameraParent = Object::Create("treasureContainer", object);
  _treasureCamera = Object::Create("treasureCamera", _cameraParent);
  _treasureCamera->SetPosition(TransTool::NoRepetPos());
  _treasureTexture = std::make_shared<RenderTexture>(kStartWidth, kStartHeight);
  _camera = _treasureCamera->Add<Camera>();
  _camera->background = kClear;
  _camera->fieldOfView = kFieldOfView;
  _camera->target = _treasureTexture;
  _camera->depth = -5;
  object.KeepAcrossScenes();
}

std::shared_ptr<RenderTexture> LoadTreasure::GetTreasureTexture(const TexturePtr& picture) {
  _treasureCamera->SetActive(true);
  if (!_chest.object) {
    _discMaterial = Material::Unlit(kWhite, Blend::Transparent);
    _discMaterial->doubleSided = true;
    _chest.BindTo(Chest(_discMaterial).Instantiate(_treasureCamera));
    _chest.object->SetLocalPosition(Position);
    _chest.object->SetLocalRotation(Quat(glm::radians(Rotation)));
    _chest.object->SetLocalScale(Scale);
  }
  _chest.timeline->time = 0;
  _chest.timeline->Stop();
  SetMatSprite(picture);
  return _treasureTexture;
}

void LoadTreasure::SetMatSprite(const TexturePtr& texture) {
  if (_discMaterial) _discMaterial->texture = texture;
}

void LoadTreasure::ChangeTextureScale(int width, int height) {
  if (_treasureTexture && _treasureTexture->Size() == Vec2(width, height)) return;
  _treasureTexture = std::make_shared<RenderTexture>(width, height);
  if (_camera) _camera->target = _treasureTexture;
}

void LoadTreasure::Play(Action onStop) {
  _onStop = nullptr;
  _chest.timeline->time = 0;
  _chest.timeline->Stop();
  _onStop = std::move(onStop);
  if (!_watcher.Running()) _watcher = StartRoutine(WatchEnd());
  _chest.timeline->Play();
}

Routine LoadTreasure::WatchEnd() {
  // A slow frame may step past the end, so the end counts from the moment it is reached or passed.
  while (_chest.timeline && TreasureTimeline::kDuration - _chest.timeline->time > 0.05) co_await NextFrame();
  if (_chest.timeline) StopEvent();
}

void LoadTreasure::Skip() {
  if (!_chest.timeline || !_chest.timeline->IsPlaying()) return;
  const double late = TreasureTimeline::kDuration - kSkipToBeforeEnd;
  if (_chest.timeline->time < late) _chest.timeline->time = late;
}

void LoadTreasure::StopEvent() {
  if (Action stop = std::exchange(_onStop, nullptr)) stop();
}

Node LoadTreasureTemplate() { return Node("LoadTreasure").With<LoadTreasure>(); }

}  // namespace marvolune
