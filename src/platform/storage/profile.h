#pragma once

#include <filesystem>

#include "platform/service.h"

namespace platform {

// The folder that holds all of one player's files: preferences, key, caches.
class Profile : public Service {
 public:
  // A temporary folder, removed again with this object.
  Profile();
  // Makes the folder, open to its owner only, if it is missing.
  explicit Profile(const std::filesystem::path& path);
  Profile(const Profile&) = delete;
  ~Profile() override;

  // "marvolune" in the user's XDG data folder.
  static std::filesystem::path DefaultFolder();

  const std::filesystem::path folder;

 private:
  bool _temporary = false;
};

}  // namespace platform
