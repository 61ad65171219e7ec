#pragma once

#include "data/config/content_paths.h"
#include "data/config/flavor.h"

// The format of the content server's manifestConfig.json. The game itself goes by configVersion.json.
namespace marvolune {

struct Manifest {
  std::string key;  // the file's name
  std::string dir;  // the address of its folder
  int version = 0;
  RawConfigType type{};
  int maxRequire = 0;
  bool mustEequire = false;
  FIELDS(key, dir, version, type, maxRequire, mustEequire)
};

struct manifestConfig {
  int version = 0;
  std::vector<Manifest> mainfestList;
  FIELDS(version, mainfestList)
};

// Where one entry is downloaded from, and to.
struct ConfigData : Manifest {
  explicit ConfigData(const Manifest& manifest)
      : Manifest(manifest),
        remotePath(dir + (FlavorConfig::IsPreRelease() ? "/pre_release" : "") + "/Android/" + key),
        persistentPath(JsonPaths::GetPersistentJsonPath(key)) {}

  std::string remotePath;
  std::string persistentPath;
  bool downLoadFail = false;
  bool upgreade = false;
};

}  // namespace marvolune
