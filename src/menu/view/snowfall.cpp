/*
 * Builds the menu's two background layers and moves the snow on one of them. The template makes
 * the flakes as child nodes, OnReady gives each child its own random motion and size, and Update
 * places them anew each frame. Places are kept as fractions of the area, so the snow still fills
 * it after a resize.
 */
#include "menu/view/snowfall.h"

#include <cmath>
#include <random>

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "kit/kit.h"

namespace marvolune {
namespace {

constexpr float kSmallest = 4, kLargest = 11;        // canvas units across
constexpr float kSlowest = 0.03f, kFastest = 0.09f;  // of the height a second: a flake crosses in 11 to 33 s
constexpr float kLeastSway = 6, kMostSway = 22;      // canvas units
constexpr float kSwayPerSecond = 0.7f;               // radians
constexpr unsigned kPattern = 1225;                  // the same snow every time, and the game's chance untouched
constexpr float kOverEdge = 0.02f;                   // a flake leaves and enters just past the edges

}  // namespace

void Snowfall::OnReady() {
  // Draws are taken in the order written below, so adding or moving one changes the values after
  // it.
  std::minstd_rand pattern(kPattern);
  std::uniform_real_distribution<float> unit(0, 1);
  for (const Ref<Object>& child : object.Children()) {
    Flake flake{.rect = &child->Rectangle(),
                .x = unit(pattern),
                .y = unit(pattern),
                .fall = kSlowest + (kFastest - kSlowest) * unit(pattern),
                .sway = kLeastSway + (kMostSway - kLeastSway) * unit(pattern),
                .phase = 6.2832f * unit(pattern)};
    const float side = kSmallest + (kLargest - kSmallest) * unit(pattern);
    // Both anchors sit at the bottom left, the corner from which Update measures.
    flake.rect->SetAnchors({0, 0}, {0, 0});
    flake.rect->SetSizeDelta({side, side});
    _flakes.push_back(flake);
  }
}

void Snowfall::Update() {
  const float step = Time::Delta();
  _seconds += step;
  const Vec2 area = Rectangle().Size();
  for (Flake& flake : _flakes) {
    if (!flake.rect) continue;
    flake.y -= flake.fall * step;
    // Adds the whole span instead of setting the top, which keeps the overshoot: -0.021 becomes
    // 1.019.
    if (flake.y < -kOverEdge) flake.y += 1 + 2 * kOverEdge;
    const float sway = flake.sway * std::sin(kSwayPerSecond * static_cast<float>(_seconds) + flake.phase);
    flake.rect->SetAnchoredPosition({flake.x * area.x + sway, flake.y * area.y});
  }
}

Node ChristmasBGEffectTemplate() {
  using namespace kit;
  std::vector<Node> flakes;
  for (int i = 0; i < Snowfall::kFlakes; ++i) {
    // Four opacities by turns: 0.25, about 0.42, about 0.58 and 0.75.
    const float alpha = 0.25f + 0.5f * static_cast<float>(i % 4) / 3;
    flakes.push_back(Floating(Shape("Flake", surface::Flat(kWhite.WithAlpha(alpha), radius::kRound))));
  }
  return Layer("ChristmasBGEffect", std::move(flakes)).Stretch().With<Snowfall>();
}

Node NormalBGEffectTemplate() { return kit::Layer("NormalBGEffect").Stretch(); }

}  // namespace marvolune
