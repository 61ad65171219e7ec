#include "platform/net/network_time.h"

#include <netdb.h>
#include <poll.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

namespace platform {
namespace {

// The packet of RFC 4330.
using Packet = std::array<uint8_t, 48>;
constexpr uint8_t kVersion4Client = 0x23;
constexpr int kServerMode = 4;
constexpr int kUnsynchronised = 3;
constexpr size_t kOriginateAt = 24;
constexpr size_t kTransmitAt = 40;
constexpr size_t kStampBytes = 8;

int64_t SteadyMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t WordAt(const Packet& packet, size_t at) {
  return int64_t{packet[at]} << 24 | packet[at + 1] << 16 | packet[at + 2] << 8 | packet[at + 3];
}

std::optional<int64_t> MillisecondsIn(const Packet& reply, const Packet& request) {
  const bool answersUs = std::equal(&reply[kOriginateAt], &reply[kOriginateAt] + kStampBytes, &request[kTransmitAt]);
  const bool knowsTheTime = reply[0] >> 6 != kUnsynchronised && reply[1] != 0;
  if ((reply[0] & 7) != kServerMode || !answersUs || !knowsTheTime) return std::nullopt;
  int64_t seconds = WordAt(reply, kTransmitAt);
  if (seconds < int64_t{1} << 31) seconds += int64_t{1} << 32;  // The count wraps in 2036.
  return seconds * 1000 + (WordAt(reply, kTransmitAt + 4) * 1000 >> 32);
}

// The server's clock minus our steady one, in milliseconds.
std::optional<int64_t> OffsetFrom(const addrinfo& address, int64_t deadline) {
  Packet request{kVersion4Client};
  // The server echoes this stamp, so a random one tells its reply from a stray or forged packet.
  if (getrandom(&request[kTransmitAt], kStampBytes, 0) < 0) return std::nullopt;
  Packet reply{};
  pollfd link{socket(address.ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0), POLLIN};
  if (link.fd < 0) return std::nullopt;
  const int64_t sent = SteadyMilliseconds();
  const bool received = sent < deadline && connect(link.fd, address.ai_addr, address.ai_addrlen) == 0 &&
                        send(link.fd, request.data(), request.size(), 0) > 0 &&
                        poll(&link, 1, static_cast<int>(deadline - sent)) > 0 &&
                        recv(link.fd, reply.data(), reply.size(), MSG_DONTWAIT) == std::ssize(reply);
  close(link.fd);
  const std::optional<int64_t> serverTime = received ? MillisecondsIn(reply, request) : std::nullopt;
  if (!serverTime) return std::nullopt;
  return *serverTime - (sent + SteadyMilliseconds()) / 2;
}

std::optional<int64_t> OffsetFrom(const std::string& server, int64_t deadline) {
  const size_t colon = server.rfind(':');
  const std::string port = colon == server.npos ? "123" : server.substr(colon + 1);
  const addrinfo hints{.ai_socktype = SOCK_DGRAM};
  addrinfo* addresses = nullptr;
  if (getaddrinfo(server.substr(0, colon).c_str(), port.c_str(), &hints, &addresses) != 0) return std::nullopt;
  std::optional<int64_t> offset;
  for (const addrinfo* each = addresses; each && !offset; each = each->ai_next) offset = OffsetFrom(*each, deadline);
  freeaddrinfo(addresses);
  return offset;
}

}  // namespace

struct NetworkTime::Query {
  int64_t deadline = 0;
  std::optional<int64_t> offset;  // The thread's own until `finished`.
  std::atomic<bool> finished = false;
  TimeAnswer answer;
};

std::shared_ptr<const TimeAnswer> NetworkTime::Ask(const std::string& server) {
  const auto query = _queries.emplace_back(std::make_shared<Query>());
  query->deadline = SteadyMilliseconds() + static_cast<int64_t>(_abortSeconds * 1000);
  query->finished = server.empty();
  if (!server.empty()) {
    // Detached, since a name lookup can't be interrupted and nothing may wait for it.
    std::thread([query, server] {
      query->offset = OffsetFrom(server, query->deadline);
      query->finished = true;
    }).detach();
  }
  return {query, &query->answer};
}

void NetworkTime::Poll(double) {
  std::erase_if(_queries, [](const std::shared_ptr<Query>& query) {
    const int64_t now = SteadyMilliseconds();
    const bool finished = query->finished;
    if (finished && query->offset) query->answer = {.success = true, .millisecondsSince1900 = now + *query->offset};
    query->answer.isDone = finished || now > query->deadline;
    return query->answer.isDone;
  });
}

}  // namespace platform
