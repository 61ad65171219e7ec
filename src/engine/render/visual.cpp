/*
 * Keeps the list of running visuals without searching it: each remembers its index, and when one
 * leaves, the last entry fills its place.
 */
#include "engine/render/visual.h"

#include "engine/core/engine.h"

namespace engine {

void Visual::OnEnable() {
  std::vector<Visual*>& visuals = Engine::Get<RenderScene>().visuals;
  _place = visuals.size();
  visuals.push_back(this);
}

void Visual::OnDisable() {
  std::vector<Visual*>& visuals = Engine::Get<RenderScene>().visuals;
  if (_place >= visuals.size() || visuals[_place] != this) return;
  visuals[_place] = visuals.back();
  visuals[_place]->_place = _place;
  visuals.pop_back();
}

}  // namespace engine
