/*
 * Dresses the runner, finds the named parts of the figure, and then carries out what the
 * collaborators ask: animation triggers, cut effects, item looks, the revive show and camera
 * moves. Init has to come first, since the other methods use the bound parts without looking for
 * them again. Changes that take time run as routines, which advance once a frame. The revive's
 * routines share fields for their progress, so one revive runs at a time, while the camera moves
 * carry their own start, end and length.
 */
#include "level/player/player_view.h"

#include <array>

#include "app/state/in_game_hash.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "level/player/runner_avatar.h"

namespace marvolune {
namespace {

namespace H = InGameHash;

// One whole turn takes 1 / 0.4 = 2.5 seconds. The spiral's routine starts with the rings, so by
// the time the burst shows at 0.47 seconds the texture has already moved about 0.19 of a turn.
constexpr float kSpiralSpeed = 0.4f;        // texture turns a second
constexpr double kReviveBurstDelay = 0.47;  // from the rings to the spiral
constexpr double kReviveLength = 2.5;       // from the spiral to the end
// An effect's own scale stays unless the item asks for one that is not next to nothing.
constexpr float kLeastEffectScale = 0.1f;

// True for the triggers that lead into the second attack, long or short. After one of these, a
// chain that starts again from idle opens with the first or third attack, so the second is not
// played twice running.
bool Chained(std::string_view trigger) {
  return trigger == H::TransitionAttack2 || trigger == H::TransitionAttack1To2Short ||
         trigger == H::TransitionAttack3To2Short || trigger == H::TransitionAttack1ShortTo2Short ||
         trigger == H::TransitionAttack3ShortTo2Short;
}

std::string_view EitherOf(std::string_view one, std::string_view other) {
  return Engine::Get<Random>().Range(0, 2) == 0 ? one : other;
}

void Place(Object& placed, Vec3 position, Vec3 euler, Vec3 scale) {
  placed.SetLocalPosition(position);
  placed.SetLocalRotation(Euler(euler));
  // The length is taken over all three axes: a uniform 0.05 measures about 0.087 and is ignored,
  // while a uniform 0.06 measures about 0.104 and is applied.
  if (glm::length(scale) > kLeastEffectScale) placed.SetLocalScale(scale);
}

void ShowLook(const Ref<MeshRenderer>& renderer, const PlayerView::Look& look) {
  if (!renderer) return;
  renderer->mesh = look.mesh;
  renderer->material = look.material;
}

void PlaceBone(Object& bone, Vec3 position, Vec3 euler, Vec3 scale) {
  bone.SetLocalPosition(position);
  bone.SetLocalRotation(Euler(euler));
  bone.SetLocalScale(scale);
}

}  // namespace

void PlayerView::Init() {
  // The figure must exist before its parts can be found by name, and the renderers are taken from
  // those parts, so these steps keep this order.
  DressRunner(object);
  BindParts();

  _animator = object.Get<Animator>();
  _weaponRender = _bladeR->Get<MeshRenderer>();
  _headDecorationRender = _headDecoration->Get<MeshRenderer>();
  _wingsDecorationRender = _wingsDecoration->Get<MeshRenderer>();
  StopReviveFx();
}

void PlayerView::BindParts() { BINDER_PROLOGUE(); }

void PlayerView::MoveTo(Vec3 position) { object.SetPosition(position); }

void PlayerView::PlayAnimationByTrigger(std::string_view trigger) {
  if (_animator) _animator->SetTrigger(trigger);
}

void PlayerView::ResetAnimationTrigger(std::string_view trigger) {
  if (_animator) _animator->ResetTrigger(trigger);
}

void PlayerView::PlayAttackAnimation() {
  if (!_animator) return;
  constexpr int kUpperBody = 1;
  // RunStart turns this layer down to 0 for the weapon preview. Without raising it again the cut
  // would play but not show on the body.
  _animator->SetLayerWeight(kUpperBody, 1);
  const std::string_view state = _animator->State(kUpperBody);
  std::string_view next;
  if (state == H::StateUpperBodyIdle) {
    next = Chained(_lastChopTrigger) ? EitherOf(H::TransitionAttack1, H::TransitionAttack3) : H::TransitionAttack2;
  } else if (state == H::StateUpperBodyAttack1) {
    next = H::TransitionAttack1To2Short;
  } else if (state == H::StateUpperBodyAttack3) {
    next = H::TransitionAttack3To2Short;
  } else if (state == H::StateUpperBodyAttack2) {
    // The second attack may go on to either neighbour, while the first and third lead back to the
    // second. A steady chain therefore runs 2, then 1 or 3, then 2 again.
    next = EitherOf(H::TransitionAttack2To3Short, H::TransitionAttack2To1Short);
  } else if (state == H::StateUpperBodyAttack1Short) {
    next = H::TransitionAttack1ShortTo2Short;
  } else if (state == H::StateUpperBodyAttack3Short) {
    next = H::TransitionAttack3ShortTo2Short;
  } else if (state == H::StateUpperBodyAttack2Short) {
    next = EitherOf(H::TransitionAttack2ShortTo1Short, H::TransitionAttack2ShortTo3Short);
  }
  // A state that is none of the above gives no trigger. The cut's animation is skipped and the
  // last trigger is kept for the next choice.
  if (next.empty()) return;
  _animator->SetTrigger(next);
  _lastChopTrigger = next;
}

void PlayerView::PlayAttackEffect() {
  // Stopping first lets a cut that follows quickly start its effects anew instead of asking
  // running ones to play.
  VisibleAttackEffect(false);
  VisibleAttackEffect(true);
}

void PlayerView::VisibleAttackEffect(bool visible) {
  for (const Ref<ParticleSystem>& effect : {slashEffect, boomEffect}) {
    // SwitchWeapon picks these two, so either may still be null before a weapon has set it.
    if (!effect) continue;
    visible ? effect->Play() : effect->Stop();
  }
}

void PlayerView::SetSCEffectActive(bool active) {
  // Switched off even when it is to be shown, so that turning it on is a real change and the glow
  // starts over.
  _getStingCrushFx->SetActive(false);
  if (active) _getStingCrushFx->SetActive(true);
}

void PlayerView::PlayReviveFx() {
  // A second revive during the show is dropped. It would otherwise drive the same _offset and
  // _fadeT as the first, and both would advance at double speed.
  if (_levelUpActive) return;
  StartRoutine(ReviveFx());
}

void PlayerView::StopReviveFx() {
  _levelUpFxA->SetActive(false);
  _levelUpFxB->SetActive(false);
}

Routine PlayerView::ReviveFx() {
  _levelUpActive = true;
  _levelUpFxA->SetActive(true);
  StartRoutine(Spiral());
  // Counted from the rings, the burst shows at 0.47 seconds and everything goes dark at 2.97. The
  // light's fade of 2 seconds ends at about 2.47, which leaves _fadeT back at 0 before another
  // revive may start. A fadeTime above 2.5 would break that.
  co_await Seconds(kReviveBurstDelay);
  _levelUpFxB->SetActive(true);
  fadeStart = 5;
  StartRoutine(LightFade());
  co_await Seconds(kReviveLength);
  _levelUpActive = false;
  StopReviveFx();
}

Routine PlayerView::Spiral() {
  for (_offset = 0; _offset < 1; _offset += Time::Delta() * kSpiralSpeed) {
    if (_spiralMeshRenderer->material) {
      _spiralMeshRenderer->material->textureOffset = {0, -_offset};
    }
    co_await NextFrame();
  }
}

Routine PlayerView::LightFade() {
  while (_fadeT < fadeTime) {
    _fadeT += Time::Delta();
    // Halfway, with _fadeT at 1 of 2 seconds, the light is at 5 + 0.5 * (0 - 5) = 2.5. The clamp
    // keeps a last long frame from passing fadeEnd.
    _levelupLight->intensity = fadeStart + Clamp01(_fadeT / fadeTime) * (fadeEnd - fadeStart);
    co_await NextFrame();
  }
  _fadeT = 0;
}

void PlayerView::SwitchWeapon(const Look& look, const Node* effect, bool showBladeL, Vec3 weaponAdjustEuler,
                              int boomEffectIdx, int slashEffectIdx, Vec3 effectPos, Vec3 effectRotation,
                              Vec3 effectScale, Vec3 position, Vec3 localScale) {
  // An index outside the list, such as -1, keeps the slash already chosen; the burst below follows
  // the same rule.
  if (slashEffectIdx >= 0 && slashEffectIdx < static_cast<int>(_slashEffects.size())) {
    slashEffect = _slashEffects[slashEffectIdx];
  }
  if (boomEffectIdx >= 0 && boomEffectIdx < static_cast<int>(_boomEffects.size())) {
    boomEffect = _boomEffects[boomEffectIdx];
  }
  ShowLook(_weaponRender, look);
  // BladeL goes off for whichever weapon is taken. The showBladeL flag governs Sword_Hold instead.
  _bladeL->SetActive(false);
  _swordHold->SetActive(showBladeL);
  // WeaponEffect hangs from this bone as well, so the effect placed below is measured within the
  // weapon's own place, angles and scale.
  PlaceBone(*_bladeRBone, position, weaponAdjustEuler, localScale);
  // Cleared before the null check, so a weapon without an effect does not keep the glow of the
  // last one.
  weaponEffect->DestroyChildren();
  if (effect) Place(*effect->Instantiate(weaponEffect), effectPos, effectRotation, effectScale);
}

// A worn part is placed by an offset from its bone, which keeps the figure's own resting place on the head or back.
void PlayerView::SwitchHeadDecoration(bool active, const Look& look, Vec3 offset, Vec3 euler, Vec3 scale) {
  _headDecoration->SetActive(active);
  if (!active) return;
  ShowLook(_headDecorationRender, look);
  // The decoration moves, not the bone above it, so whatever follows HeadDecorationBone is not
  // shifted by an item's offset.
  PlaceBone(*_headDecoration, offset, euler, scale);
}

void PlayerView::SwitchWingDecoration(bool active, const Look& look, Vec3 offset, Vec3 euler, Vec3 scale) {
  _wingsDecoration->SetActive(active);
  // The effect's node stands beside the wings rather than below them, so hiding the wings would
  // leave it glowing.
  if (!active) return ClearWingsEffect();
  ShowLook(_wingsDecorationRender, look);
  PlaceBone(*_wingsDecoration, offset, euler, scale);
}

void PlayerView::SetWingsEffect(const Node* effect, Vec3 effectPos, Vec3 effectRotation, Vec3 effectScale) {
  ClearWingsEffect();
  if (effect) Place(*effect->Instantiate(wingsEffect), effectPos, effectRotation, effectScale);
}

void PlayerView::ClearWingsEffect() { wingsEffect->DestroyChildren(); }

void PlayerView::UpdateBladeBoneRotation(Vec3 weaponAdjustEuler) {
  _bladeRBone->SetLocalRotation(Euler(weaponAdjustEuler));
}

void PlayerView::LerpCamera(Vec3 start, Vec3 end, float seconds) { StartRoutine(MoveCamera(start, end, seconds)); }

void PlayerView::LerpCameraRotation(Vec3 start, Vec3 end, float seconds) {
  StartRoutine(TurnCamera(start, end, seconds));
}

void PlayerView::LerpCameraFov(float start, float end, float seconds) { StartRoutine(ZoomCamera(start, end, seconds)); }

void PlayerView::GameOverSwitchCamera(float toFov, float toPosY, float toEulerX, float toPosZOffset,
                                      float turnAnimTime) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Object& placed = camera->object;
  const Vec3 position = placed.LocalPosition(), euler = EulerAngles(placed.Rotation());
  // Starts from what the camera shows now, turned into a horizontal angle because the lerp takes
  // its ends in that measure.
  LerpCameraFov(VerticalToHorizontalFov(camera->fieldOfView, camera->Aspect()), toFov, turnAnimTime);
  // The height is absolute but the depth is a shift: from z 40 with an offset of -3 the camera
  // ends at 37. Its x is kept.
  LerpCamera(position, {position.x, toPosY, position.z + toPosZOffset}, turnAnimTime);
  LerpCameraRotation(euler, {toEulerX, euler.y, euler.z}, turnAnimTime);
}

Routine PlayerView::MoveCamera(Vec3 start, Vec3 end, float seconds) {
  // With zero seconds the loop is skipped, nothing is divided by zero, and the line after it puts
  // the camera straight at the end. The camera is looked up anew in each frame, so one that goes
  // away midway is simply passed over.
  for (float t = 0; t < seconds; t += Time::Delta()) {
    if (const Ref<Camera> camera = Camera::Main())
      camera->object.SetLocalPosition(Mix(start, end, Clamp01(t / seconds)));
    co_await NextFrame();
  }
  if (const Ref<Camera> camera = Camera::Main()) camera->object.SetLocalPosition(end);
}

// The angles are mixed axis by axis, not along the shortest turn: from 350 to 10 the camera swings
// back through 180. Give ends that lie near each other as plain numbers.
Routine PlayerView::TurnCamera(Vec3 start, Vec3 end, float seconds) {
  for (float t = 0; t < seconds; t += Time::Delta()) {
    if (const Ref<Camera> camera = Camera::Main())
      camera->object.SetLocalRotation(Euler(Mix(start, end, Clamp01(t / seconds))));
    co_await NextFrame();
  }
  if (const Ref<Camera> camera = Camera::Main()) camera->object.SetLocalRotation(Euler(end));
}

Routine PlayerView::ZoomCamera(float start, float end, float seconds) {
  const Ref<Camera> first = Camera::Main();
  if (!first) co_return;
  const float aspect = first->Aspect();
  // Both ends are turned into vertical angles once, with the aspect at the start, so a screen that
  // changes shape midway does not alter the move.
  const float from = HorizontalToVerticalFov(start, aspect), to = HorizontalToVerticalFov(end, aspect);
  for (float t = 0; t < seconds; t += Time::Delta()) {
    if (const Ref<Camera> camera = Camera::Main()) camera->fieldOfView = Mix(from, to, Clamp01(t / seconds));
    co_await NextFrame();
  }
  if (const Ref<Camera> camera = Camera::Main()) camera->fieldOfView = to;
}

}  // namespace marvolune
