/*
 * Encrypts short secrets into Base64 text and back with one symmetric key, loaded or made on first
 * use. Sealing goes through Stored, so it yields nothing until the key is in its file; opening
 * needs only Key. A sealed text decodes to a box: the nonce, then the authentication tag and the
 * encrypted secret.
 */
#include "platform/storage/key_store.h"

#include <sodium.h>

#include "platform/log.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

constexpr size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;
constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* ConstBytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string RandomKey() {
  std::string key(crypto_secretbox_KEYBYTES, 0);
  randombytes_buf(key.data(), key.size());
  return key;
}

}  // namespace

const unsigned char* KeyStore::Key() {
  if (!_key.empty()) return Bytes(_key);
  if (sodium_init() < 0) throw std::runtime_error("No source of strong random numbers");
  // Drawn anew in each run and kept in memory only, so a secret's text differs from run to run.
  _nonceKey = RandomKey();
  _key = ReadFile(_file).value_or("");
  // A missing or wrongly sized file counts as no key: a fresh one takes its place, and texts
  // sealed with an earlier key no longer open.
  _stored = _key.size() == crypto_secretbox_KEYBYTES;
  if (!_stored) _key = RandomKey();
  return Bytes(_key);
}

bool KeyStore::Stored() {
  Key();
  if (_stored || _file.empty()) return true;
  _stored = WriteFile(_file, _key);
  if (!_stored) LogError("Can't write {}: logins are kept once it can be written", _file.string());
  return _stored;
}

std::string KeyStore::Seal(std::string_view secret) {
  if (!Stored()) return {};
  const unsigned char* key = Key();
  std::string box(kOverhead + secret.size(), 0);
  // The nonce is a keyed hash of the secret: two different secrets never share one.
  crypto_generichash(Bytes(box), kNonceSize, ConstBytes(secret), secret.size(), Bytes(_nonceKey), _nonceKey.size());
  crypto_secretbox_easy(Bytes(box) + kNonceSize, ConstBytes(secret), secret.size(), Bytes(box), key);
  // The length counts a closing zero, which building the result from a pointer drops. A 3-byte
  // secret makes a box of 24 + 16 + 3 = 43 bytes, so 61 with the zero and 60 characters returned.
  std::string text(sodium_base64_encoded_len(box.size(), kBase64), 0);
  return sodium_bin2base64(text.data(), text.size(), Bytes(box), box.size(), kBase64);
}

namespace {

// The box that a sealed text holds, or none for a text that can't be one.
std::optional<std::string> BoxOf(std::string_view sealed) {
  std::string box(sealed.size(), 0);
  size_t size = 0;
  if (sodium_base642bin(Bytes(box), box.size(), sealed.data(), sealed.size(), nullptr, &size, nullptr, kBase64) != 0 ||
      size < kOverhead) {
    return std::nullopt;
  }
  box.resize(size);
  return box;
}

}  // namespace

bool KeyStore::LooksSealed(std::string_view text) { return BoxOf(text).has_value(); }

std::optional<std::string> KeyStore::Unseal(std::string_view sealed) {
  std::optional<std::string> box = BoxOf(sealed);
  if (!box) return std::nullopt;
  const size_t size = box->size();
  std::string secret(size - kOverhead, 0);
  // The length passed on still covers the tag; an altered box fails its check.
  if (crypto_secretbox_open_easy(Bytes(secret), Bytes(*box) + kNonceSize, size - kNonceSize, Bytes(*box), Key()) != 0) {
    return std::nullopt;
  }
  return secret;
}

}  // namespace platform
