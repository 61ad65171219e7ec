#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/gpu_resources.h"

namespace engine {

// Draws a `DrawList` into the bound framebuffer.
class FlatPass {
 public:
  explicit FlatPass(GpuResources& resources);

  void Draw(const DrawList& list);
  // Draws, in a corner of the bound framebuffer and leaving it as it was, one triangle with this kind of texture (or
  // with plain paint): the rasteriser prepares its code for a new kind of texture the first time it draws one, which
  // would hold up a screen's first frame by several milliseconds, far more on a first start with nothing in the
  // driver's cache.
  void WarmUp(glm::ivec2 screenSize, const Texture* texture);

 private:
  GpuResources& _resources;
  gl::Geometry _geometry;
  DrawList _warmUp;
  gl::Program _program;
  GLint _screenSize = _program.Uniform("screenSize");
  GLint _uvWindow = _program.Uniform("uvWindow");  // where the bound texture's coordinates fall in what was sent
  // Bound under plain paint, which ignores it. The rasteriser compiles the program again for each kind of texture
  // (its format, whether it has levels, whether its sides are powers of two): this one is of the kind of the covers
  // and icons, which nearly every screen shows, so plain paint costs no variant of its own.
  const TexturePtr _blank;
};

}  // namespace engine
