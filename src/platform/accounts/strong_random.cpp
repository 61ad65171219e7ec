/*
 * Wraps libsodium for random bytes, random text, SHA-256 digests and base64. Each public function
 * calls Ready first, so callers have no setup to do, but each can throw if the library doesn't
 * start.
 */
#include "platform/accounts/strong_random.h"

#include <sodium.h>

#include <stdexcept>

namespace platform {
namespace {

void Ready() {
  // A repeated call returns 1, not an error, so only a negative result throws.
  if (sodium_init() < 0) throw std::runtime_error("The strong random source can't start");
}

}  // namespace

std::string StrongRandomBytes(size_t count) {
  Ready();
  std::string bytes(count, '\0');
  randombytes_buf(bytes.data(), bytes.size());
  return bytes;
}

std::string StrongRandomText(size_t length, std::string_view alphabet) {
  Ready();
  std::string text;
  text.reserve(length);
  for (size_t i = 0; i < length; ++i) {
    text += alphabet[randombytes_uniform(static_cast<uint32_t>(alphabet.size()))];
  }
  return text;
}

std::string Sha256(std::string_view bytes) {
  Ready();
  std::string digest(crypto_hash_sha256_BYTES, '\0');
  crypto_hash_sha256(reinterpret_cast<unsigned char*>(digest.data()),
                     reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  return digest;
}

std::string Base64UrlNoPadding(std::string_view bytes) {
  Ready();
  constexpr int kVariant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
  std::string text(sodium_base64_encoded_len(bytes.size(), kVariant), '\0');
  sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    kVariant);
  // The encoded length counts a terminating NUL, which is cut off here: 32 bytes give 43
  // characters in a buffer of 44.
  text.resize(text.find('\0'));
  return text;
}

}  // namespace platform
