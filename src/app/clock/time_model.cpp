/*
 * Asks the world-time service in a routine on the caller's host, polls the request once a frame,
 * and passes the outcome to the time model, which tells the callback whether the game's clock can
 * be trusted.
 */
#include "app/clock/time_model.h"

#include "app/clock/time_tool.h"
#include "data/config/flavor.h"
#include "engine/core/engine.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "platform/net/web.h"

namespace marvolune {

void TimeModel::ParseWorldUtcTime(bool error, std::string_view json, const TrustCallback& callback) {
  if (error) return callback(false);
  const auto worldTime = DateTime::Parse(Json::TryParse(json).value_or(Json())["datetime"].AsString());
  if (!worldTime) LogError("The world-time answer holds no readable time");
  // The difference counts in both directions: 899 s ahead or behind is trusted, 900 s is not. An
  // unreadable time is never trusted.
  callback(worldTime && std::abs((*worldTime - TimeTool::CurTime()).TotalSeconds()) < TimeCorrectionThreshold);
}

void APIService::RequestWorldTime(Owner& host, TrustCallback callback) {
  const std::string& server = FlavorConfig::Instance().CurFlavor().worldTimeServer;
  StartRoutineOn(host, DoRequestWorldTime(server + "/api/ip", std::move(callback)));
}

// Takes its arguments by value, since they must live in the coroutine across frames, after the
// caller's own have gone.
Routine APIService::DoRequestWorldTime(std::string uri, TrustCallback callback) {
  const auto request = GetService<platform::Web>().Send({.url = uri});
  while (!request->IsDone()) co_await NextFrame();
  timeModel->ParseWorldUtcTime(!request->Succeeded(), request->Succeeded() ? request->body : request->error, callback);
}

}  // namespace marvolune
