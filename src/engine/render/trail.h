#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/visual.h"

namespace engine {

struct TrailSettings {
  MaterialPtr material;  // Null is plain additive. A texture's u runs from new to old, its v from base to tip.
  // The line in the object's space that sweeps the ribbon out: a blade's edge. It narrows towards the tip as it ages.
  Vec3 base{0}, tip{0, 1, 0};
  Color baseColor = kWhite.WithAlpha(0), tipColor;
  float seconds = 0.2f;
  bool emitting = true;
  // The ribbon is left behind in this object's space; none is the world. A runner's swing stays an arc around him.
  Ref<Object> space;
};

// The fading ribbon behind something that moves.
class Trail : public Visual, public TrailSettings {
 public:
  // Call after a jump that should leave no streak.
  void Clear() { _samples.clear(); }

  void Gather(RenderQueue& queue) const override;
  void CopyFrom(const Trail& source, const CopyMap& copies);

 private:
  struct Sample {
    double time;
    Vec3 base, tip;
    bool emitting;
  };

  void OnEnable() override;
  void LateUpdate() override;

  std::vector<Sample> _samples;  // The oldest first.
};

}  // namespace engine
