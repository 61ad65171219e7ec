#pragma once

#include <string_view>
#include <vector>

#include "engine/inject/view.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "kit/prelude.h"

namespace engine {
class Animator;
class Light;
class MeshRenderer;
class ParticleSystem;
class Node;
}  // namespace engine

namespace marvolune {

// The runner's avatar: where it stands, which animation it plays, what it holds and wears, its hit effects, its
// revive and sting-prop glows, and the timed moves of the main camera that follow it.
class PlayerView : public View {
 public:
  // A mesh and its material, as taken from an item's model.
  struct Look {
    MeshPtr mesh;
    MaterialPtr material;
  };

  void Init();

  void MoveTo(Vec3 position);
  void ChangePosition(Vec3 position) { MoveTo(position); }
  void PlayAnimationByTrigger(std::string_view trigger);
  void ResetAnimationTrigger(std::string_view trigger);
  // The next cut of the upper body's chain.
  void PlayAttackAnimation();
  void PlayAttackEffect();
  void VisibleAttackEffect(bool visible);
  void SetSCEffectActive(bool active);
  void PlayReviveFx();
  void StopReviveFx();

  void SwitchWeapon(const Look& look, const Node* effect, bool showBladeL, Vec3 weaponAdjustEuler, int boomEffectIdx,
                    int slashEffectIdx, Vec3 effectPos, Vec3 effectRotation, Vec3 effectScale, Vec3 position,
                    Vec3 localScale);
  void SwitchHeadDecoration(bool active, const Look& look = {}, Vec3 bonePosition = {}, Vec3 boneEuler = {},
                            Vec3 boneScale = Vec3(1));
  void SwitchWingDecoration(bool active, const Look& look = {}, Vec3 bonePosition = {}, Vec3 boneEuler = {},
                            Vec3 boneScale = Vec3(1));
  void SetWingsEffect(const Node* effect, Vec3 effectPos, Vec3 effectRotation, Vec3 effectScale);
  void ClearWingsEffect();
  void UpdateBladeBoneRotation(Vec3 weaponAdjustEuler);

  // Timed moves of the main camera's local place, its angles and its horizontal field of view. Several may run.
  void LerpCamera(Vec3 start, Vec3 end, float seconds);
  void LerpCameraRotation(Vec3 start, Vec3 end, float seconds);
  void LerpCameraFov(float start, float end, float seconds);
  void GameOverSwitchCamera(float toFov, float toPosY, float toEulerX, float toPosZOffset, float turnAnimTime);

  Ref<Object> _bladeR, _bladeL, _swordHold, _bladeRBone;
  Ref<Object> _headDecoration, _headDecorationRBone, _wingsDecoration, _wingsDecorationRBone;
  Ref<Object> weaponEffect, wingsEffect;
  Ref<MeshRenderer> _weaponRender, _headDecorationRender, _wingsDecorationRender;
  std::vector<Ref<ParticleSystem>> _boomEffects, _slashEffects;
  Ref<ParticleSystem> boomEffect, slashEffect;
  Ref<Animator> _animator;
  std::string_view _lastChopTrigger;

  Ref<Object> _reviveFx, _levelUpFxA, _levelUpFxB, _spiralMesh, _getStingCrushFx;
  Ref<MeshRenderer> _spiralMeshRenderer;
  Ref<Light> _levelupLight;
  bool _levelUpActive = false;
  float _offset = 0;
  float fadeStart = 5, fadeEnd = 0, fadeTime = 2, _fadeT = 0;

 private:
  Routine ReviveFx();
  Routine Spiral();
  Routine LightFade();
  Routine MoveCamera(Vec3 start, Vec3 end, float seconds);
  Routine TurnCamera(Vec3 start, Vec3 end, float seconds);
  Routine ZoomCamera(float start, float end, float seconds);
};

}  // namespace marvolune
