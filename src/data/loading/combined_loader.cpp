#include "data/loading/combined_loader.h"

#include "data/loading/fetch.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"

namespace marvolune {
namespace {

Routine LoadAssetTask(LoadTaskPtr task, std::function<Action()> attempt, Action failure, int reTryTimes) {
  co_await NextFrame();
  Action deliver = attempt();
  for (; !deliver && reTryTimes > 0; --reTryTimes) {
    Log("Load failed");
    co_await NextFrame();
    deliver = attempt();
  }
  task->progress = 1;
  task->End(deliver != nullptr, deliver, failure);
}

Routine LoadJsonTask(LoadTaskPtr task, CombinedLoader::CachedJson file, TextAction success, Action failure) {
  auto& preferences = GetService<platform::Preferences>();
  if (const auto stored = file.isUpdate ? std::nullopt : platform::ReadFile(file.localPath)) {
    Log("qwv levelConf local : {} ,remote {}", preferences.GetInt(file.saveKey), file.version);
    co_return task->End(true, std::bind_front(success, *stored), {});
  }

  Log("qwv  remote json {}", file.url);
  Download download;
  const auto arrived = [&] { return download.request->Succeeded() && !download.request->body.empty(); };
  co_await download.Run(file.url);
  for (; !arrived() && file.reTryTimes > 0; --file.reTryTimes) {
    LogError("Load failed Retry {}", file.url);
    co_await download.Run(file.url);
  }

  if (!arrived()) LogError("result error {}", file.url);
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(file.localPath).parent_path(), ignored);
  const bool kept = arrived() && platform::WriteFile(file.localPath, download.request->body);
  preferences.SetInt(file.saveKey, kept ? file.version : 0);
  task->End(arrived(), std::bind_front(success, download.request->body), failure);
}

}  // namespace

CombinedLoader& CombinedLoader::InjectAttempts(std::function<Action()> attempt, Action failure, int reTryTimes) {
  Add(LoadAssetTask, std::move(attempt), std::move(failure), reTryTimes);
  return *this;
}

CombinedLoader& CombinedLoader::InjectLoadJson(CachedJson file, TextAction success, Action failure) {
  Add(LoadJsonTask, std::move(file), std::move(success), std::move(failure));
  return *this;
}

}  // namespace marvolune
