#include "engine/render/gl/effects_pass.h"

namespace engine {
namespace {

constexpr size_t kGlowLevels = 3, kWideGlowLevels = 5;
// How much of each blurrier level is mixed into the sharper one. The sharpest is blocky, so little of it stays.
constexpr float kSpread = 0.5f, kLastSpread = 0.82f;
// The blur thins light out; this brings a glow of strength 1 back to a pleasing brightness.
constexpr float kGlowGain = 3.4f;
// The bloom's first step reads the picture's neighbouring pixels and keeps what glows of them.
constexpr Vec4 kGather{1, 0, 0, 1};

}  // namespace

EffectsPass::Filter::Filter(const std::string& defines)
    : program("effects", defines + std::string(gl::BuiltInShader("effects"))) {}

void EffectsPass::Filter::Run(const gl::Target& source, Vec4 values) const {
  glUseProgram(program);
  glUniform2f(texel, 1.0f / source.size.x, 1.0f / source.size.y);
  glUniform4fv(amounts, 1, &values.x);
  gl::BindImage(0, source.image);
  gl::DrawCover();
}

const gl::Target& EffectsPass::Begin(glm::ivec2 size, const ScreenEffects& effects, double now) {
  _effects = effects;
  _lastBegun = now;
  const auto kind =
      effects.smoothEdges == EdgeSmoothing::Multisampled ? gl::Target::Kind::Multisampled : gl::Target::Kind::WithDepth;
  if (!_scene || _scene->size != size || _scene->kind != kind) {
    _scene.emplace(size, kind, kind == gl::Target::Kind::Multisampled ? _resources.SharedSamples() : nullptr);
    _levels.clear();
    for (size_t level = 0; level < kWideGlowLevels; ++level) {
      _levels.push_back(std::make_unique<gl::Target>(glm::max(size / (4 << level), 1), gl::Target::Kind::Flat));
    }
  }
  return *_scene;
}

void EffectsPass::DropIfIdle(double now) {
  if (Holds() && now - _lastBegun >= kIdleSeconds) LetGo();
}

void EffectsPass::LetGo() {
  _scene.reset();
  _levels.clear();
  _blur.reset();
}

size_t EffectsPass::HeldBytes() const {
  size_t bytes = _scene ? _scene->Bytes() : 0;
  for (const std::unique_ptr<gl::Target>& level : _levels) bytes += level->Bytes();
  return bytes;
}

void EffectsPass::Finish() {
  _scene->Resolve();
  for (GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(feature);
  if (_effects.glow > 0) Bloom();

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, _scene->size.x, _scene->size.y);
  const Filter& composite = Composite(_effects);
  gl::BindImage(1, _levels[0]->image);
  composite.Run(*_scene, {_effects.glow * kGlowGain, _effects.colorFringe, _effects.colorShift, 0});
}

const EffectsPass::Filter& EffectsPass::Composite(const ScreenEffects& effects) {
  const bool glows = effects.glow > 0, splits = effects.colorFringe != 0 || effects.colorShift != 0,
             blends = effects.smoothEdges == EdgeSmoothing::Blended;
  std::optional<Filter>& composite = _composites[glows][splits][blends];
  if (!composite) {
    composite.emplace(std::string(glows ? "#define GLOW\n" : "") + (splits ? "#define SPLIT\n" : "") +
                      (blends ? "#define SMOOTH\n" : ""));
  }
  return *composite;
}

// Each step reads the one before through the sampler's filter, and is kept in 8 bits: two steps done as one would
// change the picture. So each waits for the last; on the software rasteriser even the smallest costs 0.2 to 0.5 ms,
// and more of its threads make that more, not less.
void EffectsPass::Bloom() {
  const size_t count = _effects.wideGlow ? kWideGlowLevels : kGlowLevels;
  _levels[0]->Bind();
  Blur().Run(*_scene, kGather);
  for (size_t level = 1; level < count; ++level) {
    _levels[level]->Bind();
    Blur().Run(*_levels[level - 1], {1, 0, 0, 0});
  }
  glEnable(GL_BLEND);
  glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
  for (size_t level = count - 1; level > 0; --level) {
    _levels[level - 1]->Bind();
    glBlendColor(0, 0, 0, level == 1 ? kLastSpread : kSpread);
    Blur().Run(*_levels[level], {0.6f, 0, 0, 0});
  }
  glDisable(GL_BLEND);
}

}  // namespace engine
