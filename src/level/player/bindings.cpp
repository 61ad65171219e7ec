/*
 * Pairs the runner's view with its mediator in a context and registers the runner's avatar as a
 * template.
 */
#include "level/player/bindings.h"

#include "engine/scene/resources.h"
#include "level/player/player_mediator.h"
#include "level/player/runner_avatar.h"

namespace marvolune {

void BindPlayer(Context& context) { context.BindMediator<PlayerView, PlayerMediator>(); }

void AddPlayerTemplates() { Resources::AddTemplate(kRunnerAvatarPath, RunnerAvatar); }

}  // namespace marvolune
