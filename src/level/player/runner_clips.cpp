/*
 * Builds in code the two-layer animator controller that moves the runner's joints. Small builders
 * return clips, which are key lists on named joints; BaseLayer and UpperBodyLayer push them as
 * states and join these with transitions. A transition finds its states by name, so a clip's name
 * has to match the strings in the `on` and `then` rows. A row with a trigger waits for it, and a
 * row with an empty one needs none. RunnerController puts both layers together once and hands out
 * that same const object on each call.
 */
#include "level/player/runner_clips.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/state/in_game_hash.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "level/player/runner_measures.h"

namespace marvolune {
namespace {

namespace H = InGameHash;
using Key = AnimationClip::Key;
using runner::kHipHeight;

// Clips. Angles are local Euler degrees of the joints; a clip leaves alone what it doesn't name.
AnimationClip Clip(std::string_view name, float length, bool loops = false) {
  return AnimationClip{std::string(name), length, loops};
}
// A single key at time 0, so the joint keeps this value whatever the clip's length.
std::vector<Key> Hold(Vec3 value) { return {{0, value}}; }
// The last key repeats the first, so a looping clip has no jump at its seam. With a length of
// 0.42, `to` is reached at 0.21 s.
std::vector<Key> Swing(float length, Vec3 from, Vec3 to) { return {{0, from}, {length / 2, to}, {length, from}}; }

constexpr Vec3 kFacingCamera{0, 180, 0};
constexpr float kRunCycle = 0.42f;  // seconds for two strides

// Ready stance: weight low, weapon forward.
AnimationClip& Stance(AnimationClip& clip) {
  // Adds to the caller's clip in place, so the returned reference may be ignored. Body, Spine and
  // Hips are left out on purpose of use: the turn, the lean and Idle each bring their own tracks
  // for them.
  return clip.Turn("HipR", Hold({-20, 0, 0}))
      .Turn("KneeR", Hold({30, 0, 0}))
      .Turn("HipL", Hold({-10, 0, 6}))
      .Turn("KneeL", Hold({20, 0, 0}))
      .Turn("ShoulderR", Hold({-35, 0, 10}))
      .Turn("ElbowR", Hold({-50, 0, 0}))
      .Turn("ShoulderL", Hold({-15, 0, -12}))
      .Turn("ElbowL", Hold({-35, 0, 0}));
}

// The legs work half a cycle apart: KneeL's keys are KneeR's moved by t / 2, so the 95 degree bend
// comes at 0.105 s on the right and at 0.315 s on the left. A change to one leg has to be made to
// the other too, or the gait limps.
AnimationClip Run() {
  const float t = kRunCycle;
  AnimationClip run = Clip(H::StateRun, t, true);
  // The hips rise twice in a cycle, once for each stride, at the moments when one of the knees is
  // bent most.
  run.Move("Hips", {{0, {0, kHipHeight, 0}},
                    {t / 4, {0, kHipHeight + 0.06f, 0}},
                    {t / 2, {0, kHipHeight, 0}},
                    {3 * t / 4, {0, kHipHeight + 0.06f, 0}},
                    {t, {0, kHipHeight, 0}}});
  run.Turn("Spine", Hold({18, 0, 0}))
      .Turn("Chest", Swing(t, {0, -8, 0}, {0, 8, 0}))
      .Turn("HipR", Swing(t, {-55, 0, 0}, {35, 0, 0}))
      .Turn("HipL", Swing(t, {35, 0, 0}, {-55, 0, 0}))
      .Turn("KneeR",
            {{0, {20, 0, 0}}, {t / 4, {95, 0, 0}}, {t / 2, {10, 0, 0}}, {3 * t / 4, {40, 0, 0}}, {t, {20, 0, 0}}})
      .Turn("KneeL",
            {{0, {10, 0, 0}}, {t / 4, {40, 0, 0}}, {t / 2, {20, 0, 0}}, {3 * t / 4, {95, 0, 0}}, {t, {10, 0, 0}}})
      .Turn("ShoulderR", Swing(t, {-30, 0, 14}, {-50, 0, 14}))
      .Turn("ElbowR", Hold({-55, 0, 0}))
      .Turn("ShoulderL", Swing(t, {-50, 0, -10}, {30, 0, -10}))
      .Turn("ElbowL", Hold({-70, 0, 0}))
      .Turn("Neck", Hold({-12, 0, 0}));
  return run;
}

// The hip keys are written out for 1.6 s and end where they begin, so the length and the keys have
// to change together. `facing` is the Body's turn: zero for Idle, kFacingCamera for the preview
// and the victory poses.
AnimationClip Breathing(std::string_view name, Vec3 facing) {
  AnimationClip clip = Clip(name, 1.6f, true);
  clip.Turn("Body", Hold(facing));
  clip.Move("Hips", {{0, {0, kHipHeight, 0}}, {0.8f, {0, kHipHeight - 0.025f, 0}}, {1.6f, {0, kHipHeight, 0}}});
  return clip;
}

AnimationClip WeaponPreview() {
  AnimationClip clip = Breathing("WeaponPreview", kFacingCamera);
  // Holds the weapon up over the right shoulder, leaning across behind the head, for the camera: held more upright,
  // the head of a long one, as the rose's bloom, would rise out of the top of the stores' picture.
  return clip.Turn("ShoulderR", Hold({-60, 20, 28}))
      .Turn("ElbowR", Hold({-82, 0, 0}))
      .Turn("ShoulderL", Hold({-10, 0, -15}))
      .Turn("ElbowL", Hold({-20, 0, 0}))
      .Turn("HipL", Hold({0, 0, -6}))
      .Turn("HipR", Hold({0, 0, 6}))
      .Turn("Neck", Hold({8, 0, 0}));
}

// Winds up until 0.2 s, strikes by 0.38 s and is back at its first angles by 0.7 s. Those lie
// close to WeaponPreview's (-70 against -60 at the shoulder), so the blend back to the preview
// moves the arm little.
AnimationClip PreviewAttack(std::string_view name, Vec3 raised, Vec3 struck) {
  AnimationClip clip = Clip(name, 0.7f);
  clip.Turn("Body", Hold(kFacingCamera));
  return clip.Turn("ShoulderR", {{0, {-70, 20, 25}}, {0.2f, raised}, {0.38f, struck}, {0.7f, {-70, 20, 25}}})
      .Turn("ElbowR", {{0, {-70, 0, 0}}, {0.2f, {-20, 0, 0}}, {0.38f, {-10, 0, 0}}, {0.7f, {-70, 0, 0}}})
      .Turn("Chest", {{0, {0, 0, 0}}, {0.2f, {0, 25, 0}}, {0.38f, {0, -30, 0}}, {0.7f, {0, 0, 0}}});
}

AnimationClip Equip(std::string_view name, float spins) {
  AnimationClip clip = Clip(name, 0.9f);
  // Whole spins end on the facing they began with: 1 gives 180 + 360 = 540 and 2 gives 900, both
  // the same way as 180. A fraction would leave the runner turned aside when WeaponPreview takes
  // over. The last key keeps it still from 0.6 s while the arm comes down.
  clip.Turn("Body",
            {{0, kFacingCamera}, {0.6f, {0, 180 + 360 * spins, 0}, Ease::OutCubic}, {0.9f, {0, 180 + 360 * spins, 0}}});
  return clip.Turn("ShoulderR", {{0, {-70, 20, 25}}, {0.3f, {-170, 0, 20}}, {0.9f, {-70, 20, 25}}})
      .Turn("ElbowR", {{0, {-70, 0, 0}}, {0.3f, {-5, 0, 0}}, {0.9f, {-70, 0, 0}}});
}

// Serves two states, BornFall and the later fall, so it names no Body track; a facing has to be
// added by the caller.
AnimationClip Fall(std::string_view name) {
  AnimationClip clip = Clip(name, 0.8f, true);
  return clip.Turn("ShoulderR", Swing(0.8f, {-150, 0, 30}, {-160, 0, 40}))
      .Turn("ShoulderL", Swing(0.8f, {-150, 0, -30}, {-160, 0, -40}))
      .Turn("HipR", Hold({-40, 0, 0}))
      .Turn("KneeR", Hold({70, 0, 0}))
      .Turn("HipL", Hold({-10, 0, 0}))
      .Turn("KneeL", Hold({30, 0, 0}));
}

// `which` picks the name, length, lean and drop without a check, so it must be 0, 1 or 2. The clip
// doesn't loop, and BaseLayer has no row that starts from a death, so only the triggers that
// interrupt anything lead out of it.
AnimationClip Dead(int which) {
  // Binding the temporary string to a const reference keeps it alive until the function ends.
  const std::string& name = std::string(H::TransitionDead[which]);
  constexpr std::array<float, 3> kLengths{1.0f, 1.2f, 0.9f};
  const float t = kLengths[which];
  AnimationClip clip = Clip(name, t);
  // Thrown back, spun aside, or dropped to the knees. A figure that topples lies where it falls, in sight on the
  // track; only the kneeling one sinks, by what its folded legs take off its height.
  const std::array<Vec3, 3> kLean{Vec3{-80, 0, 0}, Vec3{-60, 70, 25}, Vec3{40, 0, 0}};
  const std::array<float, 3> kDrop{0, 0, 0.45f};
  // Each death hops 0.15 up and ends one unit back. Only the third sinks: 0.45 * 0.6 = 0.27 below
  // the start; for the other two the drop is 0.
  clip.Move("Body", {{0, {0, 0, 0}},
                     {t * 0.3f, {0, 0.15f, -0.4f}, Ease::OutQuad},
                     {t * 0.7f, {0, -kDrop[which] * 0.6f, -0.9f}, Ease::InQuad},
                     {t, {0, -kDrop[which] * 0.6f, -1}}});
  // The lean is complete at 0.7 of the length, together with the drop, and is then repeated so
  // that the body lies still. For the second death that is 0.84 s of 1.2 s.
  clip.Turn("Body", {{0, {0, 0, 0}}, {t * 0.7f, kLean[which], Ease::InQuad}, {t, kLean[which]}});
  return clip.Turn("ShoulderR", {{0, {-30, 0, 14}}, {t * 0.4f, {-150, 0, 60}}, {t, {-170, 0, 80}}})
      .Turn("ShoulderL", {{0, {-20, 0, -10}}, {t * 0.4f, {-150, 0, -60}}, {t, {-170, 0, -80}}})
      .Turn("KneeR", {{0, {10, 0, 0}}, {t, {which == 2 ? 110.0f : 40.0f, 0, 0}}})
      .Turn("KneeL", {{0, {10, 0, 0}}, {t, {which == 2 ? 100.0f : 20.0f, 0, 0}}});
}

// Ends on Stance's angles for hips, knees and shoulders, such as KneeR 30 and HipR -20, so that
// Idle can follow without a jump. If Stance changes, the end keys here should change with it.
AnimationClip Land() {
  AnimationClip clip = Clip("FallToGround", 0.45f);
  clip.Move("Hips", {{0, {0, kHipHeight - 0.3f, 0}}, {0.45f, {0, kHipHeight, 0}}});
  clip.Turn("KneeR", {{0, {100, 0, 0}}, {0.45f, {30, 0, 0}}}).Turn("KneeL", {{0, {90, 0, 0}}, {0.45f, {20, 0, 0}}});
  clip.Turn("HipR", {{0, {-70, 0, 0}}, {0.45f, {-20, 0, 0}}}).Turn("HipL", {{0, {-60, 0, 0}}, {0.45f, {-10, 0, 0}}});
  return clip.Turn("ShoulderR", {{0, {-10, 0, 70}}, {0.45f, {-35, 0, 10}}})
      .Turn("ShoulderL", {{0, {-10, 0, -70}}, {0.45f, {-15, 0, -12}}});
}

// Eight victory poses, one for each kind of weapon. Each begins with a turn to the camera.
struct Pose {
  // Degrees, in the order in which the rows of kPoses fill them. A row that stops before handR
  // leaves the wrist straight.
  Vec3 shoulderR, elbowR, shoulderL, elbowL, chest, hipR, hipL;
  Vec3 handR{0};  // a bent wrist keeps the blade up when the arm is raised
};
// clang-format off
constexpr std::array<Pose, 8> kPoses{{
    {{-175, 0, 10}, {0, 0, 0}, {-10, 0, -20}, {-20, 0, 0}, {-8, 0, 0}, {0, 0, 8}, {0, 0, -8}, {85, 0, 0}},  // blade raised high
    {{-90, 40, 20}, {-20, 0, 0}, {-80, -40, -20}, {-30, 0, 0}, {0, 25, 0}, {-25, 0, 10}, {10, 0, -10}},  // guard across
    {{-20, 0, 70}, {-10, 0, 0}, {-10, 0, -70}, {-10, 0, 0}, {-10, 0, 0}, {0, 0, 14}, {0, 0, -14}},      // arms wide
    {{-120, 0, 40}, {-60, 0, 0}, {-60, 0, -30}, {-100, 0, 0}, {10, -15, 0}, {-40, 0, 0}, {20, 0, 0}},    // lunge
    {{-160, 0, -20}, {-30, 0, 0}, {-160, 0, 20}, {-30, 0, 0}, {-15, 0, 0}, {0, 0, 10}, {0, 0, -10}, {100, 0, 0}},  // both hands up
    {{-45, 0, 30}, {-90, 0, 0}, {0, 0, -10}, {-120, 0, 0}, {0, -30, 0}, {-15, 0, 0}, {0, 0, -6}},       // blade on shoulder
    {{-100, -30, 10}, {-10, 0, 0}, {-30, 0, -40}, {-60, 0, 0}, {5, 20, 10}, {-30, 0, 12}, {0, 0, -4}},  // point at the camera
    {{-10, 0, 20}, {-100, 0, 0}, {-10, 0, -20}, {-100, 0, 0}, {-5, 0, 0}, {-10, 0, 0}, {-10, 0, 0}},    // arms folded
}};
// clang-format on

AnimationClip& Posed(AnimationClip& clip, const Pose& pose) {
  // Writes no Body or Hips track, because Breathing has already put the facing and the rise and
  // fall of the hips there.
  return clip.Turn("ShoulderR", Hold(pose.shoulderR))
      .Turn("ElbowR", Hold(pose.elbowR))
      .Turn("ShoulderL", Hold(pose.shoulderL))
      .Turn("ElbowL", Hold(pose.elbowL))
      .Turn("Chest", Hold(pose.chest))
      .Turn("HipR", Hold(pose.hipR))
      .Turn("HipL", Hold(pose.hipL))
      .Turn("HandR", Hold(pose.handR));
}

// Only the Body turns here; the limbs take their pose when PoseHold blends in. The turn ends at
// kFacingCamera, the angle PoseHold keeps, so the change of state shows no second turn.
AnimationClip PoseTurn(int which) {
  AnimationClip clip = Clip(H::StatePossShowTurn[which], 0.6f);
  clip.Turn("Body", {{0, {0, 0, 0}}, {0.6f, kFacingCamera, Ease::OutCubic}});
  return clip;
}

// `which` runs from 0 to 7 and picks both the state name and the row of kPoses, so the two lists
// must keep the same order.
AnimationClip PoseHold(int which) {
  AnimationClip clip = Breathing(H::StatePossShowFightIdle[which], kFacingCamera);
  return Posed(clip, kPoses[which]);
}

// The upper body's cuts. Each starts from the running guard and ends back in it.
struct Cut {
  // `raised` and `struck` are the right shoulder's angles at the top and at the end of the stroke.
  // `twist` is the chest's turn at the strike; the wind-up uses it with the sign reversed.
  std::string_view name;
  float length;
  Vec3 raised, struck, twist;
};
// UpperBodyIdle leads only to the long cuts, and the short ones are reached only from another cut,
// so a combo speeds up after its first stroke.
constexpr float kCut = 0.3f, kShortCut = 0.22f;
constexpr std::array<Cut, 6> kCuts{{
    {H::StateUpperBodyAttack1, kCut, {-160, 0, 40}, {-40, 0, -30}, {0, -35, 0}},   // high right to low left
    {H::StateUpperBodyAttack2, kCut, {-90, 0, 80}, {-90, 0, -40}, {0, -45, 0}},    // right to left, level
    {H::StateUpperBodyAttack3, kCut, {-10, 0, -10}, {-170, 0, 30}, {-15, 20, 0}},  // rising
    {H::StateUpperBodyAttack1Short, kShortCut, {-140, 0, 30}, {-50, 0, -20}, {0, -25, 0}},
    {H::StateUpperBodyAttack2Short, kShortCut, {-90, 0, -30}, {-90, 0, 70}, {0, 35, 0}},  // back hand
    {H::StateUpperBodyAttack3Short, kShortCut, {-20, 0, 0}, {-150, 0, 20}, {-10, 15, 0}},
}};

AnimationClip Attack(const Cut& cut) {
  const float t = cut.length;
  AnimationClip clip = Clip(cut.name, t);
  // Lies within the range of Run's right shoulder, which swings from -30 to -50 at the same 14,
  // and the elbow starts at Run's -55. This keeps the step from running into a cut small.
  const Vec3 guard{-35, 0, 14};
  clip.Turn("ShoulderR", {{0, guard}, {t * 0.3f, cut.raised}, {t * 0.55f, cut.struck, Ease::OutQuad}, {t, guard}});
  clip.Turn("ElbowR", {{0, {-55, 0, 0}}, {t * 0.3f, {-70, 0, 0}}, {t * 0.55f, {-5, 0, 0}}, {t, {-55, 0, 0}}});
  // The chest winds up against the blow. For the first cut, with a twist of -35, it stands at 35
  // when the arm is raised and at -35 at the strike.
  clip.Turn("Chest", {{0, {0, 0, 0}}, {t * 0.3f, -cut.twist}, {t * 0.55f, cut.twist, Ease::OutQuad}, {t, {0, 0, 0}}});
  return clip;
}

// The usual path is BornFall, WeaponPreview, the turn, the lean, Idle, Run. Deaths, the later fall
// and the victory poses can break in from anywhere.
AnimatorController::Layer BaseLayer() {
  AnimatorController::Layer layer{"Base"};
  auto& s = layer.states;
  s.push_back(Fall("BornFall"));
  // Must directly follow the push of BornFall, since back() is whichever state was added last. It
  // gives the first fall the same facing as WeaponPreview, so landing in the preview needs no
  // turn.
  s.back().tracks.push_back({"Body", AnimationClip::kRotation, Hold(kFacingCamera)});
  s.push_back(WeaponPreview());
  for (int i = 0; i < 3; ++i) {
    const std::array<Vec3, 3> raised{Vec3{-170, 0, 40}, Vec3{-100, 0, 90}, Vec3{-20, 0, -20}};
    const std::array<Vec3, 3> struck{Vec3{-40, 0, -40}, Vec3{-100, 0, -40}, Vec3{-175, 0, 20}};
    s.push_back(PreviewAttack(H::TransitionWeaponAttackPreview[i], raised[i], struck[i]));
  }
  s.push_back(Equip(H::EquipWeapon, 1));
  s.push_back(Equip(H::BuyAndEquipWeapon, 2));
  {
    // Ends with the Body at zero, the facing that Idle holds, and keeps the ready stance during
    // the turn.
    AnimationClip turn = Clip(H::TransitionWeaponPreviewToIdle, 0.5f);
    turn.Turn("Body", {{0, kFacingCamera}, {0.5f, {0, 0, 0}, Ease::InOutCubic}});
    Stance(turn);
    s.push_back(std::move(turn));
  }
  {
    // Bends the Spine to 18 degrees, the angle that Run holds.
    AnimationClip lean = Clip(H::StateWeaponPreviewIdleToRun, 0.2f);
    lean.Turn("Spine", {{0, {0, 0, 0}}, {0.2f, {18, 0, 0}}});
    Stance(lean);
    s.push_back(std::move(lean));
  }
  {
    AnimationClip idle = Breathing(H::StateIdle, {0, 0, 0});
    Stance(idle);
    s.push_back(std::move(idle));
  }
  s.push_back(Run());
  for (int i = 0; i < 3; ++i) s.push_back(Dead(i));
  s.push_back(Fall(H::TransitionFalling));
  s.push_back(Land());
  for (int i = 0; i < 8; ++i) {
    s.push_back(PoseTurn(i));
    s.push_back(PoseHold(i));
  }

  auto& t = layer.transitions;
  // `from` is a std::string, and a string_view doesn't convert to one by itself; hence the
  // explicit std::string or data() in the calls below.
  const auto on = [&](std::string from, std::string_view trigger, std::string_view to, float blend = 0.15f) {
    t.push_back({std::move(from), std::string(to), std::string(trigger), blend});
  };
  const auto then = [&](std::string_view from, std::string_view to, float blend = 0.1f) {
    t.push_back({std::string(from), std::string(to), "", blend});
  };
  // Those that may interrupt anything come first.
  for (int i = 0; i < 3; ++i) on("", H::TransitionDead[i], H::TransitionDead[i], 0.1f);
  for (int i = 0; i < 8; ++i) on("", H::TransitionPossShow[i], H::StatePossShowTurn[i], 0.2f);
  on("", H::TransitionFalling, H::TransitionFalling, 0.1f);
  on(std::string(H::TransitionFalling), H::TransitionFallToGround, "FallToGround", 0.05f);
  on("BornFall", H::TransitionPreviewWeapon, "WeaponPreview", 0.2f);
  // These literals have to equal the names the states were pushed with, including those taken from
  // InGameHash. Each of the six states can go to the turn, a preview attack or an equip, so one
  // preview move can cut another short.
  for (const char* from : {"WeaponPreview", "WeaponAttackPreview0", "WeaponAttackPreview1", "WeaponAttackPreview2",
                           "EquipWeapon", "BuyAndEquipWeapon"}) {
    on(from, H::TransitionWeaponPreviewToIdle, H::TransitionWeaponPreviewToIdle, 0.1f);
    for (int i = 0; i < 3; ++i) on(from, H::TransitionWeaponAttackPreview[i], H::TransitionWeaponAttackPreview[i]);
    on(from, H::EquipWeapon, H::EquipWeapon);
    on(from, H::BuyAndEquipWeapon, H::BuyAndEquipWeapon);
  }
  // data() is read here as a C string, so the constant has to stay a zero-terminated literal. The
  // turn isn't in this list: the run starts from the lean, Idle or the landing.
  for (const char* from : {H::StateWeaponPreviewIdleToRun.data(), "Idle", "FallToGround"}) {
    on(from, H::TransitionRun, H::StateRun, 0.12f);
  }
  then(H::TransitionWeaponPreviewToIdle, H::StateWeaponPreviewIdleToRun, 0.05f);
  then(H::StateWeaponPreviewIdleToRun, H::StateIdle);
  then("FallToGround", H::StateIdle);
  for (const char* from :
       {"WeaponAttackPreview0", "WeaponAttackPreview1", "WeaponAttackPreview2", "EquipWeapon", "BuyAndEquipWeapon"}) {
    then(from, "WeaponPreview", 0.15f);
  }
  for (int i = 0; i < 8; ++i) then(H::StatePossShowTurn[i], H::StatePossShowFightIdle[i], 0.25f);
  return layer;
}

AnimatorController::Layer UpperBodyLayer() {
  AnimatorController::Layer layer{"UpperBody"};
  // At weight 0 the cuts don't show over the base layer until the weight is raised.
  layer.weight = 0;
  // Has no tracks, so it leaves the joints alone while the layer waits for a cut.
  layer.states.push_back(Clip(H::StateUpperBodyIdle, 0.5f, true));
  for (const Cut& cut : kCuts) layer.states.push_back(Attack(cut));
  auto& t = layer.transitions;
  const auto on = [&](std::string_view from, std::string_view trigger, std::string_view to) {
    t.push_back({std::string(from), std::string(to), std::string(trigger), 0.05f});
  };
  // Combos go through the second cut: 1 and 3 lead only to 2 short, and 2 leads to 1 or 3 short,
  // as in 1, 2 short, 3 short, 2 short. Each stroke then starts on the side where the last one
  // ended: cut 1 strikes to z -30, and 2 short is raised at -30.
  on(H::StateUpperBodyIdle, H::TransitionAttack1, H::StateUpperBodyAttack1);
  on(H::StateUpperBodyIdle, H::TransitionAttack2, H::StateUpperBodyAttack2);
  on(H::StateUpperBodyIdle, H::TransitionAttack3, H::StateUpperBodyAttack3);
  on(H::StateUpperBodyAttack1, H::TransitionAttack1To2Short, H::StateUpperBodyAttack2Short);
  on(H::StateUpperBodyAttack3, H::TransitionAttack3To2Short, H::StateUpperBodyAttack2Short);
  on(H::StateUpperBodyAttack2, H::TransitionAttack2To3Short, H::StateUpperBodyAttack3Short);
  on(H::StateUpperBodyAttack2, H::TransitionAttack2To1Short, H::StateUpperBodyAttack1Short);
  on(H::StateUpperBodyAttack1Short, H::TransitionAttack1ShortTo2Short, H::StateUpperBodyAttack2Short);
  on(H::StateUpperBodyAttack3Short, H::TransitionAttack3ShortTo2Short, H::StateUpperBodyAttack2Short);
  on(H::StateUpperBodyAttack2Short, H::TransitionAttack2ShortTo1Short, H::StateUpperBodyAttack1Short);
  on(H::StateUpperBodyAttack2Short, H::TransitionAttack2ShortTo3Short, H::StateUpperBodyAttack3Short);
  // A cut that isn't followed up returns to the empty idle without a trigger.
  for (const Cut& cut : kCuts) t.push_back({std::string(cut.name), std::string(H::StateUpperBodyIdle), "", 0.08f});
  return layer;
}

}  // namespace

std::shared_ptr<const AnimatorController> RunnerController() {
  // Built on the first call; C++ makes that initialization happen once even if threads race. The
  // braces' order fixes the layers' order, base first and upper body second.
  static const auto controller =
      std::make_shared<const AnimatorController>(AnimatorController{{BaseLayer(), UpperBodyLayer()}});
  return controller;
}

}  // namespace marvolune
