/*
 * Opens the source of the scripts and takes it down again with the play; `_openings` tells an
 * `Initialise` that waited whether a later one or a `Teardown` overtook it.
 */
#include "engine/script/script_runtime.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/script/built_in_commands.h"

namespace engine {

ScriptRuntime::ScriptRuntime() { AddBuiltInCommands(commands); }

ScriptRuntime& ScriptRuntime::Get() { return Engine::Get<ScriptRuntime>(); }

Routine ScriptRuntime::Initialise(std::shared_ptr<ScriptSource> source) {
  if (Initialised()) Teardown();
  // A reset still waiting for a command would otherwise come later and clear what was set since.
  if (player._resetPending) player.Reset();
  const uint64_t opening = ++_openings;
  const auto reply = std::make_shared<SourceReply>();
  Routine opened = source->Open(reply);
  co_await opened;
  if (opening != _openings) co_return;
  if (!reply->ok) {
    LogError("The scripts can't be read: {}", reply->error);
    co_return;
  }
  _source = std::move(source);
  _names = std::move(reply->names);
}

void ScriptRuntime::Teardown() {
  ++_openings;
  _source = nullptr;
  _names.clear();
  player.Teardown();
}

}  // namespace engine
