#include "engine/render/gl/world_pass.h"

#include <glm/gtc/noise.hpp>

#include <future>

#include "engine/assets/package.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr GLuint kNormalAttribute = 1, kColorAttribute = 3, kFirstInstanceAttribute = 5;
// Enough work for the rasteriser's threads to outlast a flush, and to be worth waking all of them for: each hand-over
// costs every thread a round over the screen's tiles. The whole frame at once would hold more memory between frames,
// and is no faster in a dense run; nor is a first hand-over after the first thousand or few thousand triangles.
constexpr size_t kTrianglesPerFlush = 12000;
constexpr int kNoiseUnit = 2;

// The block of the same name in surface_head.glsl.
struct ViewpointBlock {
  Mat4 worldToClip, clipToWorld;
  Vec4 camera;   // Position; seconds.
  Vec4 forward;  // Direction; 1 if orthographic.
  Vec4 screen;   // Pixels; 1 if alpha is glow; the number of lights.
  Vec4 towardsKey;
  Color key, fromAbove, fromBelow;
  Color fogColor;
  Vec4 fogRange;                               // Start; 1 / length.
  Vec4 lightPositions[Viewpoint::kMaxLights];  // w is 1 / range squared.
  Color lightColors[Viewpoint::kMaxLights];
};

constexpr int kCloudSide = 128;

// Four unrelated kinds of cloud that tile, one in each channel: a look-up is far cheaper than noise for each pixel.
std::vector<uint8_t> MakeClouds() {
  constexpr int kOctaves = 3;
  std::vector<uint8_t> bytes;
  bytes.reserve(kCloudSide * kCloudSide * 4);
  for (int i = 0; i < kCloudSide * kCloudSide * 4; ++i) {
    const Vec2 at = Vec2(i / 4 % kCloudSide, i / 4 / kCloudSide) / static_cast<float>(kCloudSide);
    float value = 0.5f;
    for (int octave = 0; octave < kOctaves; ++octave) {
      const float cells = (3 + i % 4) << octave;
      value += glm::perlin(at * cells, Vec2(cells)) * 0.5f / (1 << octave);
    }
    bytes.push_back(static_cast<uint8_t>(Clamp01(value) * 255));
  }
  return bytes;
}

// The clouds take tens of milliseconds to work out, more than a busy machine leaves between the renderer's making and
// its first frame: they are worked out on a thread of their own from the start of the game (`Renderer::PrepareAhead`),
// while the window opens, and each pass takes the ones that are ready.
std::future<std::vector<uint8_t>>& CloudsOnTheWay() {
  static std::future<std::vector<uint8_t>> clouds;
  return clouds;
}

void FillWithClouds(GLuint image) {
  WorldPass::StartClouds();
  const std::vector<uint8_t> bytes = CloudsOnTheWay().get();
  gl::AllocateImage(image, {kCloudSide, kCloudSide}, GL_RGBA8);
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_REPEAT);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kCloudSide, kCloudSide, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
}

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

}  // namespace

WorldPass::Shader::Shader(std::string_view name, const std::string& source) : program(name, source) {
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char uniform[64];
    GLint size;
    GLenum type;
    glGetActiveUniform(program, i, sizeof uniform, nullptr, &size, &type, uniform);
    if (uniform[0] == '_')
      properties.push_back({ShaderName(std::string_view(uniform)), program.Uniform(uniform), type});
  }
}

void WorldPass::StartClouds() {
  if (!CloudsOnTheWay().valid()) CloudsOnTheWay() = std::async(std::launch::async, MakeClouds);
}

WorldPass::WorldPass(GpuResources& resources) : _resources(resources) { FillWithClouds(_noise); }

void WorldPass::Prepare(const RenderQueue& queue, const Viewpoint& viewpoint, AlphaUse alpha) {
  UploadViewpoint(viewpoint, alpha);
  gl::Fill(GL_ARRAY_BUFFER, _instances, queue.Instances());
  GpuResources::Upload(_quads, queue.QuadVertices(), queue.QuadIndices(), GL_STREAM_DRAW);
  gl::BindImage(kNoiseUnit, _noise);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
}

void WorldPass::DrawSolid(const RenderQueue& queue, const Viewpoint& viewpoint, AlphaUse alpha) {
  Prepare(queue, viewpoint, alpha);
  for (const RenderQueue::Call& call : queue.Calls()) {
    if (call.material->blend != Blend::Opaque) break;
    DrawCall(call, alpha);
  }
}

void WorldPass::DrawRest(const RenderQueue& queue, const Viewpoint& viewpoint, AlphaUse alpha) {
  const auto calls = queue.Calls();
  const auto firstSeeThrough =
      std::ranges::find_if(calls, [](const RenderQueue::Call& call) { return call.material->blend != Blend::Opaque; });
  if (!viewpoint.sky && firstSeeThrough == calls.end()) return;
  Prepare(queue, viewpoint, alpha);
  if (viewpoint.sky) DrawSky(*viewpoint.sky);
  for (auto call = firstSeeThrough; call != calls.end(); ++call) DrawCall(*call, alpha);
}

void WorldPass::UploadViewpoint(const Viewpoint& viewpoint, AlphaUse alpha) {
  const Mat4 cameraToWorld = glm::inverse(viewpoint.worldToView);
  const DistanceFog& fog = viewpoint.fog;
  ViewpointBlock block{
      .worldToClip = viewpoint.projection * viewpoint.worldToView,
      .clipToWorld = Mat4(glm::mat3(cameraToWorld)) * glm::inverse(viewpoint.projection),
      .camera = {Vec3(cameraToWorld[3]), viewpoint.seconds},
      .forward = {Vec3(cameraToWorld[2]), viewpoint.projection[2][3] == 0},
      .screen = {viewpoint.pixels, alpha == AlphaUse::Glow, viewpoint.lightCount},
      .towardsKey = {glm::normalize(viewpoint.lighting.towardsKey), 0},
      .key = viewpoint.lighting.key,
      .fromAbove = viewpoint.lighting.fromAbove,
      .fromBelow = viewpoint.lighting.fromBelow,
      .fogColor = fog.color,
      .fogRange = {fog.start, 1 / std::max(fog.end - fog.start, 1e-3f), 0, 0},
  };
  for (int i = 0; i < viewpoint.lightCount; ++i) {
    const PointLight& light = viewpoint.lights[i];
    block.lightPositions[i] = {light.position, 1 / (light.range * light.range)};
    block.lightColors[i] = light.color;
  }
  _pointLights = viewpoint.lightCount > 0;
  gl::Fill<ViewpointBlock>(GL_UNIFORM_BUFFER, _viewpoint, {&block, 1});
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, _viewpoint);
}

void WorldPass::DrawCall(const RenderQueue::Call& call, AlphaUse alpha) {
  const Material& material = *call.material;
  const Blend blend = material.blend;
  if (!Apply(material, UseOf(blend))) return;
  glDepthMask(blend == Blend::Opaque);
  // A solid thing of a later order gives way where its depth equals what is there (`Material::order`).
  glDepthFunc(blend == Blend::Opaque && material.order > 0 ? GL_LESS : GL_LEQUAL);
  Switch(GL_BLEND, blend != Blend::Opaque);
  if (blend == Blend::Additive) {
    glBlendFunc(GL_ONE, GL_ONE);
  } else {
    // What is see-through needs its alpha to blend with, so it can only dim the glow behind it.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, alpha == AlphaUse::Cover ? GL_ONE : GL_ZERO,
                        GL_ONE_MINUS_SRC_ALPHA);
  }
  Switch(GL_CULL_FACE, call.mesh && !material.doubleSided);
  glFrontFace(call.mirrored ? GL_CCW : GL_CW);

  call.mesh ? _resources.Bind(*call.mesh) : glBindVertexArray(_quads.array);
  glBindBuffer(GL_ARRAY_BUFFER, _instances);
  static_assert(sizeof(RenderQueue::Instance) == 4 * sizeof(Vec4));
  gl::PointAttributes(kFirstInstanceAttribute, {4, 4, 4, 4}, call.mesh ? call.first : 0, true);
  if (!call.mesh)
    gl::DrawTriangles(call.first, call.count);
  else if (call.mesh->IsMadeByShader())
    DrawMadeByShader(*call.mesh, call.count);
  else
    gl::DrawTriangles(0, call.mesh->indices.size(), call.count);
  _unflushedTriangles += call.mesh ? call.mesh->DrawnCorners() / 3 * call.count : call.count / 3;
  if (_unflushedTriangles >= kTrianglesPerFlush) {
    glFlush();
    _unflushedTriangles = 0;
  }
}

void WorldPass::DrawMadeByShader(const Mesh& mesh, size_t instances) {
  // Its corners read no vertices: they start white, facing up, at the object's place, for the shader to move.
  glVertexAttrib3f(kNormalAttribute, 0, 1, 0);
  glVertexAttrib4f(kColorAttribute, 1, 1, 1, 1);
  gl::DrawCorners(mesh.DrawnCorners(), instances);
}

void WorldPass::DrawSky(const Material& sky) {
  if (!Apply(sky, Use::Sky)) return;
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  gl::DrawCover();
}

WorldPass::Shader* WorldPass::Find(const Material& material, Use use, bool withLights) {
  return Find(material.Shader(), {material.ShaderId().hash, use, material.texture != nullptr, withLights});
}

WorldPass::Shader* WorldPass::Find(const std::string& name, const ShaderKey& key) {
  const auto [entry, isNew] = _shaders.try_emplace(key);
  std::unique_ptr<Shader>& shader = entry->second;
  // The variant with the lights is made the first time a light comes near, or when one is said to be coming: most
  // runs never flash, and a program kept for nothing holds a megabyte or two of the rasteriser's.
  if (isNew) Contain([&] { shader = Compile(name, key); });
  if (shader) shader->usedThisFrame = true;
  return shader.get();
}

int WorldPass::AfterFrame(bool firstOfScene) {
  // A broken shader stays, empty, so that it is reported once.
  const size_t before = _shaders.size();
  if (firstOfScene)
    std::erase_if(_shaders, [](const auto& entry) { return entry.second && !entry.second->usedThisFrame; });
  for (const auto& [key, shader] : _shaders) {
    if (shader) shader->usedThisFrame = false;
  }
  return static_cast<int>(before - _shaders.size());
}

void WorldPass::PrepareLights() {
  std::vector<std::pair<std::string, ShaderKey>> missing;
  for (const auto& [key, shader] : _shaders) {
    if (!shader || !shader->readsLights || std::get<3>(key)) continue;
    ShaderKey withLights = key;
    std::get<3>(withLights) = true;
    if (!_shaders.contains(withLights)) missing.emplace_back(shader->name, withLights);
  }
  for (const auto& [name, key] : missing) Find(name, key);
}

WorldPass::Shader* WorldPass::Variant(const Material& material, Use use, bool pointLights) {
  Shader* shader = Find(material, use, false);
  return shader && shader->readsLights && pointLights ? Find(material, use, true) : shader;
}

void WorldPass::MakePrograms(const RenderQueue& queue, const Viewpoint& viewpoint) {
  const bool pointLights = viewpoint.lightCount > 0;
  if (viewpoint.sky) Variant(*viewpoint.sky, Use::Sky, pointLights);
  for (const RenderQueue::Call& call : queue.Calls()) Variant(*call.material, UseOf(call.material->blend), pointLights);
}

bool WorldPass::Apply(const Material& material, Use use) {
  Shader* shader = Variant(material, use, _pointLights);
  if (!shader) return false;

  glUseProgram(shader->program);
  glUniform1f(shader->fogShare, material.fog);
  glUniform4f(shader->textureTransform, material.textureScale.x, material.textureScale.y, material.textureOffset.x,
              material.textureOffset.y);
  for (const Shader::Property& property : shader->properties) {
    const Vec4 value = material.GetVector(property.name);
    switch (property.type) {
      case GL_FLOAT: glUniform1fv(property.location, 1, &value.x); break;
      case GL_FLOAT_VEC2: glUniform2fv(property.location, 1, &value.x); break;
      case GL_FLOAT_VEC3: glUniform3fv(property.location, 1, &value.x); break;
      case GL_FLOAT_VEC4: glUniform4fv(property.location, 1, &value.x); break;
    }
  }
  if (material.texture) _resources.Bind(*material.texture);
  return true;
}

std::unique_ptr<WorldPass::Shader> WorldPass::Compile(const std::string& name, const ShaderKey& key) const {
  const auto [id, use, textured, withLights] = key;
  std::string body(gl::BuiltInShader(name));
  if (body.empty()) body = GetService<Package>().Read("shaders/" + name + ".glsl").value_or("");
  if (body.empty()) throw std::runtime_error(fmt::format("There is no shader '{}'", name));

  constexpr const char* kUses[] = {"OPAQUE", "TRANSPARENT", "ADDITIVE", "SKY"};
  // Most shaders only shade; the vertex stage sees those alone that have something to say to it.
  const bool displaces = body.find("#ifdef VERTEX") != std::string::npos;
  auto shader = std::make_unique<Shader>(
      name, fmt::format("#define {}\n{}{}{}{}\n#if defined(DISPLACED) || !defined(VERTEX)\n#line 1\n{}\n#endif\n{}",
                        kUses[static_cast<int>(use)], textured ? "#define TEXTURED\n" : "",
                        displaces ? "#define DISPLACED\n" : "", withLights ? "#define POINT_LIGHTS\n" : "",
                        gl::BuiltInShader("surface_head"), body, gl::BuiltInShader("surface_main")));
  shader->name = name;
  shader->readsLights = body.find("Lit(") != std::string::npos;
  return shader;
}

}  // namespace engine
