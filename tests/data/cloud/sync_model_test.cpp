/*
 * Exercises the account side of the save: logging in to the backend, moving the save file up and
 * down, logging out, and signing in on Apple's sheet. Tests subscribe to a signal with Heard
 * before they make a call, then run a few frames and read what was heard. Login state lies partly
 * in the save model's identity fields and partly in the backend's session, and a cloud login needs
 * both.
 */
#include "data/cloud/sync_model.h"

#include "data/cloud/apple_sign_in.h"
#include "data/cloud/remote_usr_data.h"
#include "data/cloud/sandbox_sign_in.h"
#include "data/save/usr_data_model.h"
#include "engine/core/engine.h"
#include "platform/storage/files.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

struct SyncModelTest : GameTest {
  void SetUp() override { BootRoot(); }
  static IUsrDataModel& Usr() { return Get<IUsrDataModel>(); }
  static ISyncModel& Sync() { return Get<ISyncModel>(); }
  platform::CloudBackend& Backend() { return host->Get<platform::CloudBackend>(); }

  // Logs in to the backend as a chat-service player, as its login does.
  void LoginAs(const std::string& discordId) {
    // The identity is set along with the backend login because IsLogin for PlayFab is false
    // without one.
    Usr().DiscordUserId = discordId;
    Usr().LoginSdk = static_cast<int>(SyncSDK::Discord);
    Sync().PFLoginWithCustomID("discord_" + discordId);
    Frames(3);
  }
  // Picks a test player on the sandbox sheet that is showing.
  void ChooseOnSheet(const std::string& player) {
    // The sheet needs frames to appear before it can be found in the scene, and more afterwards
    // for its answer to take effect.
    Frames(2);
    const Ref<Object> sheet = Object::FindInScene("SandboxSignIn");
    ASSERT_TRUE(sheet);
    sheet->Get<SignInSheet>()->Answer(player);
    Frames(3);
  }
  // The path follows SyncUsrId, so it names the file of whichever account is logged in at the time
  // of the call.
  std::filesystem::path CloudFile() const {
    return profile / "cloud" / "files" / Usr().SyncUsrId / ISyncModel::UploadJsonFilename;
  }
};

TEST_F(SyncModelTest, ALoginToAnotherAccountIsAFirstLoginAndWithdrawsTheGrantToUpload) {
  Heard<SyncSDK, bool> logins(Get<LoginSignal>());
  EXPECT_FALSE(Sync().IsLogin(SyncSDK::PlayFab));

  LoginAs("123");
  const std::string first = Usr().SyncUsrId;
  EXPECT_FALSE(first.empty());
  EXPECT_TRUE(Usr().IsFirstLogin);
  EXPECT_TRUE(Sync().IsLogin(SyncSDK::PlayFab));
  ASSERT_EQ(logins.Count(), 1);
  EXPECT_EQ(logins.all[0], std::tuple(SyncSDK::PlayFab, true));

  // Logging in to the same account again clears the first-login mark but keeps the grant.
  Usr().GrantAutoAsync = true;
  LoginAs("123");
  EXPECT_EQ(Usr().SyncUsrId, first);
  EXPECT_FALSE(Usr().IsFirstLogin);
  EXPECT_TRUE(Usr().GrantAutoAsync);

  // A different account gets its own id, and a grant given for the previous account must not carry
  // over to it.
  LoginAs("456");
  EXPECT_NE(Usr().SyncUsrId, first);
  EXPECT_TRUE(Usr().IsFirstLogin);
  EXPECT_FALSE(Usr().GrantAutoAsync);
}

TEST_F(SyncModelTest, TheBackendAloneOrAnIdentityAloneIsNoCloudLogin) {
  // First half: identities without a backend session. Apple's own check is content with the id
  // alone.
  Usr().AppleLoginId = "apple-user";
  Usr().GoogleToken = "code";
  EXPECT_FALSE(Sync().IsLogin(SyncSDK::PlayFab));
  EXPECT_TRUE(Sync().IsLogin(SyncSDK::Apple));

  LoginAs("123");
  // Second half: the backend session stays, but every identity that could vouch for it is cleared.
  Usr().AppleLoginId.clear();
  Usr().GoogleToken.clear();
  Usr().DiscordUserId.clear();
  Usr().LoginSdk = 0;
  EXPECT_FALSE(Sync().IsLogin(SyncSDK::PlayFab));
}

TEST_F(SyncModelTest, DownloadsTellAMissingFileFromAFailure) {
  Heard<SyncSDK, FileFetch, std::string> fetched(Get<FetchFromRemoteSignal>());
  Heard<SyncSDK, bool> uploaded(Get<SyncToRemoteSignal>());
  Sync().PFFetchFile();  // not logged in
  Sync().PFUploadFile("{}");
  LoginAs("123");
  Sync().PFUploadFile("");  // nothing to send
  Sync().PFFetchFile();
  Frames(2);
  // The fetch before the login counts as Failed; the one after it finds no file and counts as
  // Missing. Both uploads fail, one for want of a login and one for its empty text.
  ASSERT_EQ(fetched.Count(), 2);
  EXPECT_EQ(std::get<1>(fetched.all[0]), FileFetch::Failed);
  EXPECT_EQ(std::get<1>(fetched.all[1]), FileFetch::Missing);
  EXPECT_EQ(uploaded.all,
            (std::vector<std::tuple<SyncSDK, bool>>{{SyncSDK::PlayFab, false}, {SyncSDK::PlayFab, false}}));
  EXPECT_FALSE(std::filesystem::exists(CloudFile()));

  Usr().Coin = 42;
  Usr().GrantAutoAsync = true;
  ASSERT_TRUE(Sync().UploadSave());
  Frames(2);
  EXPECT_EQ(std::get<1>(uploaded.all.back()), true);
  const auto stored = RemoteFromJson(platform::ReadFile(CloudFile()).value_or(""));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->coin, 42);
  // The file and the local save carry the same sync time after an upload.
  EXPECT_EQ(stored->syncDateTimeStr, Usr().SyncDateTimeStr);

  // The file exists by now, so an outage must be reported as Failed. Reported as Missing, it would
  // make a stored save look as if there were none.
  Backend().SetMode("fail-files");
  Sync().PFFetchFile();
  Frames(2);
  EXPECT_EQ(std::get<1>(fetched.all.back()), FileFetch::Failed);
  Backend().SetMode("ok");
  Sync().PFFetchFile();
  Frames(2);
  EXPECT_EQ(std::get<1>(fetched.all.back()), FileFetch::Found);
  EXPECT_EQ(RemoteFromJson(std::get<2>(fetched.all.back()))->coin, 42);
}

TEST_F(SyncModelTest, LoggingOutForgetsEveryCredential) {
  LoginAs("123");
  IUsrDataModel& usr = Usr();
  usr.AppleLoginId = "apple-user";
  usr.AppleToken = "apple-token";
  usr.GoogleToken = "code";
  usr.GrantAutoAsync = true;
  Sync().LogOut();
  for (const std::string* field : {&usr.AppleLoginId, &usr.AppleToken, &usr.GoogleToken, &usr.DiscordUserId,
                                   &usr.SyncUsrId, &usr.FacebookAccessToken}) {
    EXPECT_TRUE(field->empty());
  }
  EXPECT_FALSE(usr.GrantAutoAsync);
  EXPECT_EQ(usr.LoginSdk, 0);
  EXPECT_FALSE(Backend().IsLoggedIn());
  // With the session and the grant gone, an upload is refused at the call itself.
  EXPECT_FALSE(Sync().UploadSave());
}

TEST_F(SyncModelTest, AppleSignsInOnItsSheetKeepsItsTokenSealedAndForgetsAWithdrawnOne) {
  Heard<SyncSDK, bool> logins(Get<LoginSignal>());
  Sync().AppleLogin();
  ASSERT_TRUE(AppleSignInHelper::Instance());
  ChooseOnSheet("");  // cancelled
  // A cancelled sheet gives one failed Apple answer and no backend login.
  ASSERT_EQ(logins.Count(), 1);
  EXPECT_EQ(logins.all[0], std::tuple(SyncSDK::Apple, false));
  EXPECT_TRUE(Usr().AppleLoginId.empty());

  Sync().AppleLogin();
  ChooseOnSheet("sandbox-a");
  // Index 0 holds the cancelled attempt. Apple's answer comes before the backend's, and at()
  // throws instead of reading past the end if either is absent.
  EXPECT_EQ(logins.all.at(1), std::tuple(SyncSDK::Apple, true));
  EXPECT_EQ(logins.all.at(2), std::tuple(SyncSDK::PlayFab, true));
  EXPECT_EQ(Usr().AppleLoginId, "sandbox-a");
  EXPECT_EQ(Usr().LoginSdk, static_cast<int>(SyncSDK::Apple));
  EXPECT_TRUE(Sync().IsLogin(SyncSDK::PlayFab));
  const std::string token = Usr().AppleToken;
  ASSERT_FALSE(token.empty());
  EXPECT_EQ(StoredSave().find(token), std::string::npos) << "the token is stored sealed";

  // Still allowed: the stored token signs in to the same account again.
  const std::string account = Usr().SyncUsrId;
  // Only the backend's side is dropped; the Apple id and token stay in the save, so CheckAuth has
  // what it needs to log in again.
  Backend().ForgetAllCredentials();
  Sync().CheckAuth();
  Frames(4);
  EXPECT_TRUE(Backend().IsLoggedIn());
  EXPECT_EQ(Usr().SyncUsrId, account);

  // Withdrawn outside the game: the id and the token go, and a check finds nobody to sign in.
  host->Get<platform::Identities>().SetMode("revoke");
  // Nothing calls CheckAuth here: the withdrawal has to take effect by itself within these frames.
  Frames(2);
  EXPECT_TRUE(Usr().AppleLoginId.empty());
  EXPECT_TRUE(Usr().AppleToken.empty());
  EXPECT_FALSE(Sync().IsLogin(SyncSDK::Apple));

  // The id is put back by hand while the identity stays revoked, so this time the check itself has
  // to clear it.
  Usr().AppleLoginId = "sandbox-a";
  Backend().ForgetAllCredentials();
  Sync().CheckAuth();
  Frames(4);
  EXPECT_FALSE(Backend().IsLoggedIn());
  EXPECT_TRUE(Usr().AppleLoginId.empty());
}

}  // namespace
}  // namespace marvolune
