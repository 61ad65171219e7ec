/*
 * Decides whether a configured event may fire, from the configuration's flags with their time
 * ranges and from use counts kept in the player's preferences. CheckVersion loads or resets the
 * counts and MapConfig replaces the flags, so both come before the queries. SetUsed saves at once,
 * so a use outlasts a restart.
 */
#include "data/config/version_flags.h"

#include "app/clock/time_tool.h"
#include "app/util/player_prefs.h"
#include "app/util/serialize.h"
#include "data/config/config_records.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace marvolune::VersionFlagModel {
namespace {

constexpr std::string_view VersionKey = "Flag_VersionKey";
constexpr std::string_view VersionFlagDataKey = "Flag_VersionFlagDataKey";

struct VersionFlag {
  SerializeDictionary<std::string, int> FlagDic;  // how often each flag has fired
  FIELDS(FlagDic)
};

struct Flags {
  VersionFlag fired;
  OrderedMap<std::string, FlagConifgModel> configured;
};

Flags& State() { return Engine::Get<Flags>(); }
void Save() { PlayerPrefs().SetString(VersionFlagDataKey, ToJson(State().fired)); }

}  // namespace

void CheckVersion(const std::string& version) {
  if (version == PlayerPrefs().GetString(VersionKey)) {
    // Counts that can't be read are taken as none.
    State().fired = TryFromJson<VersionFlag>(PlayerPrefs().GetString(VersionFlagDataKey)).value_or(VersionFlag{});
    return;
  }
  Log("qwv IsNewVersion ");
  PlayerPrefs().SetString(VersionKey, version);
  State().fired = {};
  // Replaces the former version's stored counts; otherwise the next start, finding the versions
  // equal, would load them.
  Save();
}

void MapConfig(const std::vector<FlagConifgModel>& flags) {
  State().configured.clear();
  for (const FlagConifgModel& flag : flags) State().configured.Add(flag.flagName, flag);
}

bool IsFlagIntime(const std::string& name) {
  const FlagConifgModel* flag = State().configured.Find(name);
  return flag && TimeTool::IsInTime(flag->rangeTime);
}

// After one SetUsed the count is 1, and the flag stays disabled until the version changes.
bool IsFlagEnable(const std::string& name) { return State().fired.FlagDic.Get(name) == 0 && IsFlagIntime(name); }

std::string GetMessage(const std::string& name) { return State().configured.Get(name).message; }

void SetUsed(const std::string& name) {
  ++State().fired.FlagDic[name];
  Save();
}

}  // namespace marvolune::VersionFlagModel
