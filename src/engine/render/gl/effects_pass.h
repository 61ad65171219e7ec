#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/gl/gpu_resources.h"
#include "engine/render/gl/objects.h"
#include "engine/render/viewpoint.h"

namespace engine {

// Stands between the cameras and the screen, to smooth edges, bloom and split colours.
class EffectsPass {
 public:
  // Smooth edges are drawn into the samples that the textures' targets share.
  explicit EffectsPass(GpuResources& resources) : _resources(resources) {}

  // Where the cameras are to draw, in a frame that began at `now` by the host's clock.
  const gl::Target& Begin(glm::ivec2 size, const ScreenEffects& effects, double now);
  // Lets go of the targets once no frame has laid effects on for `kIdleSeconds`, as after a run, back at the menu:
  // the screen's size in colour and depth, or a hold on the shared samples for smooth edges; and of the bloom's
  // program. The next frame with effects makes them again.
  void DropIfIdle(double now);
  static constexpr double kIdleSeconds = 2;
  // Whether it holds any of those.
  bool Holds() const { return _scene || _blur; }
  // Lets go of them at once, as when the screen's effects go. Call once the rasteriser has finished what it was given
  // (`glFinish`).
  void LetGo();
  // What its targets take, but for the shared samples.
  size_t HeldBytes() const;
  // Puts the result on the screen, and leaves that bound.
  void Finish();
  // Compiles the bloom's program ahead of a frame that may glow, as the next scene's first, at `now`: a screen
  // without effects, as the menu, doesn't hold them.
  void Prepare(double now) {
    _lastBegun = now;
    Blur();
  }
  // Compiles the programs that laying these effects on draws with, ahead of the frame that first does.
  void MakePrograms(const ScreenEffects& effects) {
    if (effects.glow > 0) Blur();
    Composite(effects);
  }

 private:
  struct Filter {
    explicit Filter(const std::string& defines);
    // `source` is read from unit 0.
    void Run(const gl::Target& source, Vec4 values) const;

    gl::Program program;
    GLint texel = program.Uniform("texel"), amounts = program.Uniform("amounts");
  };

  void Bloom();
  // Compiled when first asked for. It gathers what glows from the picture as well as blurring.
  const Filter& Blur() { return _blur ? *_blur : _blur.emplace("#define BLOOM\n"); }
  // The last step, which lays the picture and its bloom on the screen: one program for each kind of effects.
  const Filter& Composite(const ScreenEffects& effects);

  GpuResources& _resources;
  ScreenEffects _effects;
  double _lastBegun = 0;
  std::optional<gl::Target> _scene;
  std::vector<std::unique_ptr<gl::Target>> _levels;  // A quarter of the screen's width, an eighth, and so on.
  std::optional<Filter> _blur;
  // By whether there is glow, whether colours are split, and whether edges are blended.
  std::optional<Filter> _composites[2][2][2];
};

}  // namespace engine
