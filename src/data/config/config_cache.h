#pragma once

#include <string>

#include "data/config/file_kinds.h"
#include "engine/core/record.h"
#include "kit/prelude.h"

namespace marvolune {

// Where a file's content comes from at this start: the package, the cache or the server.
enum class LoadingType { PackageVer, LoacalVer, NetVer };

// configVersion.json: the server's revision of each file. 0 means that the packaged copy is used.
struct ConfigVersion {
  int GetVersion(ConfigFileType kind) const;

  int LevelConfVer = 0;
  int ConfigVer = 0;
  int ZipConfigVer = 0;
  int ZipThumbVer = 0;
  int NoticeVer = 0;
  int HotLevelVer = 0;
  FIELDS(LevelConfVer, ConfigVer, ZipConfigVer, ZipThumbVer, NoticeVer, HotLevelVer)
};

// The cache of configuration texts and their versions, in the preferences.
namespace ConfigTool {

LoadingType GetLoadingTypeByVer(int stored, int remote);
LoadingType GetLoadingType(const ConfigVersion& version, ConfigFileType kind);

int GetVerInt(ConfigFileType kind);
void SetVerInt(ConfigFileType kind, int version);

// These answer whether the text reached the disk.
bool SavaConfigJson(ConfigFileType kind, const std::string& text);
bool SavaZipConfigJson(RawConfigType kind, const std::string& text);
// The packaged text stands in for an empty one.
std::string CachedText(ConfigFileType kind);
std::string CachedText(RawConfigType kind);

// Whether a text can be a configuration file at all, unlike a login page or half a download.
bool IsReadable(std::string_view text);

}  // namespace ConfigTool

// The versions of this start.
class RunTimeConfigModel {
 public:
  static RunTimeConfigModel& Instance();

  // Drops the cache first if another build wrote it. An unreadable text reads as all 0.
  void InitConfigVersion(const std::string& text);
  // Makes the next start fetch everything anew, except for the thumbnails.
  static void ClearVers();

  ConfigVersion configVersion;
  bool isNewVer = false;  // this is the first start of a new build

 private:
  void CheckClearPackageVer();
};

}  // namespace marvolune
