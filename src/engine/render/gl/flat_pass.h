#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/gpu_resources.h"

namespace engine {

// Draws a `DrawList` into the bound framebuffer.
class FlatPass {
 public:
  explicit FlatPass(GpuResources& resources) : _resources(resources) {}

  void Draw(const DrawList& list);
  // Draws, in a corner of the bound framebuffer and leaving it as it was, one triangle with the shader for this kind
  // of texture (or for plain paint): the rasteriser prepares its code for a new pairing of shader and texture the
  // first time it draws one, which would hold up a screen's first frame by several milliseconds, far more on a
  // first start with nothing in the driver's cache.
  void WarmUp(glm::ivec2 screenSize, const Texture* texture);

 private:
  struct Shader {
    explicit Shader(bool textured);

    gl::Program program;
    GLint screenSize = program.Uniform("screenSize");
  };

  GpuResources& _resources;
  gl::Geometry _geometry;
  DrawList _warmUp;
  Shader _plain{false}, _textured{true};
};

}  // namespace engine
