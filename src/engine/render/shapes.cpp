/*
 * Computes the vertices and triangles of shapes, and outlines to extrude. Sphere, Capsule and Limb
 * get a profile from RoundEnded, Cylinder passes its radius twice to Cone, and Lathe spins what
 * they give it. Torus lays a closed path for Tube, Floor turns a Quad, and BoxFrame gathers the
 * sides of thin Boxes. Vertices are pushed row by row, and Sheet must then be given the same count
 * of rows and columns; the flat face of Extrude is cut into triangles by FillOutline instead.
 * Nothing is kept between calls.
 */
#include "engine/render/shapes.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <numeric>

namespace engine::shapes {
namespace {

// Neighbouring faces that bend by less than about 47 degrees are shaded as one curve.
constexpr float kSmoothCosine = 0.68f;

// Anticlockwise from +x. Whole turns give exactly the start, so that seams close.
Vec2 OnCircle(float turns) {
  // The fraction of -0.25 is 0.75, straight down, so negative turns work too; that of 1 is 0.
  const float angle = glm::fract(turns) * glm::two_pi<float>();
  return {std::cos(angle), std::sin(angle)};
}

// Above zero if b points anticlockwise from a: (1, 0) and (0, 1) give 1.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// To the right of the way from `from` to `to`: outwards, for an anticlockwise outline.
Vec2 Outward(Vec2 from, Vec2 to) { return glm::normalize(Vec2(to.y - from.y, from.x - to.x)); }

// Both faces at a gentle bend get the same average, so no edge shows. Normals 30 degrees apart
// have a cosine of 0.87 and blend; at 90 degrees it is 0 and the face keeps its own.
Vec2 SmoothedWith(Vec2 normal, Vec2 neighbour) {
  return glm::dot(normal, neighbour) > kSmoothCosine ? glm::normalize(normal + neighbour) : normal;
}

// Outward divides by the distance between two points, so a repeated neighbour would make its
// normal NaN.
void DropRepeats(std::vector<Vec2>& points) { points.erase(std::unique(points.begin(), points.end()), points.end()); }

// Two half spheres on the y axis, joined by a wall.
MeshBuilder RoundEnded(float bottomY, float topY, float bottomRadius, float topRadius, int sides) {
  // A quarter circle gets a quarter of the sides, so facets are as tall as they are wide: 20 sides
  // make 5 steps of 18 degrees.
  const int steps = std::max(sides / 4, 2);
  std::vector<Vec2> profile;
  // Runs from straight down to the equator, the next loop from the equator to the top. For a
  // sphere both give the same equator point, which Lathe drops.
  for (int i = 0; i <= steps; ++i)
    profile.push_back(Vec2(0, bottomY) + OnCircle(0.25f * i / steps - 0.25f) * bottomRadius);
  for (int i = 0; i <= steps; ++i) profile.push_back(Vec2(0, topY) + OnCircle(0.25f * i / steps) * topRadius);
  // The cosine at the poles is not quite 0 in floats, but Lathe tests for exactly 0 to find the
  // axis.
  profile.front().x = profile.back().x = 0;
  return Lathe(profile, sides);
}

// Cuts ears off an anticlockwise outline, whose points are the builder's last vertices, until none is left.
void FillOutline(MeshBuilder& builder, const std::vector<Vec2>& outline) {
  const auto first = static_cast<uint32_t>(builder.vertices.size() - outline.size());
  std::vector<uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  // Counts the corners refused since the last cut. After a whole round of them no ear is left, so
  // an outline that crosses itself ends the loop instead of hanging it. An outline of n points
  // otherwise yields n - 2 triangles.
  for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at = (at + 1) % left.size()) {
    const uint32_t a = left[(at + left.size() - 1) % left.size()], b = left[at], c = left[(at + 1) % left.size()];
    // Points on the line count as left, so a corner on a straight edge can be cut as a flat
    // triangle.
    const auto leftOf = [&](uint32_t from, uint32_t to, uint32_t point) {
      return Cross(outline[to] - outline[from], outline[point] - outline[from]) >= 0;
    };
    // A point inside the ear, or on its rim, means that the cut would run across the outline.
    const auto inside = [&](uint32_t p) {
      return p != a && p != b && p != c && leftOf(a, b, p) && leftOf(b, c, p) && leftOf(c, a, p);
    };
    if (!leftOf(a, b, c) || std::any_of(left.begin(), left.end(), inside)) {
      ++misses;
      continue;
    }
    builder.Triangle(first + a, first + b, first + c);
    left.erase(left.begin() + at);
    misses = 0;
  }
}

}  // namespace

MeshBuilder Quad(Vec2 size) {
  MeshBuilder builder;
  // Bottom row first, left to right: for a size of 2 by 2, (1, 0) becomes (1, -1).
  for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    builder.vertices.push_back({Vec3((uv - 0.5f) * size, 0), -kForward, uv});
  }
  builder.Sheet(2, 2);
  return builder;
}

// The columns say where x, y and z go. They make a pure rotation, so the triangles keep their
// winding.
MeshBuilder Floor(Vec2 size) { return Quad(size).Transform(glm::mat3(kRight, kForward, -kUp)); }

MeshBuilder Box(Vec3 size, float bevel, int steps) {
  // A wider bevel than half the thinnest side would turn the core inside out: a box of 2 by 1 by 4
  // gets at most 0.5.
  bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
  if (bevel <= 0) steps = 0;
  // Positions are a point of the core plus the normal times the bevel: a side of 2 with a bevel of
  // 0.25 reaches 0.75 + 0.25 = 1.
  const Vec3 core = size / 2.0f - bevel;
  // Each face reaches halfway round its edges. A stop is a side of the core and how far the normal leans that way.
  std::vector<Vec2> stops;
  // The tangent spaces the normals evenly in angle. At the last step it is 1, which is 45 degrees,
  // where the neighbouring face takes over. Step 0 returns before it could divide by no steps.
  const auto lean = [&](int step) { return step == 0 ? 0 : std::tan(glm::quarter_pi<float>() * step / steps); };
  for (int step = steps; step >= 0; --step) stops.push_back({-1, lean(step)});
  for (int step = 0; step <= steps; ++step) stops.push_back({1, lean(step)});

  MeshBuilder builder;
  const std::pair<Vec3, Vec3> faces[] = {{-kForward, kUp}, {kForward, kUp}, {kRight, kUp},
                                         {-kRight, kUp},   {kUp, kForward}, {-kUp, kForward}};
  for (const auto& [out, up] : faces) {
    const Vec3 right = glm::cross(out, up);
    for (Vec2 row : stops) {
      for (Vec2 column : stops) {
        const Vec3 normal = glm::normalize(out + right * column.x * column.y + up * row.x * row.y);
        const Vec3 position = (out + right * column.x + up * row.x) * core + normal * bevel;
        // The lower limit keeps a box without thickness from dividing by zero.
        const Vec3 relative = position / glm::max(size, 1e-6f);
        builder.vertices.push_back({position, normal, Vec2(glm::dot(relative, right), glm::dot(relative, up)) + 0.5f});
      }
    }
    builder.Sheet(static_cast<int>(stops.size()), static_cast<int>(stops.size()));
  }
  return builder;
}

MeshBuilder BoxFrame(Vec3 size, float thickness) {
  MeshBuilder builder;
  for (int axis = 0; axis < 3; ++axis) {
    Vec3 bar(thickness);
    // The size is measured between the middles of the bars. With a size of 2 and a thickness of
    // 0.1 a bar is 2.1 long and fills the corners at both ends.
    bar[axis] += size[axis];
    // Each end of a bar lies in the side of the bars it meets at a corner, so only its four sides are built.
    MeshBuilder sides;
    const MeshBuilder box = Box(bar);
    // Without a bevel a face has exactly four vertices, which this stride relies on.
    for (auto face = box.vertices.begin(); face != box.vertices.end(); face += 4) {
      if (std::abs(face->normal[axis]) > 0.5f) continue;
      sides.vertices.insert(sides.vertices.end(), face, face + 4);
      sides.Sheet(2, 2);
    }
    for (Vec2 side : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
      Vec3 offset(0);
      offset[(axis + 1) % 3] = side.x;
      offset[(axis + 2) % 3] = side.y;
      builder.Add(MeshBuilder(sides).Move(offset * size / 2.0f));
    }
  }
  return builder;
}

MeshBuilder Sphere(float radius, int sides) { return RoundEnded(0, 0, radius, radius, sides); }

MeshBuilder Cylinder(float radius, float height, int sides) { return Cone(radius, height, radius, sides); }

MeshBuilder Cone(float radius, float height, float topRadius, int sides) {
  // The points on the axis close both ends. With a top radius of 0 the last two are equal, and
  // Lathe drops one.
  return Lathe({{0, -height / 2}, {radius, -height / 2}, {topRadius, height / 2}, {0, height / 2}}, sides);
}

MeshBuilder Capsule(float radius, float height, int sides) {
  // A height of 2 and a radius of 0.5 put the centres at -0.5 and 0.5. A height below twice the
  // radius gives a sphere, which is then taller than asked for.
  const float reach = std::max(height / 2 - radius, 0.0f);
  return RoundEnded(-reach, reach, radius, radius, sides);
}

MeshBuilder Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
  const float length = glm::distance(from, to);
  // Built upright from the origin, then turned and moved. Between equal points there is no
  // direction to divide out, so it stays upright.
  const Quat along = length > 0 ? Quat(kUp, (to - from) / length) : kNoRotation;
  return RoundEnded(0, length, fromRadius, toRadius, sides).Transform(glm::mat4_cast(along)).Move(from);
}

MeshBuilder Torus(float radius, float tubeRadius, int sides, int tubeSides) {
  std::vector<Vec3> path;
  // The last point repeats the first exactly, by which Tube knows a loop.
  for (int i = 0; i <= sides; ++i) {
    const Vec2 point = OnCircle(static_cast<float>(i) / sides) * radius;
    path.push_back({point.x, 0, point.y});
  }
  return Tube(path, tubeRadius, tubeSides);
}

MeshBuilder Lathe(const std::vector<Vec2>& profile, int sides) {
  std::vector<Vec2> points = profile;
  DropRepeats(points);
  MeshBuilder builder;
  if (points.size() < 2) return builder;
  const size_t last = points.size() - 1;
  int rows = 0;
  const auto addRing = [&](size_t index, Vec2 normal) {
    // The last vertex lies on the first but has u = 1 instead of 0, so that the texture doesn't
    // run backwards across the seam.
    for (int side = 0; side <= sides; ++side) {
      const Vec2 uv(static_cast<float>(side) / sides, static_cast<float>(index) / last);
      const Vec2 around = OnCircle(uv.x);
      const auto spun = [&](Vec2 flat) { return Vec3(flat.x * around.x, flat.y, flat.x * around.y); };
      builder.vertices.push_back({spun(points[index]), spun(normal), uv});
    }
    ++rows;
  };
  for (size_t i = 0; i <= last; ++i) {
    // The first point has no segment below it and takes the one above; the last does the reverse.
    Vec2 below = Outward(points[std::max<size_t>(i, 1) - 1], points[std::max<size_t>(i, 1)]);
    Vec2 above = i < last ? Outward(points[i], points[i + 1]) : below;
    // On the axis, the profile meets its own mirror image.
    if (points[i].x == 0 && (i == 0 || i == last)) below = above = SmoothedWith(above, {-above.x, above.y});
    // A sharp bend gets two rings in one place, one for each normal. A cylinder's 4 points thus
    // make 6 rings, as both rims are doubled.
    addRing(i, SmoothedWith(below, above));
    if (glm::dot(below, above) <= kSmoothCosine) addRing(i, above);
  }
  builder.Sheet(rows, sides + 1);
  return builder;
}

MeshBuilder Extrude(std::vector<Vec2> outline, float depth, float bevel) {
  DropRepeats(outline);
  if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
  const size_t count = outline.size();
  if (count < 3) return {};
  float area = 0;
  // Twice the area, negative if the outline runs clockwise. Outward and FillOutline need it
  // anticlockwise.
  for (size_t i = 0; i < count; ++i) area += Cross(outline[i], outline[(i + 1) % count]);
  if (area < 0) std::reverse(outline.begin(), outline.end());

  const auto edgeNormal = [&](size_t edge) { return Outward(outline[edge % count], outline[(edge + 1) % count]); };
  std::vector<Vec2> face;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 before = edgeNormal(i + count - 1), after = edgeNormal(i);
    constexpr float kSharpestMitre = 0.05f;
    // Moves the corner so that both its edges go in by the bevel: at a right angle the divisor is
    // 1. The limit keeps a spike's corner from shooting off, at about 6.3 bevels.
    face.push_back(outline[i] - (before + after) * bevel / std::max(1 + glm::dot(before, after), kSharpestMitre));
  }

  // One half, from z = 0 to the back face; the other is its mirror image.
  MeshBuilder half;
  // A depth of 1 and a bevel of 0.2 give a wall up to z = 0.3 and a slope up to 0.5.
  const float back = depth / 2, shoulder = std::max(back - bevel, 0.0f);
  const auto addBand = [&](const std::vector<Vec2>& inner, float fromZ, float toZ, float inset) {
    // No wall is left under a cutting edge, and no slope without a bevel.
    if (toZ <= fromZ) return;
    for (size_t edge = 0; edge < count; ++edge) {
      for (size_t end : {0, 1}) {
        const size_t i = (edge + end) % count;
        const Vec2 outward = SmoothedWith(edgeNormal(edge), edgeNormal(end ? edge + 1 : edge + count - 1));
        const Vec3 normal = glm::normalize(Vec3(outward * (toZ - fromZ), inset));
        half.vertices.push_back({Vec3(outline[i], fromZ), normal});
        half.vertices.push_back({Vec3(inner[i], toZ), normal});
      }
      half.Sheet(2, 2);
    }
  };
  addBand(outline, 0, shoulder, 0);
  addBand(face, shoulder, back, bevel);
  for (Vec2 point : face) half.vertices.push_back({Vec3(point, back), kForward});
  // The ears are found on the outline but join the points of the face, which were pushed last and
  // in the same order.
  FillOutline(half, outline);

  const Bounds bounds = BoundsOf(half.vertices);
  for (MeshVertex& vertex : half.vertices) vertex.uv = Vec2(vertex.position - bounds.min) / Vec2(bounds.Size());
  // Neither half has a face at z = 0, where their walls meet.
  return half.Add(MeshBuilder(half).Scale({1, 1, -1}));
}

MeshBuilder Tube(const std::vector<Vec3>& path, float radius, int sides) {
  MeshBuilder builder;
  if (path.size() < 2) return builder;
  const size_t last = path.size() - 1;
  const bool loop = path.front() == path.back();
  const auto heading = [&](size_t leg) { return glm::normalize(path[leg + 1] - path[leg]); };
  // Carried along the path, so that the pipe doesn't twist.
  Vec3 side = std::abs(heading(0).y) < 0.9f ? kUp : kRight;
  // In a flat loop this stands square to its plane, so it comes round unchanged and the seam fits.
  // The tiny addition counts where the seam is straight and the cross product is zero.
  if (loop) side = glm::cross(heading(last - 1), heading(0)) + side * 1e-6f;
  for (size_t i = 0; i <= last; ++i) {
    const Vec3 in = heading(i > 0 ? i - 1 : loop ? last - 1 : 0), out = heading(i < last ? i : loop ? 0 : last - 1);
    const Vec3 along = glm::normalize(in + out);
    side = glm::normalize(side - along * glm::dot(side, along));
    for (int step = 0; step <= sides; ++step) {
      const Vec2 uv(static_cast<float>(step) / sides, static_cast<float>(i) / last);
      const Vec3 normal = side * OnCircle(uv.x).x + glm::cross(along, side) * OnCircle(uv.x).y;
      // A ring at a bend is an ellipse, or the pipe would pinch there.
      const Vec3 bend = out - in;
      const Vec3 stretch = glm::length(bend) > 1e-4f ? bend * glm::dot(normal, bend) / glm::dot(bend, bend) : Vec3(0);
      // Widens the ring along the bend by one over the cosine of half its angle: 1.41 at a right
      // angle.
      builder.vertices.push_back({path[i] + (normal + stretch * (1 / glm::dot(along, in) - 1)) * radius, normal, uv});
    }
  }
  builder.Sheet(static_cast<int>(path.size()), sides + 1);
  return builder;
}

std::vector<Vec2> Polygon(int corners, float radius) {
  std::vector<Vec2> outline;
  // Starts a quarter turn round, which is up. The first corner isn't repeated at the end.
  for (int i = 0; i < corners; ++i) outline.push_back(OnCircle(0.25f + static_cast<float>(i) / corners) * radius);
  return outline;
}

std::vector<Vec2> Star(int points, float radius, float innerRadius) {
  std::vector<Vec2> outline = Polygon(2 * points, 1);
  // Even corners are the spikes, so the first one points up.
  for (size_t i = 0; i < outline.size(); ++i) outline[i] *= i % 2 ? innerRadius : radius;
  return outline;
}

}  // namespace engine::shapes
