/*
 * Turns flat shapes into screen vertices, indices and batches for a renderer to read. Shape calls
 * build quads with PlainVertex, which applies the transform and tint; AddQuad then drops what the
 * clip hides, and the rest is stored with its fade applied. Triangles skips that test and stores
 * its points directly. Extend must run before indices are added or detail is noted, because both
 * belong to the last batch. Boxes and arcs also carry pixel distances in their vertices, from
 * which their edges can be worked out.
 */
#include "engine/render/draw_list.h"

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

// Anticlockwise from the lower left.
constexpr Vec2 kCorners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
// A distance in pixels that no shape reaches: the outline width of a filled box, the size of a shape with no box.
constexpr float kFar = 1e5f;
// A sharp edge still fades over this many pixels, which is what makes it smooth.
constexpr float kSharpFade = 1.4f;

// `at` runs from (0, 0) to (1, 1) across the painted rectangle.
Color ColorAt(const Paint& paint, Vec2 at) {
  // The dot product below spans half of this to either side of 0, so the blend runs exactly from 0
  // to 1. For direction (1, -1) the reach is 2, and the top left corner gives 0.5 - 1 / 2 = 0,
  // which is `from`. A zero direction would divide by zero.
  const float reach = std::abs(paint.direction.x) + std::abs(paint.direction.y);
  if (paint.from == paint.to || reach == 0) return paint.from;
  return Lerp(paint.from, paint.to, 0.5f + glm::dot(at - 0.5f, paint.direction) / reach);
}

}  // namespace

// The nearest fading side decides, rather than a product of all four. With a left width of 20, a
// pixel 5 in from the left keeps 0.25, and one beyond that side keeps nothing.
float EdgeFade::At(Vec2 pixel) const {
  const Vec4 inside(pixel.x - rect.min.x, pixel.y - rect.min.y, rect.Max().x - pixel.x, rect.Max().y - pixel.y);
  float share = 1;
  for (int side = 0; side < 4; ++side) {
    // A width of 0 is skipped, which avoids a division by zero and also means that such a side
    // hides nothing beyond it.
    if (widths[side] > 0) share = std::min(share, Clamp01(inside[side] / widths[side]));
  }
  return share;
}

// In the units of the shape.
struct DrawList::Edge {
  Corners corners;
  // Moves every side outwards, or inwards if negative.
  float grow = 0;
  // Half the width of the fade, which lies astride the edge.
  float blur = 0;
  float stroke = kFar;
};

void DrawList::Reset(Vec2 screenSize) {
  _screenSize = screenSize;
  SetTransform(Mat4(1));
  _tint = kWhite;
  _additive = false;
  _fade = {};
  // The whole screen stays at the bottom of the stack, so that `_clips.back()` always exists.
  _clips.assign(1, Rect{{0, 0}, screenSize});
  _vertices.clear();
  _indices.clear();
  _batches.clear();
}

// Keeps only the x and y axes and the translation; depth is dropped. One scale has to serve for
// edges, so it is the root of the area's: stretching by 2 and 8 gives 4. A transform that flattens
// everything gives 0, at which Box and Arc draw nothing.
void DrawList::SetTransform(const Mat4& toScreen) {
  _toScreen = {Vec2(toScreen[0]), Vec2(toScreen[1]), Vec2(toScreen[3])};
  _pixelsPerUnit = std::sqrt(std::abs(glm::determinant(glm::mat2(_toScreen))));
}

void DrawList::PushClip(Rect pixels) {
  const Vec2 min = glm::max(pixels.min, _clips.back().min);
  const Vec2 max = glm::min(pixels.Max(), _clips.back().Max());
  // Rectangles that don't overlap leave a size of 0, not a negative one, and are still pushed so
  // that each PopClip matches its push.
  _clips.push_back({min, glm::max(max - min, 0.0f)});
}

void DrawList::PopClip() {
  if (_clips.size() > 1) _clips.pop_back();
}

void DrawList::Quad(Rect rect, Paint paint, const Texture* texture, Rect uv) {
  if (!paint.Visible()) return;
  Vertex corners[4];
  for (int i = 0; i < 4; ++i) {
    const Vec2 at = kCorners[i];
    corners[i] = PlainVertex(rect.min + rect.size * at, uv.min + uv.size * at, ColorAt(paint, at), texture);
  }
  AddQuad(corners, texture);
}

void DrawList::Sliced(Rect rect, Paint paint, const Sprite& sprite, float borderScale) {
  if (!paint.Visible() || rect.size.x <= 0 || rect.size.y <= 0) return;
  const Vec2 low(sprite.border.x, sprite.border.y), high(sprite.border.z, sprite.border.w);
  // Borders that don't fit shrink until they meet.
  const Vec2 scale = glm::min(borderScale / rect.size, 1.0f / glm::max(low + high, 1.0f));
  // With borders of 10 and 10 pixels at scale 1, a width of 100 puts the stops at 0.1 and 0.9; a
  // width of 10 would need 20, so both land on 0.5.
  const Vec2 stops[4] = {Vec2(0), low * scale, 1.0f - high * scale, Vec2(1)};
  // These don't shrink with the borders, so a squeezed border still shows its whole part of the
  // sprite.
  const Vec2 uvStops[4] = {Vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1)};
  for (int cell = 0; cell < 9; ++cell) {
    Vertex corners[4];
    for (int i = 0; i < 4; ++i) {
      // Cells count from the lower left, row by row: cell 5 is column 2, row 1, between stops 2
      // and 3 across and 1 and 2 up.
      const glm::ivec2 stop = glm::ivec2(cell % 3, cell / 3) + glm::ivec2(kCorners[i]);
      const Vec2 at(stops[stop.x].x, stops[stop.y].y), uv(uvStops[stop.x].x, uvStops[stop.y].y);
      corners[i] =
          PlainVertex(rect.min + rect.size * at, sprite.uv.min + sprite.uv.size * uv, ColorAt(paint, at), true);
    }
    AddQuad(corners, sprite.texture.get());
  }
}

void DrawList::Box(Rect rect, const BoxStyle& style, const Texture* texture, Rect uv) {
  if (rect.size.x <= 0 || rect.size.y <= 0 || _pixelsPerUnit <= 0) return;
  // With spread 4, blur 10 and outline 2, a hollow halo grows by 9 and is 20 wide: it reaches from
  // 9 outside the edge to 11 inside, centred on the middle of the outline.
  const Halo& halo = style.halo;
  // A hollow halo is a blurred band that lies astride the edge.
  const Edge haloEdge = halo.hollow ? Edge{style.corners, halo.spread + halo.blur / 2, halo.blur / 2,
                                           2 * halo.spread + halo.blur + style.outlineWidth}
                                    : Edge{style.corners, halo.spread, halo.blur};
  Layer({rect.min + halo.offset, rect.size}, haloEdge, halo.paint, nullptr, uv);
  Layer(rect, {style.corners}, style.fill, texture, uv);
  if (style.outlineWidth > 0) Layer(rect, {style.corners, 0, 0, style.outlineWidth}, style.outline, nullptr, uv);
}

void DrawList::Layer(Rect rect, const Edge& edge, const Paint& paint, const Texture* texture, Rect uv) {
  if (!paint.Visible()) return;
  const Vec2 half = glm::max(rect.size * 0.5f + edge.grow, 0.0f);
  const float fade = std::max(2 * edge.blur * _pixelsPerUnit, kSharpFade);
  // The quad is larger than the shape by half the fade, or the outer half of a soft edge would be
  // cut off. A blur of 5 at 2 pixels per unit fades over 20 pixels, which adds 5 units on each
  // side.
  const Vec2 reach = half + fade / 2 / _pixelsPerUnit;
  // The radii are packed in another order than Corners declares them. A radius of 1000 on a 40 by
  // 20 box comes down to 10.
  const Corners& round = edge.corners;
  // Blurring rounds a corner off, too.
  const Vec4 radii = glm::clamp(Vec4(round.bottomLeft, round.bottomRight, round.topLeft, round.topRight) + edge.grow,
                                std::min({edge.blur, half.x, half.y}), std::min(half.x, half.y));
  Vertex corners[4];
  for (int i = 0; i < 4; ++i) {
    const Vec2 offset = reach * (kCorners[i] * 2.0f - 1.0f);
    Vertex& corner = corners[i];
    // Dividing by the box's own size keeps the picture in place on the box; the added margin reads
    // slightly beyond `uv`.
    corner = PlainVertex(rect.Centre() + offset, uv.Centre() + uv.size * offset / rect.size,
                         ColorAt(paint, kCorners[i]), texture);
    corner.box = Vec4(offset, half) * _pixelsPerUnit;
    corner.radii = radii * _pixelsPerUnit;
    corner.edge.x = 1 / fade;
    corner.edge.y = edge.stroke * _pixelsPerUnit;
  }
  AddQuad(corners, texture);
}

void DrawList::Arc(Vec2 centre, float outerRadius, float width, float turns, Color color) {
  if (turns <= 0 || width <= 0 || _pixelsPerUnit <= 0) return;
  const float sweep = std::min(turns, 1.0f) * glm::two_pi<float>();
  const auto along = [](float angle) { return Vec2(std::sin(angle), std::cos(angle)); };
  // Draws a fan of wedges, clockwise from `start`, that show a disc or ring of the given radius.
  const auto fan = [&](Vec2 hub, float radius, float stroke, float start, float angle) {
    constexpr int kQuads = 4;
    constexpr float kOvershoot = 1.1f;  // The wedges' straight rims must clear the circle.
    const float reach = (radius + kSharpFade / _pixelsPerUnit) * kOvershoot;
    for (int quad = 0; quad < kQuads; ++quad) {
      Vertex corners[4];
      for (int i = 0; i < 4; ++i) {
        // Each quad is two wedges: the hub and three rim points, the last shared with the next
        // quad. In a full turn a wedge spans 45 degrees, so its rim comes as near as cos 22.5° =
        // 0.92 of its reach, which the overshoot lifts to 1.02.
        const Vec2 offset = i == 0 ? Vec2(0) : along(start + angle * (2 * quad + i - 1) / (2 * kQuads)) * reach;
        corners[i] = PlainVertex(hub + offset, {}, color, false);
        corners[i].box = Vec4(offset, radius, radius) * _pixelsPerUnit;
        corners[i].radii = Vec4(radius * _pixelsPerUnit);
        corners[i].edge = {1 / kSharpFade, stroke * _pixelsPerUnit, 0, 0};
      }
      AddQuad(corners, nullptr);
    }
  };
  fan(centre, outerRadius, width, 0, sweep);
  // A full ring has no ends, and a band as wide as the radius is a pie slice without a hole.
  // Otherwise half a disc goes behind the start and another ahead of the end, each turned away
  // from the band so that it doesn't cover it.
  if (turns >= 1 || width >= outerRadius) return;
  const float middle = outerRadius - width / 2, halfTurn = glm::pi<float>();
  fan(centre + along(0) * middle, width / 2, kFar, halfTurn, halfTurn);
  fan(centre + along(sweep) * middle, width / 2, kFar, sweep, halfTurn);
}

void DrawList::Triangles(std::span<const Point> points, std::span<const uint16_t> indices, const Texture* texture) {
  Extend(texture, indices.size());
  const size_t first = _vertices.size();
  // The caller's indices count from its own first point: with 100 vertices already stored, index 2
  // becomes 102.
  for (uint16_t index : indices) _indices.push_back(static_cast<uint32_t>(first) + index);
  for (const Point& point : points) {
    Fade(_vertices.emplace_back(PlainVertex(point.position, point.uv, point.color, texture)));
    if (texture) NoteReach(_vertices.back());
  }
  // Runs after the loop above because it needs the stored screen positions. An incomplete last
  // triple is left out.
  for (size_t i = 0; texture && texture->mipmaps && i + 2 < indices.size(); i += 3) {
    NoteDetail(_vertices[first + indices[i]], _vertices[first + indices[i + 1]], _vertices[first + indices[i + 2]],
               texture);
  }
}

void DrawList::NoteDetail(const Vertex& corner, const Vertex& along, const Vertex& across, const Texture* texture) {
  if (!texture || !texture->mipmaps) return;
  // How far the texture moves, in its pixels, for one screen pixel to the right and one up: the sampler picks its
  // level by the longer of the two.
  const glm::mat2 onScreen(along.position - corner.position, across.position - corner.position);
  const glm::mat2 inTexture((along.uv - corner.uv) * texture->Size(), (across.uv - corner.uv) * texture->Size());
  // A triangle with almost no area has no usable inverse.
  if (std::abs(glm::determinant(onScreen)) < 1e-6f) return;
  // From screen pixels back to the triangle's sides, then on to the texture. A 256 by 256 texture
  // on 64 by 128 pixels gives lengths of 4 and 2, so 4 counts.
  const glm::mat2 texelsPerPixel = inTexture * glm::inverse(onScreen);
  const float most = std::max(glm::length(texelsPerPixel[0]), glm::length(texelsPerPixel[1]));
  _batches.back().texelsPerPixel = std::min(_batches.back().texelsPerPixel, most);
  _batches.back().coarsestTexelsPerPixel = std::max(_batches.back().coarsestTexelsPerPixel, most);
}

void DrawList::NoteReach(const Vertex& corner) {
  Batch& batch = _batches.back();
  batch.uvLow = glm::min(batch.uvLow, corner.uv);
  batch.uvHigh = glm::max(batch.uvHigh, corner.uv);
}

void DrawList::Fade(Vertex& vertex) const {
  // The colour is already multiplied by alpha, so scaling all four parts fades additive shapes as
  // well.
  if (_fade.Fades()) vertex.color *= _fade.At(vertex.position);
}

DrawList::Vertex DrawList::PlainVertex(Vec2 position, Vec2 uv, Color color, bool textured) const {
  color = color * _tint;
  // All corners get the same offset of 0 in a box of half size 1, so no pixel comes near an edge
  // and the shape stays hard-edged. Layer and Arc overwrite these values.
  return {.position = _toScreen * Vec3(position, 1),
          .uv = uv,
          .color = {Vec3(color.r, color.g, color.b) * color.a, _additive ? 0 : color.a},
          .box = {0, 0, 1, 1},
          .radii = Vec4(0),
          .edge = {1, kFar, textured, 0}};
}

void DrawList::AddQuad(const Vertex (&corners)[4], const Texture* texture) {
  Vec2 min = corners[0].position, max = min;
  for (const Vertex& corner : corners) {
    min = glm::min(min, corner.position);
    max = glm::max(max, corner.position);
  }
  const Rect& clip = _clips.back();
  // Tested before Extend, so that a hidden quad neither starts a batch nor raises the detail its
  // texture seems to need.
  if (_tint.a <= 0 || max.x <= clip.min.x || max.y <= clip.min.y || min.x >= clip.Max().x || min.y >= clip.Max().y) {
    return;
  }
  Extend(texture, 6);
  NoteDetail(corners[0], corners[1], corners[2], texture);
  NoteDetail(corners[0], corners[2], corners[3], texture);
  // The indices go in before the vertices, while the size is still the number of the first corner:
  // after 8 vertices they are 8, 9, 10, 8, 10, 11.
  for (uint32_t index : {0, 1, 2, 0, 2, 3}) _indices.push_back(static_cast<uint32_t>(_vertices.size()) + index);
  for (const Vertex& corner : corners) {
    Fade(_vertices.emplace_back(corner));
    if (texture) NoteReach(corner);
  }
}

void DrawList::Extend(const Texture* texture, size_t indexCount) {
  // Untextured shapes ignore the texture, so they fit into any batch.
  const bool fits = !_batches.empty() && _batches.back().clip == _clips.back() &&
                    (!texture || !_batches.back().texture || _batches.back().texture == texture);
  // Only the last batch may grow, which keeps the painting order. A plain box, a letter from one
  // texture and another plain box share a batch; a second texture or a changed clip starts a new
  // one.
  if (!fits) _batches.push_back({texture, _clips.back(), static_cast<uint32_t>(_indices.size()), 0});
  if (texture) _batches.back().texture = texture;
  _batches.back().indexCount += static_cast<uint32_t>(indexCount);
}

}  // namespace engine
