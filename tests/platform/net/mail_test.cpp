#include "platform/net/mail.h"

#include <gmock/gmock.h>
#include <unistd.h>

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
