/*
 * Sends feedback to a real mail server on loopback and checks both ends: the mail the server
 * stored and what the game logged. SetUp prepares the server and the settings before the game
 * boots. A test then changes the player's data or the password, calls StartSend and runs frames
 * through WaitFor until the outcome shows.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "data/config/flavor.h"
#include "data/save/usr_data_model.h"
#include "engine/input/application.h"
#include "platform/storage/preferences.h"
#include "popups/feedback/send_email_server.h"
#include "support/game_test.h"
#include "support/mail_server.h"

namespace marvolune {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The game's feedback, as the developers' mailbox receives it: a real server on loopback, named by the device's
// flavour file as a developer's device would be set up.
class FeedbackMailTest : public GameTest {
 protected:
  void SetUp() override {
    platform::MakeCertificate(certificates.path, "");
    server.emplace(certificates.path, true);
    // The port is known only once the server runs, so the file is written after it and before the
    // boot. fmt::format turns the doubled braces into single ones.
    std::ofstream(profile / "flavor.json") << fmt::format(
        R"({{"feedbackMailHost": "localhost:{}", "feedbackMailAccount": "feedback@example.test",
            "feedbackMailPassword": "right horse", "feedbackMailCaFile": "{}"}})",
        server->port, (certificates / "cert.pem").string());
    // A developer's device, whose log stays on.
    platform::Preferences(profile.path).SetInt("enable_debug", 1);
    BootRoot();
  }
  // The server is real: each frame lets a millisecond of real time pass.
  bool WaitFor(const std::function<bool()>& done) {
    return RunUntil(
        [&] {
          usleep(1000);
          return done();
        },
        120);
  }
  bool Received(int number) { return std::filesystem::exists(certificates / fmt::format("mail-{}.eml", number)); }

  // Members are destroyed in reverse order, so the server goes before the folder it works in.
  TempFolder certificates;
  std::optional<platform::MailServer> server;
};

TEST_F(FeedbackMailTest, TheMessageArrivesWithTheBuildAndThePlayer) {
  Get<IUsrDataModel>().UsrId = "42";
  const std::string version = Application::Get().version;
  ASSERT_FALSE(version.empty()) << "the game names its version as it starts";
  SendEmailServer::Instance().StartSend("The second song stutters.", "me@example.test\r\nBcc: evil@example.test");
  // The file comes from the server and the log line from the game, so the test waits for both.
  ASSERT_TRUE(WaitFor([&] { return Received(1) && log.Contains("SendCompleted"); }));
  EXPECT_TRUE(log.Contains("success")) << "the real outcome, once it is known";

  const std::string mail = server->Mail(1);
  // The 4 steps past \r\n\r\n, so the headers keep their closing breaks and hold nothing of the
  // body.
  const size_t bodyStart = mail.find("\r\n\r\n") + 4;
  const std::string headers = mail.substr(0, bodyStart);
  EXPECT_THAT(headers, Not(HasSubstr("\r\nBcc:"))) << "a line break in the address writes no header";
  EXPECT_THAT(headers, HasSubstr("Subject: =?UTF-8?B?")) << "the subject is encoded";
  const std::string body = server->Body(1);
  EXPECT_THAT(body, StartsWith(fmt::format("{}_{}_", Application::Get().platform, version)));
  // The address is kept whole, break included, but as text of the body, after the headers have
  // ended.
  EXPECT_THAT(body, HasSubstr("\r\nusrid : 42\r\nEmail: me@example.test\r\nBcc: evil@example.test\r\n"
                              "The second song stutters.\r\n"));
  EXPECT_THAT(server->Logins(), Not(HasSubstr("\n\n")));
  EXPECT_FALSE(log.Contains("right horse")) << "the password is never logged";
}

// A server that refuses the login: the send completes once, logs why and never "success".
TEST_F(FeedbackMailTest, ARefusedSendLogsItsFailureAndNoSuccess) {
  // Replaces the password given in the flavour file, so it comes after SetUp and before StartSend.
  FlavorConfig::Instance().CurFlavor().feedbackMailPassword = "wrong horse";
  int completions = 0;
  SendEmailServer::Instance().StartSend("The second song stutters.", "", [&] { ++completions; });
  ASSERT_TRUE(WaitFor([&] { return log.Contains("SendCompleted"); }));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Received(1));
  EXPECT_TRUE(log.Contains("The feedback mail wasn't sent: "));
  EXPECT_FALSE(log.Contains("success"));
}

// With SyncUsrId set, the id line reads pid, and an empty address leaves out the Email line, so
// the message follows the id directly.
TEST_F(FeedbackMailTest, APlayerWithACloudAccountGoesByItsId) {
  Get<IUsrDataModel>().SyncUsrId = "cloud-7";
  SendEmailServer::Instance().StartSend("Hello there.", "");
  ASSERT_TRUE(WaitFor([&] { return Received(1); }));
  const std::string body = server->Body(1);
  EXPECT_THAT(body, HasSubstr("\r\npid : cloud-7\r\nHello there.\r\n"));
  EXPECT_THAT(body, Not(HasSubstr("Email: ")));
}

}  // namespace
}  // namespace marvolune
