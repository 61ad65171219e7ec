#pragma once

#include <string>

#include "data/config/file_kinds.h"

// Where content lies on the server and in the profile. With no server set, an address names none and fails at once.
namespace marvolune {

namespace RemoteConfigPaths {
std::string RemoteConfigDir();
// Empty for an unknown kind.
std::string GetPath(ConfigFileType kind);
}  // namespace RemoteConfigPaths

namespace ByteConfigPath {
std::string NoticeImageDir();  // on the server
std::string LocalConfigDir();  // where Config.zip is unpacked
std::string GetJsonPath(const std::string& name);
std::string ThumbDir();  // where Thumb.zip is unpacked
std::string GetThumbPath(int level);
}  // namespace ByteConfigPath

}  // namespace marvolune
