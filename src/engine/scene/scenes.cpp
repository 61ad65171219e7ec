#include "engine/scene/scenes.h"

#include <stdexcept>

// After a standard header, which tells whether the C library is glibc.
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/scene/world.h"

namespace engine {
namespace {

// The scene just left freed most of what it held, but the allocator keeps those pages, in holes between what lives
// on, and the next scene's differently sized blocks rarely fit them. Giving them back keeps the footprint from
// creeping up over the first few switches.
void ReturnFreeMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace

Scenes::Scenes() : System({Phase::Loading}) {}

void Scenes::Add(std::string name, Maker make) { Engine::Get<Scenes>()._makers[std::move(name)] = std::move(make); }

bool Scenes::Has(const std::string& name) { return Engine::Get<Scenes>()._makers.contains(name); }

const std::string& Scenes::ActiveName() { return Engine::Get<Scenes>()._activeName; }

void Scenes::LoadNow(const std::string& name) {
  Scenes& scenes = Engine::Get<Scenes>();
  const std::vector<Node> nodes = scenes.MakerOf(name)();
  Engine::Get<World>().UnloadScene();
  scenes._activeName = name;
  Node::InstantiateTogether(nodes);
  ReturnFreeMemory();
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(const std::string& name) {
  Scenes& scenes = Engine::Get<Scenes>();
  scenes.MakerOf(name);
  return scenes._loads.emplace_back(std::make_shared<SceneLoad>(name));
}

bool Scenes::LoadMovesNextFrame() {
  const Scenes& scenes = Engine::Get<Scenes>();
  if (scenes._loads.empty()) return false;
  const SceneLoad& load = *scenes._loads.front();
  return load.progress < SceneLoad::kHeld || load.allowActivation;
}

void Scenes::Step(Phase) {
  if (_loads.empty()) return;
  const std::shared_ptr<SceneLoad> load = _loads.front();
  if (std::exchange(load->progress, SceneLoad::kHeld) < SceneLoad::kHeld) return;
  if (!load->allowActivation) {
    // Held by nobody but the queue and this function, it can never be allowed, and would block all later loads.
    if (load.use_count() == 2) _loads.pop_front();
    return;
  }
  _loads.pop_front();
  load->progress = 1;
  load->done = true;
  LoadNow(load->name);
}

const Scenes::Maker& Scenes::MakerOf(const std::string& name) const {
  const auto found = _makers.find(name);
  if (found == _makers.end()) throw std::invalid_argument("There is no scene \"" + name + "\"");
  return found->second;
}

}  // namespace engine
