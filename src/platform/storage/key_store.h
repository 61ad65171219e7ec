#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/service.h"

namespace platform {

// Seals credentials with this install's key, which is made on first use in a file that only its owner can read.
// Nothing is sealed with a key that isn't in its file yet: a text sealed with it could reach the save, and the next
// start would make a new key that can't open it.
class KeyStore : public Service {
 public:
  // With a key that lives in memory only.
  KeyStore() = default;
  explicit KeyStore(const std::filesystem::path& folder) : _file(folder / "install.key") {}

  // Base64 text. Within a run the same secret always gives the same text, so an unchanged save isn't written again.
  // Empty while the key can't be written: each call tries again.
  std::string Seal(std::string_view secret);
  // None for a text that wasn't sealed with this key, or was altered.
  std::optional<std::string> Unseal(std::string_view sealed);
  // Whether a text has the shape of a sealed one, whichever key sealed it: a text that has it and doesn't unseal is
  // no credential, while a text from before credentials were sealed hasn't it.
  static bool LooksSealed(std::string_view text);

 private:
  const unsigned char* Key();
  // Writes the key into its file, if it isn't there yet; false while that fails.
  bool Stored();

  std::filesystem::path _file;
  bool _stored = false;
  std::string _key;
  std::string _nonceKey;
};

}  // namespace platform
