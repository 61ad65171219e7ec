#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/math.h"

// Owners of GL's objects. All need a current context, to be made and to be destroyed.
namespace engine::gl {

template <auto Generate, auto Delete>
class Handle {
 public:
  Handle() { Generate(1, &_id); }
  Handle(Handle&& other) noexcept : _id(std::exchange(other._id, 0)) {}
  ~Handle() { Delete(1, &_id); }

  operator GLuint() const { return _id; }

 private:
  GLuint _id = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Image = Handle<glGenTextures, glDeleteTextures>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

// A point in the commands given so far, which the rasteriser tells when it has passed: waiting on it waits for what
// came before it and nothing after.
class Fence {
 public:
  // Hands the commands before it to the rasteriser, so that it starts on them now.
  Fence() : _sync(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)) { glFlush(); }
  Fence(Fence&& other) noexcept : _sync(std::exchange(other._sync, nullptr)) {}
  ~Fence() {
    if (_sync) glDeleteSync(_sync);
  }

  // Until the rasteriser has passed it, or a second has gone by.
  void Wait() const;
  // Whether the rasteriser has passed it, without waiting.
  bool Passed() const;

 private:
  GLsync _sync;
};

// Leaves the buffer bound.
template <class T>
void Fill(GLenum target, GLuint buffer, std::span<const T> data, GLenum usage = GL_STREAM_DRAW) {
  glBindBuffer(target, buffer);
  glBufferData(target, data.size_bytes(), data.data(), usage);
}

// Feeds attributes, from `location` on, with runs of floats that lie one after the other in the bound buffer.
void PointAttributes(GLuint location, std::initializer_list<int> floatCounts, size_t firstElement = 0,
                     bool perInstance = false);

// Triangles on the graphics processor.
struct Geometry {
  template <class Vertex>
  void Upload(std::span<const Vertex> newVertices, std::span<const uint32_t> newIndices,
              std::initializer_list<int> floatCounts, GLenum usage) {
    glBindVertexArray(array);
    Fill(GL_ARRAY_BUFFER, vertices, newVertices, usage);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, newIndices, usage);
    PointAttributes(0, floatCounts);
  }

  VertexArray array;
  Buffer vertices, indices;
};

// Draws part of the bound geometry.
void DrawTriangles(size_t firstIndex, size_t indexCount, size_t instances = 1);
// Draws triangles whose corners the vertex shader makes from `gl_VertexID`, with the bound vertex array's instances.
void DrawCorners(size_t cornerCount, size_t instances);
// Draws one triangle over the whole target, for a vertex shader that makes it from `gl_VertexID`.
void DrawCover();
// How many of these two there have been, on this thread.
int DrawCallCount();
// How many programs have been compiled on this thread.
int ProgramCount();

// The driver's shader compiler builds a library of the language's built-in functions, some 6 MB, for the first program
// that it compiles, and keeps it until told that no more will come. Programs come in bursts (the start, a run's first
// frames), so the compiler is let go once none has been compiled for `kIdleSeconds`; the next burst builds the library
// again, in about 3 ms.
class CompilerRest {
 public:
  static constexpr double kIdleSeconds = 2;

  // After a frame that began at `now`, by the host's clock.
  void AfterFrame(double now);
  // Lets the compiler go now.
  void RestNow();

 private:
  int _programsSeen = 0;
  double _lastCompiled = 0;
  bool _holding = false;
};

void BindImage(int unit, GLuint image);
// Gives the image room, smooth filtering and clamped edges, and leaves it bound.
void AllocateImage(GLuint image, glm::ivec2 size, GLenum format, int levels = 1);

// The text of engine/render/shaders/<name>.glsl, which is built into the program. Empty if there is none.
std::string_view BuiltInShader(std::string_view name);

class Program {
 public:
  // One text serves both stages; `VERTEX` is defined for the first. Throws with the compiler's words.
  // The samplers `_MainTex` and `_SecondTex` read units 0 and 1, and `_Noise` reads unit 2.
  Program(std::string_view name, const std::string& source);
  Program(const Program&) = delete;
  ~Program() { glDeleteProgram(_id); }

  operator GLuint() const { return _id; }
  GLint Uniform(const char* name) const { return glGetUniformLocation(_id, name); }

 private:
  GLuint _id;
};

// The multisampled colour and depth that a target is drawn into before it is resolved into its image.
class Samples {
 public:
  explicit Samples(glm::ivec2 size);
  // What its colour and depth take.
  size_t Bytes() const;

  const glm::ivec2 size;
  const Framebuffer framebuffer;

 private:
  Renderbuffer _color, _depth;
};

// One set of samples for all the targets that are resolved as soon as they have been drawn, whatever their sizes: they
// hold nothing between two drawings, so each target draws into their lower left corner in turn. At the screen's size
// and four samples a pixel they are the largest buffer that a frame draws into, so two of them would cost more than
// any picture. They are as wide and as tall as the targets of the frames of the last `kIdleSeconds` or so needed, and
// no more: a preview wider than the screen, shown before a run that smooths the screen, leaves no samples as wide as
// the one and as tall as the other once it has gone. They go while none has been drawn for `kIdleSeconds`.
class SharedSamples {
 public:
  static constexpr double kIdleSeconds = 2;

  // Samples at least this large, made (again, larger) if need be.
  const Samples& Fit(glm::ivec2 size);
  const Samples* Current() const { return _samples ? &*_samples : nullptr; }
  size_t Bytes() const { return _samples ? _samples->Bytes() : 0; }
  // Before each frame, at `now` by the host's clock: lets go of the samples if they are larger than what the frames of
  // the last `kIdleSeconds` fitted, or if none has.
  void DropIfIdle(double now);
  // Lets go of the samples at once if they are wider or taller than `size`, which the frame about to be drawn needs,
  // and forgets how large the frames before it needed them, as after the quality has changed. Call once the rasteriser
  // has finished what it was given (`glFinish`).
  void LetGoBeyond(glm::ivec2 size);

 private:
  // Replaces the samples, after the rasteriser has drawn all that it was given into them: until then it would hold
  // the old and the new at once.
  void Remake(glm::ivec2 size);
  glm::ivec2 Recent() const { return glm::max(_earlier, _latest); }

  std::optional<Samples> _samples;
  glm::ivec2 _frame{0};  // the largest fitted since the last frame began
  // The largest fitted in the window that began at `_windowStart`, and in the one before it: together they reach at
  // least `kIdleSeconds` back.
  glm::ivec2 _latest{0}, _earlier{0};
  double _windowStart = 0;
};

// A picture that can be drawn into and then read as a texture.
class Target {
 public:
  enum class Kind { Flat, WithDepth, Multisampled };

  // A multisampled target given no shared samples makes its own, which it keeps: one that goes on drawing over what
  // it drew before needs them.
  Target(glm::ivec2 size, Kind kind, std::shared_ptr<SharedSamples> shared = nullptr);

  // For drawing into. Only the target's own corner of shared samples is drawn or cleared: the scissor is left on
  // around it until `Resolve`.
  void Bind() const;
  // For reading its pixels back, once resolved.
  void BindResolved() const;
  // Call after drawing and before reading `image`.
  void Resolve() const;
  // Whether it draws into samples that other targets draw into too.
  bool SharesSamples() const { return _shared != nullptr; }
  // What its image, depth and samples of its own take: not the shared samples.
  size_t Bytes() const;

  const glm::ivec2 size;
  const Kind kind;
  const Image image;

 private:
  Framebuffer _plain;
  Renderbuffer _depth;                     // of a target with depth and no samples
  std::optional<Samples> _samples;         // of a multisampled one with samples of its own
  std::shared_ptr<SharedSamples> _shared;  // or shared ones
};

// Clears the bound framebuffer: its depth, and its colour if one is given.
void Clear(const Color* color);

}  // namespace engine::gl
