/*
 * Splits a triangle mesh by planes into separate pieces. Split runs Cut twice for each piece and
 * plane, once per side. Cut drops the triangles outside, copies those inside and divides those
 * that straddle the plane, handing the line of each division to Cap, which builds the closing face
 * from them.
 */
#include "level/scenery/mesh_cutter.h"

namespace marvolune::mesh_cutter {
namespace {

// Blends everything a vertex carries, so texture and colours run on unbroken to the cut. The small
// offset keeps normalize from dividing by zero when two opposite normals cancel out halfway.
MeshVertex Between(const MeshVertex& a, const MeshVertex& b, float share) {
  return {.position = Mix(a.position, b.position, share),
          .normal = glm::normalize(Mix(a.normal, b.normal, share) + Vec3(1e-6f)),
          .uv = Mix(a.uv, b.uv, share),
          .color = Mix(a.color, b.color, share),
          .glow = Mix(a.glow, b.glow, share),
          .emission = Mix(a.emission, b.emission, share)};
}

// Where the edge from `from` to `to` meets the plane, as a share of the edge.
float Crossing(const Plane& plane, Vec3 from, Vec3 to) {
  // The distances have opposite signs when the edge crosses: a = 3 and b = -1 give 3 / 4 = 0.75 of
  // the way. Equal distances would divide by zero and give 0 instead.
  const float a = plane.SideOf(from), b = plane.SideOf(to);
  return a == b ? 0 : Clamp01(a / (a - b));
}

// The cut face: a fan from the first point of the first segment.
class Cap {
 public:
  explicit Cap(Vec3 facing) : _facing(facing) {}

  // The first edge yields just the centre, since a triangle of the centre and that same edge has
  // no area. A fan suits an outline whose points can all be reached straight from the centre, such
  // as a convex one.
  void AddEdge(MeshBuilder& piece, const MeshVertex& start, const MeshVertex& end) {
    const auto add = [&](const MeshVertex& vertex) {
      // The face gets vertices of its own, as its flat normal must not replace the surface's
      // normals along the rim.
      MeshVertex flat = vertex;
      flat.normal = _facing;
      piece.vertices.push_back(flat);
      return static_cast<uint32_t>(piece.vertices.size() - 1);
    };
    if (!_centre) {
      _centre = add(start);
      return;
    }
    const uint32_t centre = *_centre;
    piece.Triangle(centre, add(start), add(end));
  }

 private:
  Vec3 _facing;
  std::optional<uint32_t> _centre;
};

}  // namespace

Plane PlaneThrough(Vec3 a, Vec3 b, Vec3 c) {
  Vec3 normal = glm::cross(b - a, c - a);
  const float length = glm::length(normal);
  // Three points in a line span no plane and have a zero cross product; the normal then falls back
  // to up.
  normal = length > 0 ? normal / length : kUp;
  return {normal, -glm::dot(normal, a)};
}

std::array<Plane, 2> CrossPlanes(const Bounds& bounds, const std::array<std::array<Vec3, 3>, 2>& jitter) {
  const Vec3 min = bounds.min, max = bounds.max;
  // The third corner lies straight below the second, which keeps the plane upright before jitter:
  // a box from -1 to 1 gives the first plane a normal of about (-0.71, 0, -0.71).
  return {PlaneThrough(Vec3(min.x, max.y, max.z) + jitter[0][0], Vec3(max.x, max.y, min.z) + jitter[0][1],
                       Vec3(max.x, min.y, min.z) + jitter[0][2]),
          PlaneThrough(Vec3(max.x, max.y, max.z) + jitter[1][0], Vec3(min.x, max.y, min.z) + jitter[1][1],
                       Vec3(min.x, min.y, min.z) + jitter[1][2])};
}

MeshBuilder Cut(const MeshBuilder& piece, const Plane& plane, bool positiveSide) {
  MeshBuilder kept;
  // The face looks away from the part that is kept, so keeping the positive side turns it against
  // the plane's normal.
  Cap cap(positiveSide ? -plane.normal : plane.normal);
  // Maps an old vertex index to its new one, with -1 for not copied yet, so triangles that shared
  // a vertex still share it.
  std::vector<int32_t> copied(piece.vertices.size(), -1);
  const auto keep = [&](uint32_t index) {
    if (copied[index] < 0) {
      copied[index] = static_cast<int32_t>(kept.vertices.size());
      kept.vertices.push_back(piece.vertices[index]);
    }
    return static_cast<uint32_t>(copied[index]);
  };
  const auto add = [&](const MeshVertex& vertex) {
    kept.vertices.push_back(vertex);
    return static_cast<uint32_t>(kept.vertices.size() - 1);
  };
  for (size_t i = 0; i + 2 < piece.indices.size(); i += 3) {
    const uint32_t corner[3] = {piece.indices[i], piece.indices[i + 1], piece.indices[i + 2]};
    bool inside[3];
    int count = 0;
    for (int k = 0; k < 3; ++k) {
      // A corner exactly on the plane counts as negative, so the two calls for the two sides never
      // both claim it.
      inside[k] = (plane.SideOf(piece.vertices[corner[k]].position) > 0) == positiveSide;
      count += inside[k];
    }
    if (count == 0) continue;
    if (count == 3) {
      kept.indices.insert(kept.indices.end(), {keep(corner[0]), keep(corner[1]), keep(corner[2])});
      continue;
    }
    // The corner that is alone on its side, and the two after it in the triangle's order.
    int lone = 0;
    // With one corner inside, that one is alone; with two inside, the outer one is. For inside =
    // {1, 0, 1} the count is 2 and lone becomes 1.
    for (int k = 0; k < 3; ++k) {
      if (inside[k] == (count == 1)) lone = k;
    }
    const MeshVertex& a = piece.vertices[corner[lone]];
    const MeshVertex& b = piece.vertices[corner[(lone + 1) % 3]];
    const MeshVertex& c = piece.vertices[corner[(lone + 2) % 3]];
    const MeshVertex ab = Between(a, b, Crossing(plane, a.position, b.position));
    const MeshVertex ac = Between(a, c, Crossing(plane, a.position, c.position));
    cap.AddEdge(kept, ab, ac);
    if (count == 1) {
      kept.Triangle(keep(corner[lone]), add(ab), add(ac));
    } else {
      const uint32_t kb = keep(corner[(lone + 1) % 3]), kc = keep(corner[(lone + 2) % 3]);
      const uint32_t cab = add(ab), cac = add(ac);
      // Cutting off the lone corner leaves four corners, filled by two triangles that share the
      // diagonal from cab to kc.
      kept.Triangle(cab, kb, kc);
      kept.Triangle(cab, kc, cac);
    }
  }
  return kept;
}

std::vector<MeshBuilder> Split(const Mesh& mesh, const std::array<Plane, 2>& planes) {
  MeshBuilder whole;
  whole.vertices = mesh.vertices;
  whole.indices = mesh.indices;
  std::vector<MeshBuilder> pieces{whole};
  for (const Plane& plane : planes) {
    std::vector<MeshBuilder> next;
    for (const MeshBuilder& piece : pieces) {
      // A plane that misses a piece still adds an entry for the empty side, so the result has four
      // entries and some may hold no triangles.
      next.push_back(Cut(piece, plane, true));
      next.push_back(Cut(piece, plane, false));
    }
    pieces = std::move(next);
  }
  return pieces;
}

}  // namespace marvolune::mesh_cutter
