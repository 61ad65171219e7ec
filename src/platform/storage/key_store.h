#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/service.h"

namespace platform {

// Seals credentials with this install's key, which is made on first use in a file that only its owner can read.
class KeyStore : public Service {
 public:
  // With a key that lives in memory only.
  KeyStore() = default;
  explicit KeyStore(const std::filesystem::path& folder) : _file(folder / "install.key") {}

  // Base64 text. Within a run the same secret always gives the same text, so an unchanged save isn't written again.
  std::string Seal(std::string_view secret);
  // None for a text that wasn't sealed with this key, or was altered.
  std::optional<std::string> Unseal(std::string_view sealed);

 private:
  const unsigned char* Key();

  std::filesystem::path _file;
  std::string _key;
  std::string _nonceKey;
};

}  // namespace platform
