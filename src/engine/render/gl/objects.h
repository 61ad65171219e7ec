#pragma once

#include <GLES3/gl3.h>

#include <memory>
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

// The multisampled colour and depth that a target is drawn into before it is resolved into its image. Targets of one
// size may share them, as each is resolved as soon as it has been drawn: they hold nothing between two drawings
// (unless one drawing goes on from the last, which needs samples of its own).
class Samples {
 public:
  explicit Samples(glm::ivec2 size);

  const glm::ivec2 size;
  const Framebuffer framebuffer;

 private:
  Renderbuffer _color, _depth;
};

// A picture that can be drawn into and then read as a texture.
class Target {
 public:
  enum class Kind { Flat, WithDepth, Multisampled };

  // A multisampled target given no samples makes its own.
  Target(glm::ivec2 size, Kind kind, std::shared_ptr<const Samples> samples = nullptr);

  void Bind() const;
  // For reading its pixels back, once resolved.
  void BindResolved() const;
  // Call after drawing and before reading `image`.
  void Resolve() const;
  // Whether it was given its samples, which other targets may draw into too.
  bool SharesSamples() const { return _givenSamples; }

  const glm::ivec2 size;
  const Kind kind;
  const Image image;

 private:
  Framebuffer _plain;
  Renderbuffer _depth;                      // of a target with depth and no samples
  std::shared_ptr<const Samples> _samples;  // of a multisampled one
  bool _givenSamples = false;
};

// Clears the bound framebuffer: its depth, and its colour if one is given.
void Clear(const Color* color);

}  // namespace engine::gl
