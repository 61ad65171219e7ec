/*
 * Uploads a whole draw list at once, then replays its batches in order under one program. Between
 * batches only the bound image, the scissor rectangle and, where it differs, the texture's window
 * change. Warming up sends a tiny list down the same path, so it meets the same state as real
 * drawing.
 */
#include "engine/render/gl/flat_pass.h"

#include <optional>

namespace engine {

namespace {

TexturePtr BlankPicture() {
  auto blank = std::make_shared<Texture>(Bitmap::Blank(2, 2));
  blank->mipmaps = true;
  return blank;
}

}  // namespace

FlatPass::FlatPass(GpuResources& resources)
    : _resources(resources), _program("flat", std::string(gl::BuiltInShader("flat"))), _blank(BlankPicture()) {}

void FlatPass::WarmUp(glm::ivec2 screenSize, const Texture* texture) {
  // Clear paint under the blending of the interface changes no pixel.
  const DrawList::Point corner[] = {{{0, 0}, {0, 0}, kClear}, {{2, 0}, {1, 0}, kClear}, {{0, 2}, {0, 1}, kClear}};
  constexpr uint16_t kIndices[] = {0, 1, 2};
  _warmUp.Reset(screenSize);
  _warmUp.PushClip({{0, 0}, {1, 1}});
  _warmUp.Triangles(corner, kIndices, texture);
  Draw(_warmUp);
}

void FlatPass::Draw(const DrawList& list) {
  static_assert(sizeof(DrawList::Vertex) == (2 + 2 + 4 * 4) * sizeof(float));
  _geometry.Upload(list.Vertices(), list.Indices(), {2, 2, 4, 4, 4, 4}, GL_STREAM_DRAW);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Expects colours already multiplied by alpha: a source of all zeros leaves the pixel beneath as
  // it was.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  glUseProgram(_program);
  glUniform2f(_screenSize, list.ScreenSize().x, list.ScreenSize().y);
  // Empty at first, so the first batch sets the uniform whatever the last list left in the
  // program.
  std::optional<GpuResources::UvWindow> set;
  for (const DrawList::Batch& batch : list.Batches()) {
    const GpuResources::UvWindow window =
        batch.texture
            ? _resources.Bind(*batch.texture, batch.texelsPerPixel, batch.coarsestTexelsPerPixel, batch.TexturePart())
            : _resources.Bind(*_blank);
    if (set != window) {
      set = window;
      glUniform4f(_uvWindow, window.scale.x, window.scale.y, window.offset.x, window.offset.y);
    }
    // Rounds both edges rather than the size, so that clips sharing an edge still meet: 10.4 to
    // 20.6 becomes 10 to 21, 11 wide.
    const glm::ivec2 min = glm::round(batch.clip.min), max = glm::round(batch.clip.Max());
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
    gl::DrawTriangles(batch.firstIndex, batch.indexCount);
  }
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
