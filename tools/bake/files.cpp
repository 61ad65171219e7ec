/*
 * Reads, writes and lists files, and packs zip archives in memory. Failed reads and writes throw,
 * and listings and archives come out in a fixed order, so that equal input gives equal output.
 */
#include "bake/files.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace bake {
namespace {

namespace fs = std::filesystem;

// Zip entries carry a date. This is 1980-01-01, the earliest there is, in the format's own encoding.
constexpr zip_uint16_t kEntryDate = (1 << 5) | 1;

bool IsCompressedAlready(std::string_view name) {
  return name.ends_with(".mp3") || name.ends_with(".png") || name.ends_with(".jpg");
}

void CheckZip(bool succeeded) {
  if (!succeeded) throw std::runtime_error("the zip archive could not be written");
}

}  // namespace

std::string ReadFile(const Path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) throw Error(file, error.message());
  std::string bytes(size, '\0');
  // A short read sets the stream's fail bit, so a file that shrank since its size was taken throws
  // too.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) throw Error(file, "can't be read");
  return bytes;
}

void WriteFile(const Path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  // The draft lies beside its target, so the rename stays within one folder and replaces the old
  // file in a single step, once the new one is whole.
  const Path draft = file.string() + ".part";
  std::ofstream stream(draft, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  stream.close();
  // Tested after close, which flushes what is still buffered and may fail in doing so. This also
  // catches a failed open.
  if (!stream) throw Error(file, "can't be written");
  fs::rename(draft, file);
}

std::vector<Path> FilesBelow(const Path& root) {
  if (fs::is_regular_file(root)) return {root};
  if (!fs::is_directory(root)) return {};
  std::vector<Path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) files.push_back(entry.path());
  }
  // The iterator promises no order of its own.
  std::sort(files.begin(), files.end());
  return files;
}

std::string Zip(const std::map<std::string, std::string>& entries) {
  // Declared before the archive, so that it is destroyed after it.
  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr),
                                                         zip_discard);
  CheckZip(archive != nullptr);
  zip_source_keep(buffer.get());  // The archive took over one reference; the bytes are read after it has gone.

  for (const auto& [name, bytes] : entries) {
    // libzip only borrows these bytes, and the 0 tells it not to free them; the entries have to
    // stay alive until zip_close has read them.
    zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
    CheckZip(index >= 0);
    zip_set_file_compression(archive.get(), index, IsCompressedAlready(name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    zip_file_set_dostime(archive.get(), index, 0, kEntryDate, 0);
  }
  // Closing writes the archive into the buffer and, on success, frees the handle, hence the
  // release below. On failure the handle lives on and zip_discard frees it.
  CheckZip(zip_close(archive.get()) == 0);
  static_cast<void>(archive.release());

  zip_stat_t stat;
  CheckZip(zip_source_stat(buffer.get(), &stat) == 0 && zip_source_open(buffer.get()) == 0);
  std::string bytes(stat.size, '\0');
  CheckZip(zip_source_read(buffer.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
  zip_source_close(buffer.get());
  return bytes;
}

}  // namespace bake
