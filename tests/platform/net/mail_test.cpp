#include "platform/net/mail.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "platform/log.h"
#include "support/mail_server.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::Not;

class MailTest : public testing::Test {
 protected:
  void SetUp() override {
    MakeCertificate(temp.path, "");
    MakeCertificate(temp.path, "other");
  }
  MailSettings Settings(const MailServer& server, std::string password = "right horse") {
    return {.host = "localhost:" + server.port,
            .account = "feedback@example.test",
            .password = std::move(password),
            .caFile = temp / "cert.pem"};
  }
  // Each completion, as the main thread hears it.
  std::vector<MailOutcome> SendAndWait(const MailSettings& settings, const std::string& subject,
                                       const std::string& body, size_t sends = 1) {
    std::vector<MailOutcome> outcomes;
    for (size_t i = 0; i < sends; ++i) {
      mailer->Send(settings, subject, body, [&](const MailOutcome& outcome) { outcomes.push_back(outcome); });
    }
    for (int wait = 0; wait < 20'000 && (outcomes.size() < sends || mailer->IsBusy()); ++wait) {
      usleep(1000);
      mailer->Poll(0);
    }
    for (int more = 0; more < 50; ++more) mailer->Poll(0);  // and nothing comes twice
    return outcomes;
  }

  TempFolder temp;
  std::unique_ptr<Mailer> mailer = MakeMailer();
};

TEST_F(MailTest, DeliversTheExactSubjectAndBodyAfterStartTls) {
  const MailServer server(temp.path, true);
  const auto outcomes = SendAndWait(Settings(server), "【Marvolune】Android_4.0.0_me@example.test",
                                    "Android_4.0.0_1_v1\nusrid : 42\nEmail: me@example.test\nThe ✨ song stutters.", 2);
  ASSERT_EQ(outcomes.size(), 2u) << "one completion for each send";
  EXPECT_TRUE(outcomes[0].sent) << outcomes[0].error;
  EXPECT_TRUE(outcomes[1].sent) << outcomes[1].error;
  EXPECT_EQ(server.Logins(), "feedback@example.test right horse\nfeedback@example.test right horse\n");
  const std::string mail = server.Mail(1);
  EXPECT_THAT(mail, HasSubstr("Subject: =?UTF-8?B?44CQTWFydm9sdW5l44CRQW5kcm9pZF80LjAuMF9tZUBleGFtcGxlLnRlc3Q=?=\r\n"));
  EXPECT_THAT(mail, HasSubstr("From: <feedback@example.test>\r\nTo: <feedback@example.test>\r\n"));
  EXPECT_THAT(mail, HasSubstr("Content-Type: text/plain; charset=UTF-8\r\n"));
  EXPECT_EQ(server.Body(1),
            "Android_4.0.0_1_v1\r\nusrid : 42\r\nEmail: me@example.test\r\nThe \xE2\x9C\xA8 song stutters.\r\n");
}

// Every line of a mail within the 998 bytes it may hold, and the body as it was written.
TEST_F(MailTest, ALongLineArrivesWholeInLinesAServerTakes) {
  const MailServer server(temp.path, true);
  std::string body;
  for (int i = 0; i < 500; ++i) body += "歌";  // 1,500 bytes and no line break
  body += "\nend";
  const auto outcomes = SendAndWait(Settings(server), "subject", body);
  ASSERT_EQ(outcomes.size(), 1u);
  ASSERT_TRUE(outcomes[0].sent) << outcomes[0].error;
  const std::string mail = server.Mail(1);
  for (size_t start = 0, end; start < mail.size(); start = end + 2) {
    end = mail.find("\r\n", start);
    if (end == std::string::npos) end = mail.size();
    EXPECT_LE(end - start, 998u) << "line at byte " << start;
  }
  EXPECT_EQ(server.Body(1), body.substr(0, 1500) + "\r\nend\r\n");
}

TEST_F(MailTest, GivesThePasswordToNoServerItCannotTrust) {
  {
    const MailServer plain(temp.path, false);
    const auto outcomes = SendAndWait(Settings(plain), "subject", "body");
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].sent) << "no STARTTLS, no login";
    EXPECT_EQ(plain.Logins(), "");
  }
  std::filesystem::remove(temp / "port");
  const MailServer server(temp.path, true);
  MailSettings stranger = Settings(server);
  stranger.caFile = temp / "othercert.pem";
  auto outcomes = SendAndWait(stranger, "subject", "body");
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_FALSE(outcomes[0].sent) << "a certificate from another authority";
  EXPECT_EQ(server.Logins(), "");

  outcomes = SendAndWait(Settings(server, "wrong horse"), "subject", "body");
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_FALSE(outcomes[0].sent);
  EXPECT_THAT(outcomes[0].error, HasSubstr("Login denied")) << "refused by the server, not timed out";
  EXPECT_THAT(outcomes[0].error, Not(HasSubstr("wrong horse")));
  EXPECT_THAT(server.Logins(), HasSubstr("wrong horse")) << "it got as far as the login";
  EXPECT_FALSE(std::filesystem::exists(temp / "mail-1.eml"));

  outcomes = SendAndWait({.host = "", .account = "feedback@example.test", .password = "x"}, "subject", "body");
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_FALSE(outcomes[0].sent) << "empty settings send nothing";
}

// A socket on a loopback port: listening but never answering, as a server that hangs, or closed again, so that
// nothing is there.
class LoopbackPort {
 public:
  explicit LoopbackPort(bool listening) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    bind(_socket, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    if (listening) {
      listen(_socket, 4);  // the kernel takes the connection; nobody ever greets it
    } else {
      close(std::exchange(_socket, -1));
    }
  }
  ~LoopbackPort() {
    if (_socket >= 0) close(_socket);
  }
  int port = 0;

 private:
  int _socket;
};

// Quitting never waits out a send's time-outs: a mail still on its way is given up, and the log says so.
TEST(MailQuit, GivesUpASendThatIsStillOnItsWay) {
  using Clock = std::chrono::steady_clock;
  std::vector<std::string> lines;
  const LogSink earlier = SetLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  SetLogEnabled(true);
  struct Case {
    bool listening;
    const char* what;
  };
  for (const Case& c : {Case{true, "a server that never answers"}, Case{false, "a closed port"}}) {
    lines.clear();
    const LoopbackPort port(c.listening);
    std::unique_ptr<Mailer> mailer = MakeMailer();
    bool done = false;
    mailer->Send({.host = fmt::format("127.0.0.1:{}", port.port), .account = "a@b.test", .password = "x"}, "subject",
                 "body", [&](const MailOutcome&) { done = true; });
    usleep(300'000);  // well into the connection
    const Clock::time_point quit = Clock::now();
    mailer.reset();
    EXPECT_LT(Clock::now() - quit, std::chrono::milliseconds(500)) << c.what;
    EXPECT_FALSE(done) << "nothing is reported after the quit";
    const bool givenUp =
        std::ranges::any_of(lines, [](const std::string& line) { return line.find("given up") != line.npos; });
    EXPECT_EQ(givenUp, c.listening) << c.what << ": only a send still on its way is given up";
  }
  SetLogSink(earlier);
}

// The address space the process holds, in kilobytes.
long HeldKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmSize:")) return std::stol(line.substr(7));
  }
  return -1;
}

// A game sends mail for as long as it runs: what each finished send held (its thread, and the thread's stack) is
// let go as later ones start, not kept until the quit.
TEST(MailThreads, FinishedSendsHoldNothingUntilTheQuit) {
  constexpr int kSends = 40;
  constexpr long kGrowthKilobytes = 64 * 1024;  // a thread's stack alone is 8 MB: forty kept would be 320 MB
  const LoopbackPort closed(false);
  std::unique_ptr<Mailer> mailer = MakeMailer();
  const MailSettings settings{.host = fmt::format("127.0.0.1:{}", closed.port), .account = "a@b.test", .password = "x"};
  long before = 0;
  for (int i = 0; i < kSends; ++i) {
    bool done = false;
    mailer->Send(settings, "subject", "body", [&](const MailOutcome& outcome) { done = !outcome.sent; });
    for (int wait = 0; wait < 5'000 && (!done || mailer->IsBusy()); ++wait) {
      usleep(1000);
      mailer->Poll(0);
    }
    ASSERT_TRUE(done) << "send " << i;
    if (i == 1) before = HeldKilobytes();  // after the first threads have set up what every thread shares
  }
  EXPECT_LT(HeldKilobytes() - before, kGrowthKilobytes);
}

TEST(MailText, AnAddressCannotWriteHeaders) {
  const std::string mail = ComposeMail("a@b.test", "hi\r\nBcc: evil@x.test\n", "x", "Mon, 1 Mar 2027 12:00:00 +0000");
  EXPECT_THAT(mail, Not(HasSubstr("\r\nBcc:")));
  EXPECT_EQ(EncodeSubject("hi\r\nBcc: evil@x.test\n"), "=?UTF-8?B?aGlCY2M6IGV2aWxAeC50ZXN0?=");
  EXPECT_EQ(EncodeSubject(""), "");
  // A long subject folds into words of whole characters.
  const std::string chinese = "反馈反馈反馈反馈反馈反馈反馈反馈反馈反馈";  // 60 bytes, three to a character
  const std::string encoded = EncodeSubject(chinese);
  EXPECT_EQ(
      encoded,
      "=?UTF-8?B?5Y+N6aaI5Y+N6aaI5Y+N6aaI5Y+N6aaI5Y+N6aaI5Y+N6aaI5Y+N6aaI5Y+N?=\r\n =?UTF-8?B?6aaI5Y+N6aaI5Y+N6aaI?=");
}

}  // namespace
}  // namespace platform
