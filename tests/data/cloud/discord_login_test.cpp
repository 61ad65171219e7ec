/*
 * Plays a whole browser login against a loopback HTTP server that stands in for the auth, API and
 * user hosts. StartLogin takes the state and the challenge out of the URL that the game asked to
 * open, the token handler checks the game's request against that challenge, and a test acts as the
 * browser by handing the driver a return link. The fixture's members carry these values from step
 * to step, so StartLogin must run before a link is built. Results are read from the login signal,
 * the save model and the server's request counts.
 */
#include "data/cloud/discord_login.h"

#include <regex>

#include "data/cloud/sync_model.h"
#include "data/save/usr_data_model.h"
#include "drive/driver.h"
#include "engine/core/engine.h"
#include "platform/accounts/strong_random.h"
#include "platform/storage/files.h"
#include "platform/window/desktop.h"
#include "support/game_test.h"
#include "support/http_server.h"

namespace marvolune {
namespace {

using Reply = HttpServer::Reply;

// Gives the first group of the first match, or an empty string when nothing matches, so a field
// left out of a request simply compares unequal. Patterns match anywhere in the text unless they
// are anchored.
std::string Captured(const std::string& text, const std::string& pattern) {
  std::smatch match;
  return std::regex_search(text, match, std::regex(pattern)) ? match[1].str() : "";
}

// A chat service on loopback. Its token exchange holds the code only for the verifier whose digest the sign-in page
// was shown.
struct DiscordLoginTest : GameTest {
  void SetUp() override {
    // Written before BootRoot, so that the boot already finds the loopback address. The doubled
    // braces are fmt's escape for literal ones, and {0} puts the one URL in all three hosts.
    ASSERT_TRUE(platform::WriteFile(
        profile / "flavor.json",
        fmt::format(R"({{"discordClientId": "1234567890123456789", "discordAuthHost": "{0}", "discordApiHost": "{0}",
                        "discordUserHost": "{0}"}})",
                    server.Url())));
    server.Handle("/api/oauth2/token", [this](const HttpServer::Request& request) {
      const std::string verifier = Captured(request.body, "code_verifier=([^&]*)");
      // The ^ requires grant_type to be the first field of the body. The handler reads challenge
      // when the request arrives, so it compares with the login started last.
      const bool good = Captured(request.body, "^grant_type=([^&]*)") == "authorization_code" &&
                        Captured(request.body, "code=([^&]*)") == "abc123" &&
                        Captured(request.body, "client_id=([^&]*)") == "1234567890123456789" &&
                        platform::Base64UrlNoPadding(platform::Sha256(verifier)) == challenge;
      return good ? Reply{.body = R"({"access_token": "granted-token", "token_type": "Bearer"})"}
                  : Reply{.body = R"({"error": "invalid_grant"})", .status = 400};
    });
    server.Handle("/api/users/@me", [this](const HttpServer::Request& request) {
      if (request.head.find("Authorization: Bearer granted-token") == std::string::npos) return Reply{.status = 401};
      // Read anew for each request, which lets a test change the answer between logins.
      return Reply{.body = userAnswer};
    });
    BootRoot();
    driver.emplace(*host);
  }

  // Starts a login and reads what the browser was asked to open.
  void StartLogin() {
    Get<ISyncModel>().DiscordLogin();
    auto& opened = host->Get<platform::Desktop>();
    const auto& urls = static_cast<platform::RecordingDesktop&>(opened).openedUrls;
    // Fatal, because back() on an empty list is undefined. The last URL is the one wanted, since a
    // test may start several logins on one desktop.
    ASSERT_FALSE(urls.empty());
    const std::string& url = urls.back();
    EXPECT_TRUE(url.starts_with(server.Url() + "/oauth2/authorize?response_type=code&client_id=1234567890123456789"
                                               "&scope=identify&state="))
        << url;
    EXPECT_NE(url.find("&redirect_uri=marvolune://discord_auth&code_challenge_method=S256&code_challenge="),
              std::string::npos);
    state = Captured(url, "state=([A-Z0-9]*)");
    // The = straight after the name skips code_challenge_method, and the $ requires the challenge
    // to be the last parameter.
    challenge = Captured(url, "code_challenge=([A-Za-z0-9_-]*)$");
  }

  // The driver's frames wait for the server in real time, as the game's would.
  void Await(const std::function<bool()>& condition) {
    // The condition is tested before each frame, so one that already holds costs no frame. It is
    // evaluated once more after the loop and must therefore be free of side effects.
    for (int frame = 0; frame < 600 && !condition(); ++frame) driver->Frames(1);
    EXPECT_TRUE(condition());
  }

  HttpServer server;
  std::string userAnswer = R"({"id": "123", "username": "runner"})";
  std::string state, challenge;
  std::optional<drive::Driver> driver;
};

TEST_F(DiscordLoginTest, TheReturnLinkTradesItsCodeWithTheVerifierAndSignsInToTheBackend) {
  Heard<SyncSDK, bool> logins(Get<LoginSignal>());
  StartLogin();
  EXPECT_EQ(state.size(), 32u);
  // A SHA-256 digest has 256 bits; at 6 bits a character that makes 43 characters without padding.
  EXPECT_EQ(challenge.size(), 43u);
  driver->Link("marvolune://discord_auth?code=abc123&state=" + state);
  // Two answers are due: first Discord's own, then the backend login that follows from it.
  Await([&] { return logins.Count() == 2; });
  EXPECT_EQ(logins.all, (std::vector<std::tuple<SyncSDK, bool>>{{SyncSDK::Discord, true}, {SyncSDK::PlayFab, true}}));
  IUsrDataModel& usr = Get<IUsrDataModel>();
  EXPECT_EQ(usr.DiscordUserId, "123");
  EXPECT_EQ(usr.LoginSdk, static_cast<int>(SyncSDK::Discord));
  EXPECT_NE(platform::ReadFile(profile / "cloud" / "accounts.json").value_or("").find("custom:discord_123"),
            std::string::npos);
  // The code, the state and the access token must all stay out of the log.
  EXPECT_FALSE(log.Contains("abc123"));
  EXPECT_FALSE(log.Contains(state));
  EXPECT_FALSE(log.Contains("granted-token"));
}

TEST_F(DiscordLoginTest, EveryOtherEndingFailsOnce) {
  struct Case {
    const char* what;
    std::string link;  // "{}" takes the login's state
    std::string userAnswer;
    bool leaveAndReturn = false;
  };
  const Case cases[] = {
      {"another state", "marvolune://discord_auth?code=abc123&state=FORGED", R"({"id": "123"})"},
      {"no state", "marvolune://discord_auth?code=abc123", R"({"id": "123"})"},
      {"a code the service refuses", "marvolune://discord_auth?code=stale&state={}", R"({"id": "123"})"},
      {"a user without an id", "marvolune://discord_auth?code=abc123&state={}", R"({"username": "runner"})"},
      {"a user answer that isn't JSON", "marvolune://discord_auth?code=abc123&state={}", "<html></html>"},
      {"no return from the browser", "", R"({"id": "123"})", true},
      // Read by a pattern, such a link once ran the game out of stack.
      {"a link padded far beyond what a browser sends",
       "marvolune://discord_auth?pad=" + std::string(200'000, 'a') + "&code=abc123&state=FORGED", R"({"id": "123"})"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    Heard<SyncSDK, bool> logins(Get<LoginSignal>());
    userAnswer = test.userAnswer;
    // The server counts on across the cases, so the count before this login is the base to compare
    // with.
    const int exchanges = server.RequestsFor("/api/oauth2/token");
    StartLogin();
    if (test.leaveAndReturn) {
      // Losing and regaining focus with no link in between is what the game sees when the player
      // comes back without signing in.
      driver->Focus(false);
      driver->Focus(true);
      // One second short of the limit, the login must still be open.
      RunFor(DiscordBehaviour::kGiveUpSeconds - 1);
      EXPECT_EQ(logins.Count(), 0);
    } else {
      // The format is only known at run time, hence fmt::runtime. A link without {} ignores the
      // extra argument.
      driver->Link(fmt::format(fmt::runtime(test.link), state));
    }
    Await([&] { return logins.Count() > 0; });
    RunFor(DiscordBehaviour::kGiveUpSeconds + 1);  // and no second answer
    EXPECT_EQ(logins.all, (std::vector<std::tuple<SyncSDK, bool>>{{SyncSDK::Discord, false}}));
    EXPECT_TRUE(Get<IUsrDataModel>().DiscordUserId.empty());
    // A forged state has to be turned away before the code is sent anywhere, so the count must not
    // move.
    if (test.link.find("FORGED") != std::string::npos) {
      EXPECT_EQ(server.RequestsFor("/api/oauth2/token"), exchanges);
    }
  }
}

}  // namespace
}  // namespace marvolune
