#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/scene/node.h"

namespace engine {

// A scene on its way in. `progress` holds at `kHeld` for as long as activation is not allowed.
struct SceneLoad {
  static constexpr float kHeld = 0.9f;

  std::string name;
  float progress = 0;
  bool allowActivation = true;
  bool done = false;
};

// The game's scenes by name. A scene is a list of top-level templates; one is active at a time.
class Scenes : public System {
 public:
  using Maker = std::function<std::vector<Node>()>;

  Scenes();

  static void Add(std::string name, Maker make);
  static bool Has(const std::string& name);
  static const std::string& ActiveName();

  // Replaces the active scene at once: for the first scene, outside any frame. Both loads throw for an unknown name.
  static void LoadNow(const std::string& name);
  // Never activates the scene in the frame of the call. Loads take effect in the order in which they were asked for.
  static std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);
  // Whether a scene has been asked for and is not yet active.
  static bool Loading() { return !Engine::Get<Scenes>()._loads.empty(); }
  // Whether the next frame moves a load on: one just asked for, which it holds, or one allowed to take effect. Not
  // while the game holds one back.
  static bool LoadMovesNextFrame();

  void Step(Phase phase) override;

 private:
  const Maker& MakerOf(const std::string& name) const;

  std::map<std::string, Maker> _makers;
  std::deque<std::shared_ptr<SceneLoad>> _loads;
  std::string _activeName;
};

}  // namespace engine
