#include "engine/scene/world.h"

#include "engine/core/log.h"

namespace engine {

World::World() : System({Phase::Fixed, Phase::Update, Phase::Late, Phase::Destruction}) {}

World::~World() = default;

void World::Step(Phase phase) {
  switch (phase) {
    case Phase::Fixed: return RunStep(Component::kFixedStep, &Component::FixedUpdate);
    case Phase::Update: return RunStep(Component::kUpdateStep, &Component::Update);
    case Phase::Late: return RunStep(Component::kLateStep, &Component::LateUpdate);
    default: return RunDestruction();
  }
}

void World::Shutdown() {
  // The scene goes first, since it may still talk to the residents as it leaves.
  DestroyRoots(false);
  RunDestruction();
  while (!_roots.empty()) DestroyRoots(true);
  RunDestruction();
}

void World::RunStarts() {
  for (size_t i = 0; i < _starting.size(); ++i) {
    Component* component = _starting[i].Get();
    if (!component) continue;
    // One that was switched off in the meantime queues again when it is switched on.
    component->_startQueued = component->_running;
    if (!component->_running) continue;
    for (auto& list : _stepping) list.emplace_back(component);
    Contain([&] { component->BeforeStart(); });
    if (component->Alive()) Contain([&] { component->Start(); });
  }
  _starting.clear();
}

void World::RunStep(Component::StepKind kind, void (Component::*step)()) {
  RunStarts();
  auto& list = _stepping[kind];
  for (const Ref<Component>& entry : list) {
    Component* component = entry.Get();
    if (component && component->_running) Contain([&] { (component->*step)(); });
  }
  std::erase_if(list, [kind](const Ref<Component>& entry) { return !entry || entry->_skips[kind]; });
}

void World::RunDestruction() {
  for (size_t i = 0; i < _doomed.size(); ++i) {
    const Ref<Tracked> doomed = _doomed[i];
    if (const auto object = doomed.As<Object>()) object->DestroyNow();
    if (const auto component = doomed.As<Component>()) component->DestroyNow();
  }
  _doomed.clear();
  while (!_graveyard.empty()) std::exchange(_graveyard, {}).clear();
}

void World::DestroyRoots(bool keptOnesToo) {
  std::vector<Object*> leaving;
  for (const auto& root : _roots) {
    if (keptOnesToo || !root->_keptAcrossScenes) leaving.push_back(root.get());
  }
  // All take their leave before any is gone, so that they can still reach one another.
  for (Object* root : leaving) root->AnnounceDestruction();
  for (Object* root : leaving) root->Bury();
}

}  // namespace engine
