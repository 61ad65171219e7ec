#pragma once

#include <string_view>
#include <vector>

#include "binder/runtime/binder.h"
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
  // Where a head decoration sits, which the emote follows.
  const Object& HeadDecorationBone() const { return *_headDecorationRBone; }

  void MoveTo(Vec3 position);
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
  // The offset, angles and scale place the part below its bone, which stays where the figure has it.
  void SwitchHeadDecoration(bool active, const Look& look = {}, Vec3 offset = {}, Vec3 euler = {},
                            Vec3 scale = Vec3(1));
  void SwitchWingDecoration(bool active, const Look& look = {}, Vec3 offset = {}, Vec3 euler = {},
                            Vec3 scale = Vec3(1));
  void SetWingsEffect(const Node* effect, Vec3 effectPos, Vec3 effectRotation, Vec3 effectScale);
  void ClearWingsEffect();
  void UpdateBladeBoneRotation(Vec3 weaponAdjustEuler);

  // Timed moves of the main camera's local place, its angles and its horizontal field of view. Several may run.
  void LerpCamera(Vec3 start, Vec3 end, float seconds);
  void LerpCameraRotation(Vec3 start, Vec3 end, float seconds);
  void LerpCameraFov(float start, float end, float seconds);
  void GameOverSwitchCamera(float toFov, float toPosY, float toEulerX, float toPosZOffset, float turnAnimTime);

  BIND_VIEW("BladeR") Ref<Object> _bladeR;
  BIND_VIEW("BladeL") Ref<Object> _bladeL;
  BIND_VIEW("Sword_Hold") Ref<Object> _swordHold;
  BIND_VIEW("BladeR_Bone") Ref<Object> _bladeRBone;
  BIND_VIEW("HeadDecoration") Ref<Object> _headDecoration;
  BIND_VIEW("HeadDecoration_Bone") Ref<Object> _headDecorationRBone;
  BIND_VIEW("WingsDecoration") Ref<Object> _wingsDecoration;
  BIND_VIEW("WeaponEffect") Ref<Object> weaponEffect;
  BIND_VIEW("WingsEffect") Ref<Object> wingsEffect;
  Ref<MeshRenderer> _weaponRender, _headDecorationRender, _wingsDecorationRender;
  // The hit bursts and slash trails of the weapons, in the order of their effect indexes.
  BIND_VIEWS("boom_rfx", "boom_blue", "boom_chuizi", "boom_liandao", "boom_pink", "boom_yellow", "boom_shandian",
             "boom_normal", "boom_yasuodadao", "boom_yinghuazhi", "boom_pixel", "boom_pixel ruiwen", "boom_pixel madao",
             "boom_normal_ex", "boom_green", "boom_caidai")
  std::vector<Ref<ParticleSystem>> _boomEffects;
  BIND_VIEWS("slash_rfx", "slash_blue", "slash_chuizi", "slash_liandao", "slash_pink", "slash_yellow", "slash_shandian",
             "slash_normal", "slash_pink_2", "slash_pixel", "slash_pixel gaoji", "slash_green")
  std::vector<Ref<ParticleSystem>> _slashEffects;
  Ref<ParticleSystem> boomEffect, slashEffect;
  Ref<Animator> _animator;
  std::string_view _lastChopTrigger;

  // The dressed figure's effects: the revive's rings and burst, with its spiral and light, and the sting crush's glow.
  BIND_VIEW("ReviveFX/LevelUpFX_A") Ref<Object> _levelUpFxA;
  BIND_VIEW("ReviveFX/LevelUpFX_B") Ref<Object> _levelUpFxB;
  BIND_VIEW("LevelUpFX_B/LevelUp_Energy_Spiral") Ref<MeshRenderer> _spiralMeshRenderer;
  BIND_VIEW("LevelUpFX_B/LevelUp_Light") Ref<Light> _levelupLight;
  BIND_VIEW("GetStingCrushFX") Ref<Object> _getStingCrushFx;
  bool _levelUpActive = false;
  float _offset = 0;
  float fadeStart = 5, fadeEnd = 0, fadeTime = 2, _fadeT = 0;

 private:
  // Finds the parts of the dressed figure.
  BINDER_INJECT void BindParts();
  Routine ReviveFx();
  Routine Spiral();
  Routine LightFade();
  Routine MoveCamera(Vec3 start, Vec3 end, float seconds);
  Routine TurnCamera(Vec3 start, Vec3 end, float seconds);
  Routine ZoomCamera(float start, float end, float seconds);
};

}  // namespace marvolune
