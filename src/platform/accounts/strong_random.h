#pragma once

#include <string>

namespace platform {

// Bytes from the system's cryptographically strong source, for secrets and one-time values.
std::string StrongRandomBytes(size_t count);
// `length` characters drawn uniformly from `alphabet`.
std::string StrongRandomText(size_t length, std::string_view alphabet);
// The SHA-256 digest of the bytes: 32 bytes.
std::string Sha256(std::string_view bytes);
// Base64 with the URL-safe alphabet and no padding.
std::string Base64UrlNoPadding(std::string_view bytes);

}  // namespace platform
