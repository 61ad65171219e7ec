#include "platform/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

std::shared_ptr<const OpenFile> OpenFile::Open(const std::filesystem::path& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  if (descriptor >= 0 && fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode))
    return std::make_shared<const OpenFile>(descriptor);
  if (descriptor >= 0) close(descriptor);
  return nullptr;
}

OpenFile::~OpenFile() { close(_descriptor); }

std::optional<std::string> OpenFile::ReadAll() const {
  struct stat status {};
  if (fstat(_descriptor, &status) != 0) return std::nullopt;
  // Its room is taken at once: grown by doubling, what was read so far would be held twice each time it moved.
  std::string bytes;
  bytes.reserve(static_cast<size_t>(status.st_size));
  char chunk[16384];
  for (size_t count; (count = Read(static_cast<int64_t>(bytes.size()), chunk)) > 0;) bytes.append(chunk, count);
  if (static_cast<int64_t>(bytes.size()) != status.st_size) return std::nullopt;
  return bytes;
}

size_t OpenFile::Read(int64_t offset, std::span<char> into) const {
  size_t done = 0;
  while (done < into.size()) {
    const ssize_t count = pread(_descriptor, into.data() + done, into.size() - done, offset + done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    done += count;
  }
  return done;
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

namespace {

// Cuts a last line that has no line break off the file open as `descriptor`, of `size` bytes. False if it can't.
bool CutTornLine(int descriptor, off_t& size) {
  char last = '\n';
  if (size == 0 || (pread(descriptor, &last, 1, size - 1) == 1 && last == '\n')) return true;
  char chunk[4096];
  off_t end = size - 1;  // the line break that ends the last whole line lies before this
  while (end > 0) {
    const off_t start = std::max<off_t>(0, end - static_cast<off_t>(sizeof chunk));
    const auto length = static_cast<size_t>(end - start);
    if (pread(descriptor, chunk, length, start) != static_cast<ssize_t>(length)) return false;
    const std::string_view read(chunk, length);
    if (const size_t brk = read.rfind('\n'); brk != std::string_view::npos) {
      end = start + static_cast<off_t>(brk) + 1;
      break;
    }
    end = start;
  }
  if (ftruncate(descriptor, end) != 0) return false;
  size = end;
  return true;
}

}  // namespace

bool AppendLines(const std::filesystem::path& file, std::string_view lines) {
  if (lines.empty()) return true;
  if (lines.back() != '\n') return false;
  const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (descriptor < 0) return false;
  struct stat status {};
  bool written = fstat(descriptor, &status) == 0;
  off_t size = status.st_size;
  written = written && CutTornLine(descriptor, size);
  for (std::string_view rest = lines; written && !rest.empty();) {
    const ssize_t count = write(descriptor, rest.data(), rest.size());
    if (count < 0 && errno == EINTR) continue;
    written = count > 0;
    if (written) rest.remove_prefix(count);
  }
  // A part is taken back; if even that fails, the next append cuts it off.
  if (!written) (void)!ftruncate(descriptor, size);
  close(descriptor);
  return written;
}

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  const std::string bytes = ReadFile(file).value_or("");
  for (size_t start = 0, end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(bytes.substr(start, end - start));
  }
  return lines;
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
