/*
 * Sweeps a fading ribbon behind a moving object. Each late update records where both ends of a
 * line are, and `Gather` joins neighbouring samples with quads along a curve. Samples are kept in
 * the space of `space`, or in the world's if there is none, and are brought into the world only
 * while drawing, so the ribbon travels with that object.
 */
#include "engine/render/trail.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/render_queue.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr size_t kMostSamples = 64;
// A fast swing covers a wide angle in one frame; these steps round it into an arc.
constexpr int kStepsBetweenSamples = 4;

struct PlainTrail {
  MaterialPtr material = Material::Unlit(kWhite, Blend::Additive);
};

// The Catmull-Rom curve from `b` to `c`.
Vec3 Curve(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
  // At t = 0 this gives `b` and at t = 1 it gives `c`, so neighbouring segments meet without a
  // gap.
  return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

}  // namespace

void Trail::CopyFrom(const Trail& source, const CopyMap& copies) {
  TrailSettings::operator=(source);
  space = copies(source.space);
}

void Trail::OnEnable() {
  Visual::OnEnable();
  Clear();
  _samples.reserve(kMostSamples);
}

void Trail::LateUpdate() {
  // A sample goes only once the one after it is too old as well, so the oldest segment fades out
  // to its end. With `seconds` at 0.2, samples closer than 0.2 / 61, about 3.3 ms, are merged.
  const double now = Time::Now();
  while (_samples.size() > 1 && now - _samples[1].time > seconds) _samples.erase(_samples.begin());
  // At a very high frame rate the newest sample moves along instead, so that there is room for the whole ribbon.
  if (_samples.size() > 1 && _samples.back().time - _samples.end()[-2].time <= seconds / (kMostSamples - 3)) {
    _samples.pop_back();
  }
  const auto place = [&](Vec3 local) { return space ? space->ToLocal(object.ToWorld(local)) : object.ToWorld(local); };
  _samples.push_back({now, place(base), place(tip), emitting});
}

void Trail::Gather(RenderQueue& queue) const {
  const Material& shown = material ? *material : *Engine::Get<PlainTrail>().material;
  const Mat4 toWorld = space ? space->WorldMatrix() : Mat4(1);
  for (size_t i = 0; i + 1 < _samples.size(); ++i) {
    // The ends have no outer neighbour and repeat their own sample: `a` is `b` in the first
    // segment, `d` is `c` in the last.
    const Sample &a = _samples[i > 0 ? i - 1 : 0], &b = _samples[i], &c = _samples[i + 1];
    const Sample& d = _samples[std::min(i + 2, _samples.size() - 1)];
    if (!b.emitting || !c.emitting || (b.base == c.base && b.tip == c.tip)) continue;
    const auto vertex = [&](int step, float across) {
      const float t = static_cast<float>(step) / kStepsBetweenSamples;
      // At age 0.5 the base edge has moved halfway to the tip; at 1 both edges meet there.
      const float age = Clamp01(static_cast<float>(Time::Now() - Mix(b.time, c.time, t)) / seconds);
      const Vec3 position =
          Mix(Curve(a.base, b.base, c.base, d.base, t), Curve(a.tip, b.tip, c.tip, d.tip, t), Mix(across, 1.0f, age));
      Color color = Mix(baseColor, tipColor, across);
      color.a *= 1 - age;
      return MeshVertex{toWorld * Vec4(position, 1), kUp, {age, across}, color};
    };
    for (int step = 0; step < kStepsBetweenSamples; ++step) {
      queue.AddQuad(shown, {vertex(step, 0), vertex(step, 1), vertex(step + 1, 1), vertex(step + 1, 0)});
    }
  }
}

}  // namespace engine
