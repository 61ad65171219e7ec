#include "platform/storage/files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

namespace platform {
namespace {

struct Closer {
  void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, Closer>;

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  const Stream stream(std::fopen(file.c_str(), "rbe"));
  if (!stream) return std::nullopt;
  std::string bytes;
  char chunk[16384];
  while (const size_t count = std::fread(chunk, 1, sizeof chunk, stream.get())) bytes.append(chunk, count);
  if (std::ferror(stream.get())) return std::nullopt;
  return bytes;
}

bool WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::string draft = file.string() + ".XXXXXX";
  const int descriptor = mkstemp(draft.data());
  if (descriptor < 0) return false;
  for (ssize_t count; !bytes.empty() && (count = write(descriptor, bytes.data(), bytes.size())) > 0;) {
    bytes.remove_prefix(count);
  }
  const bool written = bytes.empty() && fdatasync(descriptor) == 0;
  if (close(descriptor) == 0 && written && std::rename(draft.c_str(), file.c_str()) == 0) return true;
  unlink(draft.c_str());
  return false;
}

std::filesystem::path PathAside(const std::filesystem::path& file) {
  std::string aside = file.string() + ".damaged";
  std::error_code ignored;
  for (int number = 2; std::filesystem::exists(aside, ignored); ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  return aside;
}

}  // namespace platform
