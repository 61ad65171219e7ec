/*
 * Plays a sparkle where the screen is pressed. The mediator watches the input and passes the
 * position to the view, which moves its image there and restarts the particles that `AutoUIEffect`
 * draws into it. The view's `LateUpdate` switches that drawing off whenever no particles are
 * playing. `Init` has to run first, as the view does nothing without `_effect`.
 */
#include "app/widgets/click_bling_image.h"

#include "app/signals/app_signals.h"
#include "app/widgets/auto_ui_effect.h"
#include "engine/input/input.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "kit/layout.h"

namespace marvolune {
namespace {

constexpr float kTexturePixels = 192;

// One unit from the camera, which sees a little more than one unit across.
Node Sparkle() {
  // It grows from 0.2 to 0.2 * 3.5 = 0.7 units, within the 1.15 that a camera of 60 degrees sees
  // at a distance of one.
  const Node ring = ParticleNode("Ring", {.material = ParticleMaterial(ParticleShape::Ring),
                                          .playOnEnable = false,
                                          .burst = 1,
                                          .lifetime = 0.35f,
                                          .size = 0.2f,
                                          .endScale = 3.5f,
                                          .startColor = kit::color::kCyan,
                                          .fadeOut = 0.8f});
  return ParticleNode("ClickBling", {.material = ParticleMaterial(ParticleShape::Sparkle),
                                     .playOnEnable = false,
                                     .burst = 9,
                                     .lifetime = {0.3f, 0.45f},
                                     .radius = 0.08f,
                                     .direction = kForward,
                                     .angle = {90, 90},
                                     .speed = {1.2f, 2},
                                     .drag = 4,
                                     .size = {0.16f, 0.26f},
                                     .endScale = 0.5f,
                                     .startColor = kit::color::kCyan,
                                     .otherColor = kit::color::kMagenta})
      .Add(ring);
}

}  // namespace

void ClickBlingImage::Init() {
  _effect = object.Get<AutoUIEffect>();
  _origin = Rectangle().AnchoredPosition();
}

void ClickBlingImage::PlayClickEffect(Vec2 screenPosition) {
  const Ref<ParticleSystem> particles = _effect ? _effect->Particles() : nullptr;
  if (!particles) return;
  // Positions on this canvas are taken as screen pixels, as in `AutoUIEffect::GetScreenPosition`.
  object.SetPosition({screenPosition, 0});
  // Particles left from the last tap would otherwise jump along with the image.
  particles->Clear();
  particles->Play();
}

void ClickBlingImage::LateUpdate() {
  if (!_effect) return;
  const Ref<ParticleSystem> particles = _effect->Particles();
  // Checked every frame, so a new tap turns the drawing back on without `PlayClickEffect` having
  // to do it.
  _effect->SetResting(!particles || !particles->IsPlaying());
}

void ClickBlingImageMediator::OnRegister() {
  Listen(*clickBlingEnable, &ClickBlingImageMediator::EnableClickEffect);
  view->Init();
}

void ClickBlingImageMediator::Update() {
  const Input& input = Input::Get();
  // Switching `_enable` off only blocks new sparkles; one that is playing runs to its end.
  if (_enable && input.Pressed()) view->PlayClickEffect(input.position);
}

Node ClickBlingTemplate() {
  Node image = Node("ClickBlingImage").Size(kit::size::kIconXl, kit::size::kIconXl).With<Image>();
  // The rest keeps its defaults: a particle effect, built on enabling, one unit before the camera.
  image.With<AutoUIEffect>([](AutoUIEffect& effect) {
    effect.effectPrefab = std::make_shared<Node>(Sparkle());
    effect.renderedTextureSize = Vec2(kTexturePixels);
  });
  return kit::Screen("ClickBlingCanvas", {image.With<ClickBlingImage>()}, kit::order::kCover);
}

}  // namespace marvolune
