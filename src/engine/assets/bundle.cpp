#include "engine/assets/bundle.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

#include "platform/storage/files.h"

namespace engine {
namespace {

// Far above any real bundle; it keeps a hostile archive from filling the memory.
constexpr zip_uint64_t kMaxUnpackedBytes = 256 << 20;
// A song is stored as it is, and read from the bundle's file while it plays rather than kept in memory; smaller
// sounds are kept.
constexpr zip_uint64_t kLeftOnDiskBytes = 64 << 10;
constexpr std::string_view kLeftOnDiskExtension = ".mp3";
constexpr std::string_view kLocalHeader = "PK\x03\x04";
constexpr size_t kLocalHeaderSize = 30, kNameLengthAt = 26, kExtraLengthAt = 28;
// A song left on disk is checked in pieces of this size.
constexpr size_t kCheckedChunkBytes = 64 << 10;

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

uint16_t Little16(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

// Where a stored entry's bytes may begin in the archive: after a local header that holds its name, with room for them.
std::vector<size_t> StoredCandidates(std::string_view archive, const zip_stat_t& entry) {
  const std::string_view name = entry.name;
  std::vector<size_t> candidates;
  for (size_t at = archive.find(name); at != std::string_view::npos; at = archive.find(name, at + 1)) {
    if (at < kLocalHeaderSize) continue;
    const size_t header = at - kLocalHeaderSize;
    if (archive.substr(header, kLocalHeader.size()) != kLocalHeader) continue;
    if (Little16(archive, header + kNameLengthAt) != name.size()) continue;
    const size_t data = at + name.size() + Little16(archive, header + kExtraLengthAt);
    if (data <= archive.size() && archive.size() - data >= entry.size) candidates.push_back(data);
  }
  return candidates;
}

// What reading a stored entry through, without holding it whole, found: whether it read whole and passed its checksum,
// and where the archive holds exactly its bytes, if it does.
struct StoredCheck {
  bool whole = false;
  std::optional<size_t> at;
};

// A song is some megabytes: unpacked whole only to be compared, it would lie beside the archive for nothing.
StoredCheck CheckStored(zip_t* zip, const zip_stat_t& entry, std::string_view archive) {
  std::vector<size_t> candidates = StoredCandidates(archive, entry);
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, entry.index, 0), zip_fclose);
  if (!file) return {};
  std::vector<char> chunk(kCheckedChunkBytes);
  zip_uint64_t done = 0;
  while (done < entry.size) {
    const zip_int64_t count =
        zip_fread(file.get(), chunk.data(), std::min<zip_uint64_t>(chunk.size(), entry.size - done));
    if (count <= 0) return {};
    const std::string_view read(chunk.data(), static_cast<size_t>(count));
    std::erase_if(candidates, [&](size_t data) { return archive.substr(data + done, read.size()) != read; });
    done += static_cast<zip_uint64_t>(count);
  }
  // The checksum is compared only when a read meets the end.
  char beyond = 0;
  if (zip_fread(file.get(), &beyond, 1) != 0) return {};
  return {true, candidates.empty() ? std::nullopt : std::optional(candidates.front())};
}

bool LeftOnDisk(const zip_stat_t& entry) {
  return entry.comp_method == ZIP_CM_STORE && entry.size >= kLeftOnDiskBytes &&
         SameName(std::filesystem::path(entry.name).extension().native(), kLeftOnDiskExtension);
}

}  // namespace

std::shared_ptr<Bundle> Bundle::Open(std::string_view archive, std::shared_ptr<const platform::OpenFile> file) {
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
    if (file && LeftOnDisk(entry)) {
      // Checked whole once, against its checksum and the file, it is then read from the file alone.
      const StoredCheck stored = CheckStored(zip.get(), entry, archive);
      if (!stored.whole) return nullptr;
      if (stored.at) {
        bundle->_entries.push_back(
            {entry.name, {}, FileStretch{file, static_cast<int64_t>(*stored.at), static_cast<int64_t>(entry.size)}});
        continue;
      }
    }
    std::optional<std::string> bytes = Unpack(zip.get(), entry);
    if (!bytes) return nullptr;
    bundle->_entries.push_back({entry.name, std::move(*bytes)});
  }
  return bundle;
}

const Bundle::Entry* Bundle::FindEntry(std::string_view name, std::string_view extension) const {
  for (const Entry& entry : _entries) {
    const std::filesystem::path path(entry.name);
    if (!extension.empty() && !SameName(path.extension().native(), extension)) continue;
    if (SameName(entry.name, name) || SameName(path.filename().native(), name) ||
        SameName(path.stem().native(), name)) {
      return &entry;
    }
  }
  return nullptr;
}

const std::string* Bundle::Find(std::string_view name, std::string_view extension) const {
  const Entry* entry = FindEntry(name, extension);
  return entry && !entry->onDisk ? &entry->bytes : nullptr;
}

}  // namespace engine
