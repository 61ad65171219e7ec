/*
 * Keeps a maker for each type and path, runs it on the first load and shares the result from then
 * on. Deferred loads wait in a queue that the loading phase empties.
 */
#include "engine/scene/resources.h"

#include <map>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace engine {
namespace {

struct Library : System {
  struct Entry {
    std::function<std::shared_ptr<void>()> make;
    std::shared_ptr<void> made;
  };

  Library() : System({Phase::Loading}) {}

  void Step(Phase) override {
    // The queue is emptied first, so a load that asks for another neither disturbs this loop nor
    // runs it in the same step.
    for (const Action& load : std::exchange(pendingLoads, {})) Contain(load);
  }

  // `std::less<>` lets `Make` look up a `string_view` without building a string.
  std::map<TypeId, std::map<std::string, Entry, std::less<>>> entries;
  std::vector<TypeId> typesInOrder;
  std::vector<Action> pendingLoads;
};

const bool kInspected = TypeRegistry::AddEngineTypes(
    [](TypeRegistry& types) { types.Add<Node>("engine.Node").Method("Name", &Node::Name); });

}  // namespace

void Resources::AddTemplate(std::string_view path, std::function<Node()> make) {
  Add<Node>(path, [make = std::move(make)] { return std::make_shared<Node>(make()); });
}

std::shared_ptr<Node> Resources::Template(std::string_view path) {
  auto node = Load<Node>(path);
  if (!node) throw std::invalid_argument(fmt::format("There is no template \"{}\"", path));
  return node;
}

Ref<Object> Resources::Instantiate(std::string_view path, Ref<Object> parent) {
  return Template(path)->Instantiate(parent);
}

void Resources::AddMaker(TypeId type, std::string_view path, std::function<std::shared_ptr<void>()> make) {
  Library& library = Engine::Get<Library>();
  if (std::ranges::count(library.typesInOrder, type) == 0) library.typesInOrder.push_back(type);
  // Adding a path again replaces its maker and drops the kept asset: the next load makes a new
  // one, while earlier holders keep theirs.
  library.entries[type][std::string(path)] = {std::move(make), nullptr};
}

AnyAsset Resources::LoadAny(std::string_view path) {
  for (const TypeId type : Engine::Get<Library>().typesInOrder) {
    if (auto made = Make(type, path)) return {type, std::move(made)};
  }
  for (const InspectedType* type : TypeRegistry::Get().Types()) {
    if (auto loaded = type->Load(path)) return {type->Type(), std::move(loaded)};
  }
  return {};
}

std::shared_ptr<void> Resources::Make(TypeId type, std::string_view path) {
  // An unknown type gains an empty map here, but stays out of `typesInOrder`.
  auto& entries = Engine::Get<Library>().entries[type];
  const auto found = entries.find(path);
  if (found == entries.end()) return nullptr;
  Library::Entry& entry = found->second;
  // A maker that returns null or throws leaves the entry empty, so the next load runs it again.
  // Loads inside a maker are fine for `entry`, as map insertions don't move existing elements.
  if (!entry.made) entry.made = entry.make();
  return entry.made;
}

void Resources::NextFrame(Action load) { Engine::Get<Library>().pendingLoads.push_back(std::move(load)); }

}  // namespace engine
