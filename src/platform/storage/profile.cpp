/*
 * Settles which folder a profile lives in and makes it: a new temporary one, deleted by the
 * destructor, or a given path that stays.
 */
#include "platform/storage/profile.h"

#include <cstdlib>

#include "platform/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path MakeTemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "marvolune-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Can't make a temporary profile folder");
  return pattern;
}

}  // namespace

Profile::Profile() : folder(MakeTemporaryFolder()), _temporary(true) {}

Profile::Profile(const fs::path& path) : folder(fs::absolute(path)) {
  std::error_code error;
  // True only for a folder made just now, so an existing one keeps its permissions.
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  if (error) LogError("Can't make the profile folder {}: {}", folder.string(), error.message());
}

Profile::~Profile() {
  std::error_code ignored;
  if (_temporary) fs::remove_all(folder, ignored);
}

fs::path Profile::DefaultFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // The XDG standard has relative paths ignored; an empty variable fails this test too.
  if (data && data[0] == '/') return fs::path(data) / "marvolune";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/marvolune";
}

}  // namespace platform
