/*
 * Collects the parts of a template and turns them into live objects. The fluent methods only
 * record component adders and set-ups; nothing touches an object until `BuildUnfinished` has made
 * the whole tree and runs the set-ups on it. The objects stay inactive until then, and the callers
 * wake them afterwards.
 */
#include "engine/scene/node.h"

namespace engine {

// Pairs a template node with the object made from it. The node is a reference, so the template
// must outlive the build.
struct Node::Built {
  const Node& node;
  Object& object;
};

Node::Node(std::string name, std::vector<Node> children) : _name(std::move(name)) { Add(std::move(children)); }

// Out of line: templates copy nodes all the time, and would otherwise be slow to compile.
Node::Node(const Node&) = default;
Node::Node(Node&&) noexcept = default;
Node& Node::operator=(const Node&) = default;
Node& Node::operator=(Node&&) noexcept = default;
Node::~Node() = default;

Ref<Object> Node::Instantiate(Ref<Object> parent) const {
  Object& object = BuildUnfinished(parent.Get());
  object.Finish();
  return object;
}

void Node::InstantiateTogether(const std::vector<Node>& nodes) {
  std::vector<Object*> roots;
  // A root left unfinished stays inactive, so no component wakes while the later templates are
  // still being built.
  for (const Node& node : nodes) roots.push_back(&node.BuildUnfinished(nullptr));
  // Active before any wakes, so that a scene-wide search finds the later ones too.
  for (Object* root : roots) {
    root->_unfinished = false;
    root->MarkActive();
  }
  for (Object* root : roots) root->Wake();
}

Object& Node::BuildUnfinished(Object* parent) const {
  Object& root = Object::CreateUnfinished(_name, parent);
  try {
    std::vector<Built> built;
    Build(root, built);
    for (const auto& [node, object] : built) {
      for (const auto& setup : node._setups) setup(object);
    }
  } catch (...) {
    // If a component or set-up throws, the half-built tree is taken out of the scene before the
    // error goes on.
    root.DestroyNow();
    throw;
  }
  return root;
}

void Node::Build(Object& object, std::vector<Built>& built) const {
  for (const auto add : _components) add(object);
  for (const auto& child : _children) child->Build(object.CreateChild(child->_name), built);
  // A node is listed after its children, so its set-ups run after theirs. A `Layer` on the parent
  // therefore overrides one on a child.
  built.push_back({*this, object});
}

Node& Node::Named(std::string name) {
  _name = std::move(name);
  return *this;
}

Node& Node::Add(Node child) {
  // The child is stored as const and shared between copies of this node. Adding to a copy changes
  // only its own list, not the original's.
  _children.push_back(std::make_shared<const Node>(std::move(child)));
  return *this;
}

Node& Node::Add(std::vector<Node> children) {
  for (Node& child : children) Add(std::move(child));
  return *this;
}

Node& Node::AddComponent(void (*add)(Object&)) {
  _components.push_back(add);
  return *this;
}

Node& Node::Setup(std::function<void(Object&)> setup) {
  _setups.push_back(std::move(setup));
  return *this;
}

Node& Node::Inactive() {
  return Setup([](Object& object) { object.SetActive(false); });
}

Node& Node::Tag(std::string tag) {
  return Setup([tag = std::move(tag)](Object& object) { object.tag = tag; });
}

Node& Node::Layer(int layer) {
  return Setup([layer](Object& object) { object.SetLayerBelow(layer); });
}

Node& Node::At(Vec3 localPosition) {
  return Setup([localPosition](Object& object) { object.SetLocalPosition(localPosition); });
}

Node& Node::Rotated(Vec3 eulerDegrees) {
  return Setup([eulerDegrees](Object& object) { object.SetLocalRotation(Euler(eulerDegrees)); });
}

Node& Node::Scaled(Vec3 scale) {
  return Setup([scale](Object& object) { object.SetLocalScale(scale); });
}

Node& Node::Size(float width, float height) { return Width(width).Height(height); }

Node& Node::Width(float width) {
  // Reads the height when the set-up runs, not when it is recorded, so `Width` and `Height` can be
  // given in either order.
  return With<RectTransform>([width](RectTransform& rect) { rect.SetSizeDelta({width, rect.SizeDelta().y}); });
}

Node& Node::Height(float height) {
  return With<RectTransform>([height](RectTransform& rect) { rect.SetSizeDelta({rect.SizeDelta().x, height}); });
}

Node& Node::Anchor(Vec2 point, Vec2 offset) { return Anchors(point, point).Pivot(point).Offset(offset.x, offset.y); }

Node& Node::Anchors(Vec2 min, Vec2 max) {
  return With<RectTransform>([min, max](RectTransform& rect) { rect.SetAnchors(min, max); });
}

Node& Node::Pivot(Vec2 pivot) {
  return With<RectTransform>([pivot](RectTransform& rect) { rect.SetPivot(pivot); });
}

Node& Node::Offset(float x, float y) {
  return With<RectTransform>([x, y](RectTransform& rect) { rect.SetAnchoredPosition({x, y}); });
}

Node& Node::Stretch(Insets insets) {
  return With<RectTransform>([insets](RectTransform& rect) { rect.Stretch(insets); });
}

Node& Node::AlongTop(float height, Insets insets) {
  // The band is centred, so uneven insets shift it by half their difference. With 10 on the left
  // and 30 on the right, the width delta is -40 and the offset -10: in a parent 400 wide it runs
  // from 10 to 370.
  return Band(1, height, insets).Offset((insets.left - insets.right) / 2, -insets.top);
}

Node& Node::AlongBottom(float height, Insets insets) {
  return Band(0, height, insets).Offset((insets.left - insets.right) / 2, insets.bottom);
}

Node& Node::Band(float side, float height, Insets insets) {
  // Anchors at 0 and 1 make the width follow the parent's, so the size given here is what is added
  // to it, a negative amount for positive insets. `side` is 1 for the top edge and 0 for the
  // bottom.
  return Anchors({0, side}, {1, side}).Pivot({0.5f, side}).Size(-insets.left - insets.right, height);
}

}  // namespace engine
