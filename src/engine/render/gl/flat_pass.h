#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/gpu_resources.h"

namespace engine {

// Draws a `DrawList` into the bound framebuffer.
class FlatPass {
 public:
  explicit FlatPass(GpuResources& resources) : _resources(resources) {}

  void Draw(const DrawList& list);

 private:
  struct Shader {
    explicit Shader(bool textured);

    gl::Program program;
    GLint screenSize = program.Uniform("screenSize");
  };

  GpuResources& _resources;
  gl::Geometry _geometry;
  Shader _plain{false}, _textured{true};
};

}  // namespace engine
