/*
 * Builds a burst whose six frames are all made in advance as children of one node, then plays it
 * by switching which child is active. `BurstFrame` draws each picture from its index alone, and
 * `FrameBurst` steps through them by elapsed time, stopping at the last child.
 */
#include "run/take_out_burst.h"

#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "kit/kit.h"

namespace marvolune {
namespace {

constexpr int kFrames = 6;
constexpr int kSparks = 8;
constexpr float kCoreSide = 44, kCoreShrink = 32;  // units, and how much less the last frame's core is
constexpr float kRingSide = 32, kRingGrowth = 168;
constexpr float kSparkSide = 14, kSparkReach = 24, kSparkTravel = 96;
constexpr float kCoreBlur = 20;

// One frame of the burst, `t` of the way from the first (0) to the last (1).
Node BurstFrame(int index) {
  // The second frame has t = 0.2, so its core is 44 - 6.4 = 37.6 wide and its ring 32 + 33.6 =
  // 65.6.
  const float t = static_cast<float>(index) / (kFrames - 1);
  const float fade = 1 - t;
  const float core = kCoreSide - kCoreShrink * t;
  const float ring = kRingSide + kRingGrowth * t;
  Node frame = Node("Frame" + std::to_string(index)).Size(0, 0);
  const BoxStyle hot{.corners = kit::radius::kRound,
                     .fill = kit::color::kGold.WithAlpha(fade),
                     .halo = {.paint = kit::color::kGold.WithAlpha(0.6f * fade), .blur = kCoreBlur}};
  frame.Add(kit::Shape("Core", hot).Size(core, core));
  frame.Add(
      kit::Shape("Ring", kit::surface::Neon(kit::color::kCyan.WithAlpha(0.25f + 0.75f * fade), kit::radius::kRound))
          .Size(ring, ring));
  const float reach = kSparkReach + kSparkTravel * t;
  // The floor shows in the last two frames: 14 * 0.2 = 2.8 becomes 4.
  const float spark = std::max(kSparkSide * fade, 4.0f);
  for (int i = 0; i < kSparks; ++i) {
    // Odd frames turn by half the 45-degree spacing, 22.5 degrees, so sparks don't run along fixed
    // lines.
    const float angle = 2 * std::numbers::pi_v<float> * (i + 0.5f * (index % 2)) / kSparks;
    frame.Add(kit::Shape("Spark", kit::surface::Flat(kit::color::kText.WithAlpha(fade), kit::radius::kRound))
                  .Size(spark, spark)
                  .Offset(reach * std::cos(angle), reach * std::sin(angle)));
  }
  if (index == 0) frame.Add(kit::Icon("Flash", Icon::Sparkle, kit::size::kIconL, kit::color::kText));
  // Matches the `_frame` of 0 that a new `FrameBurst` starts with.
  if (index > 0) frame.Inactive();
  return frame;
}

}  // namespace

void FrameBurst::Restart() { Show(0); }

void FrameBurst::Update() {
  if (!Playing()) return;
  _seconds += Time::Delta();
  // One frame at a time, so that a long frame of the game skips none.
  if (_seconds < 1 / framesPerSecond) return;
  Show(_frame + 1);
}

void FrameBurst::Show(int frame) {
  _frame = frame;
  _seconds = 0;
  for (int i = 0; i < object.ChildCount(); ++i) object.Child(i).SetActive(i == frame);
}

Node TakeOutBurst(std::string name) {
  Node burst = Node(std::move(name)).Size(0, 0).With<FrameBurst>();
  for (int i = 0; i < kFrames; ++i) burst.Add(BurstFrame(i));
  return burst;
}

}  // namespace marvolune
