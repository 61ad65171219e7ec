/*
 * Picks package or server for a bundle from two sources: the packaged version table, read in
 * Mapping, and the change list, which is looked up in the config model at each call.
 */
#include "data/config/ab_version_model.h"

#include "data/config/config_model.h"
#include "data/config/flavor.h"
#include "engine/assets/package.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace marvolune {

void ABVersionModel::Mapping() {
  RemoteAbVersionDictionary = configModel->AbVersionDictionary;
  Log("qwv  Mapping Ab");
  const std::string table = GetService<Package>().Read("config/config_short_level_ab.json").value_or("{}");
  PkgAbVersionDictionary = FromJson<Config>(table).AbVersionDictionary;
}

bool ABVersionModel::IsChanged(const std::string& abKey) const {
  const std::vector<std::string>& changed = configModel->AbChangeList;
  return std::find(changed.begin(), changed.end(), abKey) != changed.end();
}

FetchWay ABVersionModel::fetchWay(const std::string& abKey) const {
  // A packaged bundle on the change list still comes from the server, and so does every bundle
  // while the packaged table is empty.
  return PkgAbVersionDictionary.contains(abKey) && !IsChanged(abKey) ? FetchWay::Local : FetchWay::Remote;
}

uint32_t ABVersionModel::AbVersion(const std::string& abKey) const {
  return IsChanged(abKey) ? configModel->AbChangeVer : 0;
}

void ABVersionModel::ErrorAndResetVer(const std::string& abKey) {
  LogError("local loading error! And {} ver to 0", abKey);
  // Find adds nothing for an unknown key; a new entry would make fetchWay answer Local.
  if (uint32_t* version = PkgAbVersionDictionary.Find(abKey)) *version = 0;
}

std::string ABVersionModel::HostAbVer() const { return FlavorConfig::Instance().GetCdnVerStr(); }

}  // namespace marvolune
