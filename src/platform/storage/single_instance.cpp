#include "platform/storage/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "platform/log.h"

namespace platform {
namespace {

constexpr size_t kMaxUrlBytes = 8192;
constexpr int kHandOverAttempts = 40;
constexpr int kAttemptMicroseconds = 50'000;

// A socket's path may be only 107 bytes long, so the folder is named by its descriptor.
sockaddr_un SocketIn(int folder) {
  sockaddr_un address{.sun_family = AF_UNIX};
  fmt::format_to(address.sun_path, "/proc/self/fd/{}/links.socket", folder);
  return address;
}

}  // namespace

SingleInstance::SingleInstance(const std::filesystem::path& folder)
    : _folder(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      _socket(socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
  _isFirst = flock(_folder, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
  if (!_isFirst) return;

  const sockaddr_un address = SocketIn(_folder);
  unlink(address.sun_path);
  fchmod(_socket, S_IRUSR | S_IWUSR);  // The file takes this mode: no other user can send links.
  if (bind(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    LogWarning("Links will not reach this game while it runs: {}", std::strerror(errno));
  }
}

SingleInstance::~SingleInstance() {
  if (_isFirst) unlink(SocketIn(_folder).sun_path);
  close(_socket);
  close(_folder);
}

bool SingleInstance::HandOver(std::string_view url) const {
  const sockaddr_un address = SocketIn(_folder);
  // The first instance may have its claim but not yet its socket.
  for (int attempt = 0; attempt < kHandOverAttempts && url.size() <= kMaxUrlBytes; ++attempt) {
    if (sendto(_socket, url.data(), url.size(), 0, reinterpret_cast<const sockaddr*>(&address), sizeof address) >= 0) {
      return true;
    }
    usleep(kAttemptMicroseconds);
  }
  return false;
}

std::optional<std::string> SingleInstance::TakeUrl() const {
  char url[kMaxUrlBytes];
  const ssize_t size = recv(_socket, url, sizeof url, 0);
  if (size <= 0) return std::nullopt;
  return std::string(url, size);
}

}  // namespace platform
