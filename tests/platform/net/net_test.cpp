/*
 * Exercises web requests and network time queries against local servers. Both services work by
 * polling: a call hands back a shared answer at once, and the tests poll until that answer is
 * marked done. They then check how success, refusal, silence and unusable addresses are told
 * apart.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/net/network_time.h"
#include "platform/net/web.h"
#include "support/http_server.h"

namespace platform {
namespace {

// Gives up after 10,000 rounds of at least 1 ms without reporting it, so callers must check the
// outcome themselves.
void PollUntil(Service& service, const std::function<bool()>& done) {
  for (int milliseconds = 0; milliseconds < 10'000 && !done(); ++milliseconds) {
    usleep(1000);
    service.Poll(0);
  }
}

// An answer with an error status, such as 404, is a ProtocolError; a body cut short or a time-out
// is a ConnectionError.
TEST(WebTest, TellsTheKindsOfAnswerApart) {
  HttpServer server;
  server.Serve("/good", {"hello"});
  server.Serve("/cut", {.body = "hello", .cutShort = true});
  server.Serve("/silent", {.silent = true});
  const auto web = MakeWeb();
  const auto fetch = [&](const std::string& path, double timeout = 0) {
    const auto request = web->Send({server.Url() + path, timeout});
    PollUntil(*web, [&] { return request->IsDone(); });
    return *request;
  };

  const auto stuck = web->Send({server.Url() + "/silent"});  // Holds up neither the others nor the end.
  EXPECT_EQ(fetch("/good").body, "hello");
  EXPECT_EQ(fetch("/missing").result, WebResult::ProtocolError);
  EXPECT_EQ(fetch("/missing").responseCode, 404);
  EXPECT_EQ(fetch("/cut").result, WebResult::ConnectionError);
  EXPECT_EQ(fetch("/silent", 0.05).result, WebResult::ConnectionError);
  EXPECT_FALSE(stuck->IsDone());
}

TEST(WebTest, AnAddressWithoutAServerFailsOnTheNextFrame) {
  const auto web = MakeWeb();
  for (const char* url : {"", "/Android/config.json", "file:///etc/hostname"}) {
    const auto request = web->Send({url});
    EXPECT_FALSE(request->IsDone());
    web->Poll(0);
    EXPECT_EQ(request->result, WebResult::ConnectionError) << url;
  }
}

// Asks a server that says 2036-02-07 06:28:17.5, just after its 32-bit count of seconds has wrapped.
TimeAnswer AskServer(bool echoesOurStamp) {
  const LoopbackSocket server(SOCK_DGRAM);
  NetworkTime time(10);
  const auto answer = time.Ask(server.address);

  std::array<uint8_t, 48> request{};
  sockaddr_storage client{};
  socklen_t size = sizeof client;
  recvfrom(server.descriptor, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&client), &size);
  std::array<uint8_t, 48> reply{0x24, 2};
  // The client's stamp, bytes 40 to 47 of its question, returns in bytes 24 to 31, which ties the
  // reply to that question.
  if (echoesOurStamp) std::copy_n(&request[40], 8, &reply[24]);
  // Seconds are big-endian in bytes 40 to 43 and the fraction follows: 1 and 0x80 make 1.5 s past
  // the wrap, so 4,294,967,296 + 1.5 seconds since 1900.
  reply[43] = 1;
  reply[44] = 0x80;
  sendto(server.descriptor, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&client), size);

  PollUntil(time, [&] { return answer->isDone; });
  return *answer;
}

TEST(NetworkTimeTest, ReadsOnlyTheReplyToItsOwnQuestion) {
  const TimeAnswer answer = AskServer(true);
  EXPECT_TRUE(answer.success);
  // Lets the answer run from 1 ms before the server's time to 2,001 ms after it.
  EXPECT_NEAR(answer.millisecondsSince1900, 4'294'967'297'500 + 1000, 1001);
  EXPECT_FALSE(AskServer(false).success);
}

TEST(NetworkTimeTest, AlwaysAnswers) {
  NetworkTime time(0.05);
  const LoopbackSocket silent(SOCK_DGRAM);
  const auto unset = time.Ask("");
  const auto unanswered = time.Ask(silent.address);
  // Even an empty address is still pending when Ask returns; the first Poll completes it.
  EXPECT_FALSE(unset->isDone);
  time.Poll(0);
  EXPECT_TRUE(unset->isDone);
  PollUntil(time, [&] { return unanswered->isDone; });
  EXPECT_TRUE(unanswered->isDone);
  EXPECT_FALSE(unset->success || unanswered->success);
}

}  // namespace
}  // namespace platform
