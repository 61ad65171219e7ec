#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/scene/object.h"

namespace engine {

// Owns the top-level objects, runs the components' steps and carries out destruction.
class World : public System {
 public:
  World();
  ~World() override;

  const std::vector<std::unique_ptr<Object>>& Roots() const { return _roots; }
  // Every `T` on every object, active or not, in the order of the tree.
  template <class T>
  std::vector<T*> All() const {
    std::vector<T*> all;
    for (const auto& root : _roots) root->ForEachBelow<T>([&](T& found) { all.push_back(&found); });
    return all;
  }

  // Destroys every top-level object that is not kept across scenes.
  void UnloadScene() { DestroyRoots(false); }

  void Step(Phase phase) override;
  void Shutdown() override;

 private:
  friend class Component;
  friend class Object;

  void QueueStart(Component& component) { _starting.emplace_back(component); }
  void DestroyLater(Tracked& objectOrComponent) { _doomed.emplace_back(objectOrComponent); }
  void RunStarts();
  void RunStep(Component::StepKind kind, void (Component::*step)());
  void RunDestruction();
  void DestroyRoots(bool keptOnesToo);

  std::vector<std::unique_ptr<Object>> _roots;
  std::vector<Ref<Component>> _starting;
  std::array<std::vector<Ref<Component>>, Component::kStepKinds> _stepping;
  std::vector<Ref<Tracked>> _doomed;
  // Destroyed, but freed only at the end of the frame: one of its methods may still be running.
  std::vector<std::unique_ptr<Tracked>> _graveyard;
};

}  // namespace engine
