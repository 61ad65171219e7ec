/*
 * Models a treasure chest, animates it and renders it into a texture that a UI image shows. ShowOn
 * makes the chest when needed, rewinds it, measures its opening through Reach, fits texture and
 * camera to that part of the screen, and lays the image over the same part; LateUpdate keeps both
 * in step with the screen. Play runs the timeline while a routine watches its clock and calls back
 * near the end. The timeline's time is the shared state: playing, skipping and measuring all write
 * it, and Pose derives the whole stance from it. ShowOn comes before Play, which needs the chest
 * to exist.
 */
#include "catalogue/views/song_box/load_treasure.h"

#include "app/util/geometry.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/resources.h"
#include "engine/ui/image.h"
#include "kit/theme.h"

namespace marvolune {
namespace {

constexpr float kFieldOfView = 37.3f;
constexpr double kSkipToBeforeEnd = 1;
// How finely the opening is stepped through to find what it reaches: the disc turns about 5 degrees a step at most.
constexpr double kReachStep = 1.0 / 240;  // seconds

constexpr float kShakeEnd = 0.5f, kLidStart = 0.45f, kLidEnd = 1.1f, kDiscStart = 0.9f, kDiscEnd = 2.2f;
constexpr float kLidOpenDegrees = 100;
constexpr float kDiscLow = 0.1f, kDiscHigh = 1.35f;

// The share of a stretch that has passed, held within 0 and 1, so a part rests before its start
// and after its end. The lid at 0.775 s is at (0.775 - 0.45) / 0.65 = 0.5.
float Phase(double time, float start, float end) {
  return std::clamp(static_cast<float>((time - start) / (end - start)), 0.0f, 1.0f);
}
float EaseOut(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }
// Overshoots and comes back: 0 gives 0, 0.5 about 1.09, the peak near 0.58 is 1.1, and 1 gives 1.
// The lid thus swings to about 110 degrees before it settles at 100.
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
  // The last move puts the lid's lower back edge on its own origin, so turning LidHinge swings it
  // about that edge. The hinge stands at the base's height, 0.85, and at its back, 0.575, so the
  // closed lid covers the base exactly.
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

// Keeps the time, so a caller that wants the closed chest sets it to 0 first.
void TreasureTimeline::Stop() {
  _playing = false;
  Pose();
}

void TreasureTimeline::PoseAt(double at) {
  time = at;
  Pose();
}

void TreasureTimeline::Update() {
  if (!_playing) return;
  // The clock halts at 2.6, but _playing stays true until Stop, so IsPlaying still answers true
  // after the end.
  time = std::min(time + Time::Delta(), kDuration);
  Pose();
}

void TreasureTimeline::Pose() {
  // Sways by up to 4 degrees, fading evenly to nothing at 0.5 s: at 0.25 s the most is 2.
  const float shake =
      time < kShakeEnd ? std::sin(static_cast<float>(time) * 60) * 4 * (1 - Phase(time, 0, kShakeEnd)) : 0;
  object.SetLocalRotation(Quat(glm::radians(Vec3(0, 0, shake))));
  const float open = EaseOutBack(Phase(time, kLidStart, kLidEnd));
  _lidHinge->SetLocalRotation(Quat(glm::radians(Vec3(kLidOpenDegrees * open, 0, 0))));
  // Height, size and turn all follow this one value. At 1.55 s the phase is 0.5 and rise 0.875, so
  // the disc is at height 1.19 and 0.91 of its size.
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
  // Only the current instance clears the pointer; another one going away leaves it alone.
  if (instance.Get() == this) instance = nullptr;
}

void LoadTreasure::Init() {
  if (std::exchange(_isInited, true)) return;
  _cameraParent = Object::Create("treasureContainer", object);
  _treasureCamera = Object::Create("treasureCamera", _cameraParent);
  _treasureCamera->SetPosition(TransTool::NoRepetPos());
  _camera = _treasureCamera->Add<Camera>();
  // The full view is kept apart from the camera's own settings, which FitScreen overwrites with a
  // cropped view. Measuring from the camera instead would crop the crop at the next fit.
  _wholeScreen.background = kClear;
  _wholeScreen.fieldOfView = kFieldOfView;
  _wholeScreen.depth = -5;
  object.KeepAcrossScenes();
}

void LoadTreasure::MakeChest() {
  if (_chest.object) return;
  _discMaterial = Material::Unlit(kWhite, Blend::Transparent);
  // The disc is a flat quad that turns as it rises, so its back must be drawn too.
  _discMaterial->doubleSided = true;
  _chest.BindTo(Chest(_discMaterial).Instantiate(_treasureCamera));
  _chest.object->SetLocalPosition(Position);
  _chest.object->SetLocalRotation(Quat(glm::radians(Rotation)));
  _chest.object->SetLocalScale(Scale);
}

void LoadTreasure::ShowOn(Ref<Image> image, const TexturePtr& picture) {
  _treasureCamera->SetActive(true);
  // The chest comes first because the rewind needs its timeline and SetMatSprite does nothing
  // without the disc's material. PlaceImage comes last, as it uses the texture and the part that
  // FitScreen settles.
  MakeChest();
  _chest.timeline->time = 0;
  _chest.timeline->Stop();
  SetMatSprite(picture);
  _shownOn = std::move(image);
  FitScreen(ScreenSize());
  PlaceImage();
}

Rect LoadTreasure::Reach(Vec2 screen) {
  MakeChest();
  screen = glm::max(screen, 1.0f);
  const Mat4 toScreen = _wholeScreen.ProjectionFor(screen.x / screen.y) * _camera->WorldToView();
  const std::vector<Ref<MeshRenderer>> parts = _chest.object->GetAllBelow<MeshRenderer>();
  TreasureTimeline& timeline = *_chest.timeline;
  const double was = timeline.time;
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  // Steps through the opening, about 625 poses, because the extremes lie on the way: the end pose
  // alone would miss the lid's overshoot and the shake. The min makes the last step land on the
  // end itself.
  for (int step = 0;; ++step) {
    const double at = std::min(step * kReachStep, TreasureTimeline::kDuration);
    timeline.PoseAt(at);
    for (const Ref<MeshRenderer>& part : parts) {
      if (!part->mesh) continue;
      const Bounds& box = part->mesh->bounds;
      const Mat4 toPixels = toScreen * part->object.WorldMatrix();
      for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the counter pick the sides of the box: corner 5, binary 101, is max x,
        // min y, max z.
        const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z};
        const Vec4 clip = toPixels * Vec4(point, 1);
        // Dividing by w gives -1 to 1 across the view, which becomes pixels: on a width of 1920, 0
        // lands at 960.
        const Vec2 pixel = (Vec2(clip) / clip.w + 1.0f) * 0.5f * screen;
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
      }
    }
    if (at >= TreasureTimeline::kDuration) break;
  }
  // Measuring must not show, so the timeline goes back to the moment it was at; whether it plays
  // is untouched.
  timeline.PoseAt(was);
  // Rounds outwards after the margin: from 500.4 to 1400.2 becomes 488 to 1413. The upper corner
  // is kept a pixel beyond the lower, since a texture needs some size.
  low = glm::clamp(glm::floor(low - kReachMargin), Vec2(0), screen);
  high = glm::clamp(glm::ceil(high + kReachMargin), low + 1.0f, screen);
  return {low, high - low};
}

void LoadTreasure::FitScreen(Vec2 screen) {
  screen = glm::max(screen, 1.0f);
  // Measuring is costly and LateUpdate asks each frame, so an unchanged size ends here.
  if (_treasureTexture && screen == _screen) return;
  _screen = screen;
  _part = Reach(screen);
  _treasureTexture = std::make_shared<RenderTexture>(static_cast<int>(_part.size.x), static_cast<int>(_part.size.y));
  // Assigning through the base replaces the lens settings only; the camera's place, and the chest
  // below it, stay.
  static_cast<CameraSettings&>(*_camera) = PartOfPicture(_wholeScreen, screen, _part);
  _camera->target = _treasureTexture;
}

// The image's anchors are the part's share of the screen: it stands where the whole screen's picture would have
// shown the chest, as the layer below it moves or eases in.
void LoadTreasure::PlaceImage() {
  if (!_shownOn) return;
  if (!_shownOn->sprite || _shownOn->sprite->texture != _treasureTexture) _shownOn->SetTexture(_treasureTexture);
  RectTransform& rect = _shownOn->Rectangle();
  // A part from 480 to 1440 on a width of 1920 gives anchors 0.25 and 0.75. With zero offsets the
  // image then covers just that stretch.
  const Vec2 from = _part.min / _screen, to = _part.Max() / _screen;
  if (rect.AnchorMin() == from && rect.AnchorMax() == to && rect.SizeDelta() == Vec2(0) &&
      rect.AnchoredPosition() == Vec2(0)) {
    return;
  }
  rect.SetAnchors(from, to);
  rect.SetOffsets(Vec2(0), Vec2(0));
}

// A window may change its size while the chest shows, and a language read from the right mirrors the layer's parts.
void LoadTreasure::LateUpdate() {
  // A window shrunk to nothing keeps the last fit.
  const Vec2 screen = ScreenSize();
  if (!_shownOn || !_treasureCamera->ActiveSelf() || screen.x < 1 || screen.y < 1) return;
  FitScreen(screen);
  PlaceImage();
}

void LoadTreasure::SetMatSprite(const TexturePtr& texture) {
  if (_discMaterial) _discMaterial->texture = texture;
}

void LoadTreasure::Play(Action onStop) {
  // A callback still waiting from an earlier run is dropped uncalled. The time is reset before the
  // watcher starts, since a clock left at 2.6 would end its loop at the first check; a watcher
  // already running is kept and serves the new callback.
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
  // The loop ends at about 2.55 s, or when the chest is gone, and then the callback is not run.
  if (_chest.timeline) StopEvent();
}

void LoadTreasure::Skip() {
  if (!_chest.timeline || !_chest.timeline->IsPlaying()) return;
  const double late = TreasureTimeline::kDuration - kSkipToBeforeEnd;
  // Only moves forward: before 1.6 s it jumps there, later it changes nothing. The next Update
  // shows the new pose.
  if (_chest.timeline->time < late) _chest.timeline->time = late;
}

void LoadTreasure::StopEvent() {
  // The field is emptied before the call, so the same callback cannot run twice.
  if (Action stop = std::exchange(_onStop, nullptr)) stop();
}

Node LoadTreasureTemplate() { return Node("LoadTreasure").With<LoadTreasure>(); }

}  // namespace marvolune
