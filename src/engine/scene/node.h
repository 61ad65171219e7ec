#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"

namespace engine {

// A template: the description of an object and of all below it.
//
//   Node("Lamp", {Node("Bulb").At({0, 2, 0}).With<Light>([](Light& light) { light.range = 4; })}).With<LampView>()
//
// Instantiating makes all objects and components, runs the set-ups (children's first, then in the order written),
// and only then wakes them. A set-up may therefore reach anything in the template, and overrides earlier ones.
class Node {
 public:
  explicit Node(std::string name, std::vector<Node> children = {});
  Node(const Node& other);
  Node(Node&& other) noexcept;
  Node& operator=(const Node& other);
  Node& operator=(Node&& other) noexcept;
  ~Node();

  Ref<Object> Instantiate(Ref<Object> parent = {}) const;
  // Top-level objects that all exist before the first of them wakes.
  static void InstantiateTogether(const std::vector<Node>& nodes);

  const std::string& Name() const { return _name; }
  Node& Named(std::string name);
  Node& Add(Node child);
  Node& Add(std::vector<Node> children);

  // Gives the object a `T` unless it has one, and sets it up.
  template <class T>
  Node& With() {
    return AddComponent([](Object& object) {
      if (!object.Get<T>()) object.AddAsleep<T>();
    });
  }
  template <class T, class Function>
  Node& With(Function setup) {
    return With<T>().Setup([setup = std::move(setup)](Object& object) { setup(*object.Get<T>()); });
  }
  Node& Setup(std::function<void(Object&)> setup);

  Node& Inactive();
  Node& Tag(std::string tag);
  // Of this object and all below it.
  Node& Layer(int layer);
  Node& At(Vec3 localPosition);
  Node& Rotated(Vec3 eulerDegrees);
  Node& Scaled(Vec3 scale);
  Node& Scaled(float scale) { return Scaled(Vec3(scale)); }

  // These give the object a rectangle, by default centred in its parent.
  Node& Size(float width, float height);
  Node& Width(float width);
  Node& Height(float height);
  // Pins the rectangle's own `point` to the same point of its parent: `Anchor(anchor::kTopRight, {-16, -16})`.
  Node& Anchor(Vec2 point, Vec2 offset = {0, 0});
  Node& Anchors(Vec2 min, Vec2 max);
  Node& Pivot(Vec2 pivot);
  Node& Offset(float x, float y);
  Node& Stretch(Insets insets = {});
  // A band as wide as the parent along its top or bottom edge. The inset of the opposite edge is not used.
  Node& AlongTop(float height, Insets insets = {});
  Node& AlongBottom(float height, Insets insets = {});

 private:
  struct Built;
  Node& AddComponent(void (*add)(Object&));
  Node& Band(float side, float height, Insets insets);
  void Build(Object& object, std::vector<Built>& built) const;
  Object& BuildUnfinished(Object* parent) const;

  std::string _name;
  std::vector<void (*)(Object&)> _components;
  std::vector<std::function<void(Object&)>> _setups;
  // Shared, so that copying a node doesn't copy the tree.
  std::vector<std::shared_ptr<const Node>> _children;
};

}  // namespace engine
