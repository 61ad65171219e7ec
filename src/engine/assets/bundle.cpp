#include "engine/assets/bundle.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

namespace engine {
namespace {

// Far above any real bundle; it keeps a hostile archive from filling the memory.
constexpr zip_uint64_t kMaxUnpackedBytes = 256 << 20;

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::optional<std::string> Unpack(zip_t* archive, const zip_stat_t& entry) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
  if (!file) return std::nullopt;
  std::string bytes(entry.size, '\0');
  if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) return std::nullopt;
  // The checksum is compared only when a read meets the end.
  char beyond = 0;
  if (zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
  return bytes;
}

}  // namespace

std::shared_ptr<Bundle> Bundle::Open(std::string_view archive) {
  if (archive.empty()) return nullptr;
  zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, nullptr);
  const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open_from_source(source, ZIP_RDONLY, nullptr),
                                                           zip_discard);
  if (!zip) {
    zip_source_free(source);
    return nullptr;
  }

  auto bundle = std::make_shared<Bundle>();
  zip_uint64_t room = kMaxUnpackedBytes;
  for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
    zip_stat_t entry;
    if (zip_stat_index(zip.get(), index, 0, &entry) != 0 || entry.size > room) return nullptr;
    if (std::string_view(entry.name).ends_with('/')) continue;
    room -= entry.size;
    std::optional<std::string> bytes = Unpack(zip.get(), entry);
    if (!bytes) return nullptr;
    bundle->_entries.push_back({entry.name, std::move(*bytes)});
  }
  return bundle;
}

const std::string* Bundle::Find(std::string_view name, std::string_view extension) const {
  for (const Entry& entry : _entries) {
    const std::filesystem::path path(entry.name);
    if (!extension.empty() && !SameName(path.extension().native(), extension)) continue;
    if (SameName(entry.name, name) || SameName(path.filename().native(), name) ||
        SameName(path.stem().native(), name)) {
      return &entry.bytes;
    }
  }
  return nullptr;
}

}  // namespace engine
