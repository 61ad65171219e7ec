#include "engine/render/render_queue.h"

#include <numeric>
#include <tuple>

namespace engine {

void RenderQueue::Reset(const Viewpoint& viewpoint) {
  _cameraToWorld = glm::inverse(viewpoint.worldToView);
  const Mat4 rows = glm::transpose(viewpoint.projection * viewpoint.worldToView);
  for (int i = 0; i < 6; ++i) {
    const Vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
    _planes[i] = plane / glm::length(Vec3(plane));
  }
  _items.clear();
  _instances.clear();
  _quadVertices.clear();
}

bool RenderQueue::Sees(Vec3 centre, float radius) const {
  return std::all_of(_planes.begin(), _planes.end(),
                     [&](const Vec4& plane) { return glm::dot(Vec3(plane), centre) + plane.w >= -radius; });
}

float RenderQueue::DepthOf(Vec3 point) const {
  return glm::dot(point - Vec3(_cameraToWorld[3]), Vec3(_cameraToWorld[2]));
}

void RenderQueue::Add(const Mesh& mesh, const Material& material, const Mat4& toWorld, Color tint) {
  if (mesh.DrawnCorners() == 0 || (tint.a <= 0 && material.blend != Blend::Opaque)) return;
  const Vec3 centre = toWorld * Vec4(mesh.bounds.Centre(), 1);
  const glm::mat3 axes(toWorld);
  for (const Vec4& plane : _planes) {
    const float reach = glm::dot(glm::abs(Vec3(plane) * axes), mesh.bounds.Size() * 0.5f);
    // Written so that a matrix gone to NaN is left out too; it would upset the sorting.
    if (!(glm::dot(Vec3(plane), centre) + plane.w >= -reach)) return;
  }
  const auto index = static_cast<uint32_t>(_instances.size());
  _items.push_back({{&material, &mesh, glm::determinant(axes) < 0, index, 1}, DepthOf(centre)});
  _instances.push_back({glm::transpose(glm::mat4x3(toWorld)), tint});
}

void RenderQueue::AddQuad(const Material& material, const MeshVertex (&corners)[4]) {
  const float depth = DepthOf(corners[0].position);
  if (std::isnan(depth)) return;
  // Until they are sorted, `first` and `count` are in quads.
  const bool continues = !_items.empty() && !_items.back().call.mesh && _items.back().call.material == &material;
  if (!continues)
    _items.push_back({{&material, nullptr, false, static_cast<uint32_t>(_quadVertices.size() / 4), 0}, depth});
  ++_items.back().call.count;
  _quadVertices.insert(_quadVertices.end(), std::begin(corners), std::end(corners));
}

bool RenderQueue::DrawsBefore(const Item& a, const Item& b) {
  const auto key = [](const Item& item) {
    const Material* material = item.call.material;
    // Only see-through things depend on their order; the rest keep together what can share a call.
    const float nearness = material->blend == Blend::Transparent ? -item.depth : 0;
    return std::tuple(material->blend != Blend::Opaque, material->order, material->blend, nearness, material,
                      item.call.mesh, item.call.mirrored, item.depth, item.call.first);
  };
  return key(a) < key(b);
}

void RenderQueue::Sort() {
  std::sort(_items.begin(), _items.end(), DrawsBefore);
  _calls.clear();
  _callNearness.clear();
  _quadIndices.clear();
  _sortedInstances.assign(1, {glm::mat3x4(1), kWhite});
  for (const Item& item : _items) {
    const Call& from = item.call;
    const auto end = [&] { return static_cast<uint32_t>(from.mesh ? _sortedInstances.size() : _quadIndices.size()); };
    if (_calls.empty() || _calls.back().material != from.material || _calls.back().mesh != from.mesh ||
        _calls.back().mirrored != from.mirrored) {
      _calls.push_back({from.material, from.mesh, from.mirrored, end(), 0});
    }
    if (from.mesh) {
      _sortedInstances.push_back(_instances[from.first]);
    } else {
      for (uint32_t quad = from.first; quad < from.first + from.count; ++quad) {
        for (uint32_t corner : {0, 1, 2, 0, 2, 3}) _quadIndices.push_back(4 * quad + corner);
      }
    }
    _calls.back().count = end() - _calls.back().first;
    _callNearness.resize(_calls.size(), item.depth);
  }
  // The solid calls go from the nearest to the farthest, within their order, so that what lies behind is hidden
  // before it is shaded. Their parts are sorted by depth already, so a call's first part is its nearest.
  const auto solid =
      std::ranges::find_if(_calls, [](const Call& call) { return call.material->blend != Blend::Opaque; });
  _order.resize(solid - _calls.begin());
  std::iota(_order.begin(), _order.end(), 0);
  std::ranges::sort(_order, {},
                    [&](size_t call) { return std::tuple(_calls[call].material->order, _callNearness[call], call); });
  _sortedCalls.clear();
  for (size_t call : _order) _sortedCalls.push_back(_calls[call]);
  std::copy(_sortedCalls.begin(), _sortedCalls.end(), _calls.begin());
}

}  // namespace engine
