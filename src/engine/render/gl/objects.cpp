/*
 * Builds programs, describes and draws geometry, and manages the images and framebuffers that are
 * drawn into. A multisampled target is bound, drawn, then resolved into its image, which can be
 * sampled afterwards. Targets may share one set of samples, so each has to be resolved before
 * another draws over them. That set grows when a target is bound and shrinks or goes between
 * frames, by the sizes that recent frames asked for.
 */
#include "engine/render/gl/objects.h"

#include <fmt/format.h>

#include <numeric>
#include <stdexcept>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/workers.h"

namespace engine::gl {
namespace {

constexpr int kSamples = 4;

// Written by the build, from engine/render/shaders.
constexpr std::pair<std::string_view, std::string_view> kBuiltInShaders[] = {
#include "engine/render/built_in_shaders.inc"
};

thread_local int drawCallCount = 0;
thread_local int programCount = 0;

// Returns the compiler's complaints.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source) {
  // The version has to come first in the joined source. Both stages are compiled from the same
  // text, told apart by VERTEX alone.
  const char* parts[] = {"#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n",
                         stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "", source.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, std::size(parts), parts, nullptr);
  glCompileShader(shader);
  char log[2048] = "";
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  glAttachShader(program, shader);
  // Only marks the shader: it lives on while it is attached to the program.
  glDeleteShader(shader);
  return log;
}

// Works on whichever framebuffer is bound; 0 samples gives ordinary storage.
void AttachStorage(GLenum attachment, GLuint renderbuffer, GLenum format, glm::ivec2 size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

void PointAttributes(GLuint location, std::initializer_list<int> floatCounts, size_t firstElement, bool perInstance) {
  // Attributes are interleaved floats: counts of {2, 2, 4} give a stride of 32 bytes and offsets
  // of 0, 8 and 16, and starting at element 3 adds 96 to each.
  const size_t stride = std::accumulate(floatCounts.begin(), floatCounts.end(), 0) * sizeof(float);
  size_t offset = firstElement * stride;
  for (int count : floatCounts) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    // A divisor of 1 moves on once per instance, 0 once per vertex.
    glVertexAttribDivisor(location++, perInstance);
    offset += count * sizeof(float);
  }
}

void DrawTriangles(size_t firstIndex, size_t indexCount, size_t instances) {
  ++drawCallCount;
  // GL takes the start as a byte offset into the bound index buffer: index 6 is at byte 24.
  glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)), instances);
}

void DrawCorners(size_t cornerCount, size_t instances) {
  ++drawCallCount;
  glDrawArraysInstanced(GL_TRIANGLES, 0, cornerCount, instances);
}

void DrawCover() {
  ++drawCallCount;
  // Leaves array 0 bound, so geometry drawn next has to bind its own again.
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

int DrawCallCount() { return drawCallCount; }

int ProgramCount() { return programCount; }

void CompilerRest::AfterFrame(double now) {
  if (std::exchange(_programsSeen, ProgramCount()) != _programsSeen) {
    _lastCompiled = now;
    _holding = true;
  }
  if (_holding && now - _lastCompiled >= kIdleSeconds) RestNow();
}

void CompilerRest::RestNow() {
  _programsSeen = ProgramCount();
  _holding = false;
  // Only a hint to GL: programs can still be compiled later, which brings the compiler back.
  glReleaseShaderCompiler();
  // What the library took lies among other blocks of the heap, which keeps it from the system until trimmed.
  Engine::Get<Workers>().GiveBackMemory();
}

void Fence::Wait() const {
  // Far longer than any frame takes; should it run out, sampling what it guards waits by itself.
  constexpr GLuint64 kPatienceNanoseconds = 1'000'000'000;
  if (_sync) glClientWaitSync(_sync, 0, kPatienceNanoseconds);
}

// Asks without waiting; without a sync object there is nothing left to pass.
bool Fence::Passed() const {
  if (!_sync) return true;
  GLint status = GL_UNSIGNALED;
  glGetSynciv(_sync, GL_SYNC_STATUS, 1, nullptr, &status);
  return status == GL_SIGNALED;
}

// Leaves the unit active, so texture calls that follow act on this image.
void BindImage(int unit, GLuint image) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, image);
}

void AllocateImage(GLuint image, glm::ivec2 size, GLenum format, int levels) {
  BindImage(0, image);
  // This storage is fixed in size and level count: a picture that needs other levels needs a new
  // image.
  glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
}

std::string_view BuiltInShader(std::string_view name) {
  for (const auto& [known, source] : kBuiltInShaders) {
    if (known == name) return source;
  }
  return {};
}

Program::Program(std::string_view name, const std::string& source) : _id(glCreateProgram()) {
  ++programCount;
  std::string complaints = AttachStage(_id, GL_VERTEX_SHADER, source);
  complaints += AttachStage(_id, GL_FRAGMENT_SHADER, source);
  glLinkProgram(_id);
  GLint linked = GL_FALSE;
  glGetProgramiv(_id, GL_LINK_STATUS, &linked);
  if (!linked) {
    char log[1024] = "";
    glGetProgramInfoLog(_id, sizeof log, nullptr, log);
    // A constructor that throws never reaches its destructor, so the program is deleted here.
    glDeleteProgram(_id);
    throw std::runtime_error(fmt::format("The shader '{}' doesn't compile:\n{}{}", name, complaints, log));
  }
  // Uniforms are set on the program in use. The samplers get units 0, 1 and 2 in this order, which
  // callers of BindImage have to match.
  glUseProgram(_id);
  int unit = 0;
  for (const char* sampler : {"_MainTex", "_SecondTex", "_Noise"}) glUniform1i(Uniform(sampler), unit++);
}

Samples::Samples(glm::ivec2 size) : size(size) {
  // The binding is put back at the end, so that making samples amid drawing doesn't redirect it.
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  AttachStorage(GL_COLOR_ATTACHMENT0, _color, GL_RGBA8, size, kSamples);
  AttachStorage(GL_DEPTH_ATTACHMENT, _depth, GL_DEPTH_COMPONENT24, size, kSamples);
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

size_t Samples::Bytes() const {
  constexpr size_t kColorBytes = 4, kDepthBytes = 4;
  // Widened before multiplying, lest a large size overflow an int. At 1000 by 500 this is
  // 16,000,000 bytes.
  return static_cast<size_t>(size.x) * size.y * kSamples * (kColorBytes + kDepthBytes);
}

const Samples& SharedSamples::Fit(glm::ivec2 size) {
  // Width and height grow separately: 800 by 600 and then 600 by 900 make 800 by 900. Remaking
  // loses what the old samples held and ends earlier references to them.
  _frame = glm::max(_frame, size);
  // Room for what this frame and the recent ones draw, so that frames that take turns keep one set.
  if (!_samples || _samples->size.x < size.x || _samples->size.y < size.y) Remake(glm::max(_frame, Recent()));
  return *_samples;
}

void SharedSamples::DropIfIdle(double now) {
  // A size stays in _latest until the window ends, then in _earlier for one more, so a short pause
  // doesn't forget it. The last frame's size is added after the shift, and so counts in the new
  // window.
  if (now - _windowStart >= kIdleSeconds) {
    _earlier = _latest;
    _latest = glm::ivec2{0};
    _windowStart = now;
  }
  _latest = glm::max(_latest, std::exchange(_frame, glm::ivec2{0}));
  const glm::ivec2 recent = Recent();
  if (!_samples || (_samples->size.x <= recent.x && _samples->size.y <= recent.y)) return;
  if (recent.x > 0 && recent.y > 0) {
    Remake(recent);
  } else {
    _samples.reset();
  }
}

void SharedSamples::LetGoBeyond(glm::ivec2 size) {
  if (!_samples || (_samples->size.x <= size.x && _samples->size.y <= size.y)) return;
  _samples.reset();
  // The sizes are forgotten too, or the next Fit would grow back to them.
  _frame = _latest = _earlier = glm::ivec2{0};
}

void SharedSamples::Remake(glm::ivec2 size) {
  // Commands still queued would keep the old storage alive beside the new, so they are finished
  // and the old set freed before the new one is made.
  if (_samples) glFinish();
  _samples.reset();
  _samples.emplace(size);
}

Target::Target(glm::ivec2 size, Kind kind, std::shared_ptr<SharedSamples> shared)
    : size(size), kind(kind), _shared(kind == Kind::Multisampled ? std::move(shared) : nullptr) {
  // Without a shared set, a multisampled target owns its samples; the other kinds draw straight
  // into the image.
  if (kind == Kind::Multisampled && !_shared) _samples.emplace(size);
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  AllocateImage(image, size, GL_RGBA8);
  glBindFramebuffer(GL_FRAMEBUFFER, _plain);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image, 0);
  if (kind == Kind::WithDepth) AttachStorage(GL_DEPTH_ATTACHMENT, _depth, GL_DEPTH_COMPONENT24, size, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

size_t Target::Bytes() const {
  constexpr size_t kPixelBytes = 4;
  const size_t pixels = static_cast<size_t>(size.x) * size.y;
  // Shared samples are left out, as GpuResources::HeldBytes adds them once for all targets.
  return pixels * kPixelBytes * (kind == Kind::WithDepth ? 2 : 1) + (_samples ? _samples->Bytes() : 0);
}

void Target::Bind() const {
  if (_shared) {
    // Fitting may replace the framebuffer, so it comes before the bind.
    const Samples& samples = _shared->Fit(size);
    glBindFramebuffer(GL_FRAMEBUFFER, samples.framebuffer);
    // A viewport doesn't limit glClear, so in a larger shared set the scissor keeps clears within
    // this target's corner.
    if (samples.size != size) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(0, 0, size.x, size.y);
    }
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, _samples ? _samples->framebuffer : _plain);
  }
  glViewport(0, 0, size.x, size.y);
}

void Target::BindResolved() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _plain);
  glViewport(0, 0, size.x, size.y);
}

void Target::Resolve() const {
  const Samples* samples = _shared ? _shared->Current() : _samples ? &*_samples : nullptr;
  // Nothing to copy where drawing went straight into the image, or where the shared set has been
  // let go.
  if (!samples) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, samples->framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _plain);
  // Resolving samples needs equal rectangles and formats on both sides. Depth isn't copied. The
  // scissor from Bind covers just this rectangle, and is lifted only afterwards.
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glDisable(GL_SCISSOR_TEST);
}

void Clear(const Color* color) {
  // glClear obeys the depth mask, so a pass that turned depth writes off would otherwise keep the
  // old depth. Null leaves the colours alone.
  glDepthMask(GL_TRUE);
  if (color) glClearColor(color->r, color->g, color->b, color->a);
  glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

}  // namespace engine::gl
