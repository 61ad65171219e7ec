#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

// A colour, or a straight gradient across a rectangle.
struct Paint {
  constexpr Paint(Color color = kClear) : from(color), to(color) {}
  constexpr Paint(Color from, Color to, Vec2 direction) : from(from), to(to), direction(direction) {}

  static constexpr Paint Vertical(Color top, Color bottom) { return {top, bottom, {0, -1}}; }
  static constexpr Paint Horizontal(Color left, Color right) { return {left, right, {1, 0}}; }
  static constexpr Paint Diagonal(Color topLeft, Color bottomRight) { return {topLeft, bottomRight, {1, -1}}; }

  bool Visible() const { return from.a > 0 || to.a > 0; }
  bool operator==(const Paint&) const = default;

  Color from, to;
  Vec2 direction{0, -1};
};

// One radius, or one for each corner. A radius is at most half the shorter side, so a huge one makes a pill or a disc.
struct Corners {
  constexpr Corners(float radius = 0) : Corners(radius, radius, radius, radius) {}
  constexpr Corners(float topLeft, float topRight, float bottomRight, float bottomLeft)
      : topLeft(topLeft), topRight(topRight), bottomRight(bottomRight), bottomLeft(bottomLeft) {}
  bool operator==(const Corners&) const = default;

  float topLeft, topRight, bottomRight, bottomLeft;
};

// A blurred copy of a box behind it: a shadow if dark, a glow if bright.
struct Halo {
  Paint paint;
  float blur = 0;    // It fades out over this distance on either side of its edge.
  float spread = 0;  // How much larger than the box it is.
  Vec2 offset{0};
  bool hollow = false;  // Only the edge glows, inwards and outwards, like a neon tube.
  bool operator==(const Halo&) const = default;
};

// A rounded rectangle. Its edges are computed for each pixel, so they are smooth at every size.
struct BoxStyle {
  Corners corners;
  Paint fill;
  Paint outline;
  float outlineWidth = 0;  // Inside the edge.
  Halo halo;
  bool operator==(const BoxStyle&) const = default;
};

// A rectangle of the screen towards whose edges what is drawn fades out, over so many pixels in from each of them.
struct EdgeFade {
  Rect rect;
  Vec4 widths{0};  // from the left, the bottom, the right and the top; 0 for a hard edge

  bool Fades() const { return widths != Vec4(0); }
  // The share of its colour that a pixel keeps.
  float At(Vec2 pixel) const;
  bool operator==(const EdgeFade&) const = default;
};

// Flat shapes in the order in which they are painted, gathered into few draw calls. Nothing here touches GL.
// The screen is in pixels from its lower left corner. A texture must live until the list has been drawn.
class DrawList {
 public:
  struct Point {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
  };

  // Forgets the shapes and all settings, but keeps the memory.
  void Reset(Vec2 screenSize);
  Vec2 ScreenSize() const { return _screenSize; }

  // These hold for the shapes that follow. The transform leads from their units to screen pixels.
  void SetTransform(const Mat4& toScreen);
  void SetTint(Color tint) { _tint = tint; }
  void SetAdditive(bool additive) { _additive = additive; }
  // Each corner of a shape takes the fade where it lies: exact for what is small beside the fade, such as letters,
  // while a larger shape fades from corner to corner.
  void SetFade(const EdgeFade& fade) { _fade = fade; }

  // Hides what lies outside a rectangle of the screen, and outside those pushed before it.
  void PushClip(Rect pixels);
  void PopClip();

  // A hard-edged rectangle: a glyph, a picture or, without a texture, plain paint.
  void Quad(Rect rect, Paint paint, const Texture* texture = nullptr, Rect uv = kWholeTexture);
  // A sprite whose borders keep their size: `borderScale` units for each of its pixels.
  void Sliced(Rect rect, Paint paint, const Sprite& sprite, float borderScale = 1);
  // With a texture it is a rounded picture, tinted by the style's fill.
  void Box(Rect rect, const BoxStyle& style, const Texture* texture = nullptr, Rect uv = kWholeTexture);
  // The part of a ring from twelve o'clock, clockwise, with round ends. `turns` runs from 0 to 1.
  void Arc(Vec2 centre, float outerRadius, float width, float turns, Color color);
  void Triangles(std::span<const Point> points, std::span<const uint16_t> indices, const Texture* texture = nullptr);

  // What the renderer reads.
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Vec4 color;  // Multiplied by alpha.
    Vec4 box;    // In pixels: the offset from the box's centre, and half its size.
    Vec4 radii;
    Vec4 edge;  // 1 / the width of the edge's fade, the width of the outline, 1 if textured, unused.
    bool operator==(const Vertex&) const = default;
  };
  struct Batch {
    const Texture* texture;
    Rect clip;
    uint32_t firstIndex;
    uint32_t indexCount;
    // The fewest of the texture's pixels that a screen pixel spans, along the side where it spans the most, in any
    // triangle of the batch: the detail that the texture needs here.
    float texelsPerPixel = std::numeric_limits<float>::infinity();
    // The most, in any triangle: where even that is no more than about one, the smaller levels are never sampled.
    float coarsestTexelsPerPixel = 0;
    // The part of the texture that its textured corners reach, in its coordinates, as a backdrop cut to the screen:
    // the rest is never sampled.
    Vec2 uvLow{std::numeric_limits<float>::infinity()}, uvHigh{-std::numeric_limits<float>::infinity()};
    Rect TexturePart() const { return uvLow.x > uvHigh.x ? kWholeTexture : Rect{uvLow, uvHigh - uvLow}; }
    bool operator==(const Batch&) const = default;
  };
  std::span<const Vertex> Vertices() const { return _vertices; }
  std::span<const uint32_t> Indices() const { return _indices; }
  std::span<const Batch> Batches() const { return _batches; }

 private:
  struct Edge;

  void Layer(Rect rect, const Edge& edge, const Paint& paint, const Texture* texture, Rect uv);
  Vertex PlainVertex(Vec2 position, Vec2 uv, Color color, bool textured) const;
  void AddQuad(const Vertex (&corners)[4], const Texture* texture);
  // Notes how much detail of the last batch's texture a triangle between these corners shows.
  void NoteDetail(const Vertex& corner, const Vertex& along, const Vertex& across, const Texture* texture);
  // Notes that the last batch's texture is sampled at this corner.
  void NoteReach(const Vertex& corner);
  void Fade(Vertex& vertex) const;
  // Makes the last batch one that can take `indexCount` more indices with this texture.
  void Extend(const Texture* texture, size_t indexCount);

  Vec2 _screenSize{0};
  glm::mat3x2 _toScreen{1};
  float _pixelsPerUnit = 1;
  Color _tint;
  bool _additive = false;
  EdgeFade _fade;
  std::vector<Rect> _clips{Rect{}};
  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Batch> _batches;
};

}  // namespace engine
