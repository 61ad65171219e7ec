/*
 * Keeps one clock per engine, from which the game's local time is derived. The first reading
 * stores the device's time and the steady clock's, and later readings add the steady time gone by
 * since, less the offset from the network. AskNetwork starts when the component awakes, sets that
 * offset on success, and releases the waiting callbacks either way.
 */
#include "app/clock/real_time.h"

#include "app/util/player_prefs.h"
#include "data/config/flavor.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "platform/net/network_time.h"

namespace marvolune {
namespace {

DateTime DeviceUtc() { return Engine::Current().host.UtcNow(); }

// Made, and so started, by its first reading.
struct Clock {
  // If the clock started at 10:00:00 with Real at 5 s, Real is now 65 s and the device is 20 s
  // ahead, this gives 60 - 20 = 40 s, so the game reads 10:00:40.
  TimeSpan SinceStartup() const {
    return TimeSpan::FromSeconds(static_cast<float>(Time::Real()) - startupRealTime) - serverClientTimeSpan;
  }

  // Fields are initialised in the order they are declared, so this one must stay above
  // startupDateTime, which is computed from it.
  const DateTime startupUTCDateTime = DeviceUtc();
  const DateTime startupDateTime = startupUTCDateTime.ToLocal();
  const float startupRealTime = static_cast<float>(Time::Real());
  TimeSpan serverClientTimeSpan;  // how far the device is ahead of the network
  bool isGetServerTime = false;
  bool answered = false;
  std::vector<Action> waiting;
};

}  // namespace

DateTime RealTime::GetRealDateTime() {
  const Clock& clock = Engine::Get<Clock>();
  return clock.startupDateTime + clock.SinceStartup();
}

bool RealTime::IsGetServerTime() { return Engine::Get<Clock>().isGetServerTime; }

void RealTime::OnTimeReceiveCallBack(Action action) {
  Clock& clock = Engine::Get<Clock>();
  if (clock.answered) return action();
  clock.waiting.push_back(std::move(action));
}

void RealTime::OnAwake() {
  DontDestroySingleton::OnAwake();
  StartRoutine(AskNetwork());
}

Routine RealTime::AskNetwork() {
  const auto answer = GetService<platform::NetworkTime>().Ask(FlavorConfig::Instance().CurFlavor().timeServer);
  while (!answer->isDone) co_await NextFrame();

  Log("{:.3f}", Time::Real());
  Clock& clock = Engine::Get<Clock>();
  // After a failure the offset stays zero and isGetServerTime false, so the game goes on with the
  // device's time.
  if (answer->success) {
    clock.isGetServerTime = true;
    // Both sides are UTC. A device at 12:00:20 against a network time of 12:00:00 gives +20 s,
    // which SinceStartup subtracts.
    clock.serverClientTimeSpan = DeviceUtc() - DateTime::Of(1900, 1, 1).AddMilliseconds(answer->millisecondsSince1900);
    Log("RealTime,ntp timespanSeconds={}, Now is={}", clock.serverClientTimeSpan.TotalSeconds(),
        GetRealDateTime().ToString());
  }
  // Set before the callbacks run, so that one which registers another gets it called at once. The
  // list is emptied first for the same reason: nothing is added to the vector being walked.
  clock.answered = true;
  for (const Action& action : std::exchange(clock.waiting, {})) Contain(action);
}

}  // namespace marvolune
