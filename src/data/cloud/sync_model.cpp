/*
 * Keeps the save in the cloud in two steps: a provider signs the player in and leaves a credential
 * in the save, then LoginBackend trades that credential for the backend's own login, which uploads
 * and fetches need. Each step reports through loginSignal, first under the provider's kind and
 * then under PlayFab, so a success can be followed by a failure. The credentials stay in the save
 * but backendLogin only in memory, which is why PFInit logs in again after a restart. Transfers
 * report their outcomes through signals of their own.
 */
#include "data/cloud/sync_model.h"

#include "data/cloud/apple_sign_in.h"
#include "data/cloud/discord_login.h"
#include "data/cloud/remote_usr_data.h"
#include "data/config/flavor.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "services/analytics/analytics.h"

namespace marvolune {
namespace {

using namespace platform;

CloudBackend& Backend() { return GetService<CloudBackend>(); }
Identities& Ids() { return GetService<Identities>(); }

}  // namespace

// A build that offers Apple's sign-in has its component from the start, so that a withdrawal is heard.
void InjectSyncCommand::Execute() {
  // Does nothing unless the save says that the social network was the last login.
  syncModel->FBInit();
  if (FlavorConfig::Instance().CurFlavor().appleSync) syncModel->AppleInit();
}

bool SyncModel::IsLogin(SyncSDK kind) const {
  const IUsrDataModel& usr = *usrDataModel;
  // The social network's client needs no setting up here, so it counts as ready.
  const bool social = usr.LoginSdk == static_cast<int>(SyncSDK::Facebook);
  switch (kind) {
    case SyncSDK::PlayFab:
      // The backend's session alone isn't enough: a provider's sign-in must still stand behind it.
      // When AppleRevoke clears the only id, this turns false and UploadSave stops, although
      // backendLogin is still set. The other kinds look only at the save, so after a restart Apple
      // can be logged in while PlayFab isn't yet.
      return Backend().IsLoggedIn() && backendLogin &&
             (social || !usr.AppleLoginId.empty() || !usr.GoogleToken.empty() || !usr.DiscordUserId.empty());
    case SyncSDK::Facebook: return social && !usr.SyncUsrId.empty();
    case SyncSDK::Apple: return !usr.AppleLoginId.empty();
    case SyncSDK::Google: return !usr.GoogleToken.empty();
    case SyncSDK::Discord: return !usr.DiscordUserId.empty();
    default: return false;
  }
}

// Brings the backend login back from what the save remembers. The social network gives a fresh
// token or silently nothing, Apple's stored token is used again, and Google goes through
// GoogleLogin, which may end up asking the player.
void SyncModel::PFInit(SyncSDK kind) {
  if (!IsLogin(kind)) return;
  switch (kind) {
    case SyncSDK::Facebook:
      Ids().Renew(IdentityKind::SocialNetwork, Bind([this](std::optional<Identity> identity) {
                    if (identity) PFLoginWithFacebook(identity->token);
                  }));
      break;
    case SyncSDK::Apple: PFLoginWithApple(usrDataModel->AppleToken); break;
    case SyncSDK::Google:
      Log("PFLoginWithGoogle ");
      GoogleLogin();
      break;
    default: break;  // a chat-service login isn't renewed
  }
}

// The provider's name is part of the key under which the local backend files an account, so
// renaming one of these would give returning players there a new, empty account.
void SyncModel::PFLoginWithCustomID(const std::string& id) { LoginBackend("custom", id); }
void SyncModel::PFLoginWithFacebook(const std::string& accessToken) { LoginBackend("facebook", accessToken); }
void SyncModel::PFLoginWithApple(const std::string& identityToken) { LoginBackend("apple", identityToken); }
void SyncModel::PFLoginWithGoogle(const std::string& serverAuthCode) { LoginBackend("google", serverAuthCode); }

void SyncModel::LoginBackend(std::string provider, std::string credential) {
  Backend().Login(std::move(provider), std::move(credential), Bind([this](const CloudBackend::LoginAnswer& answer) {
                    // A login without a player id counts as a failure, since the id is what
                    // PFLoginSuccess compares and stores.
                    if (answer.login && !answer.login->playerId.empty()) return PFLoginSuccess(*answer.login);
                    PFLoginError(answer.login ? "The answer has no player id" : answer.error);
                  }));
}

void SyncModel::PFLoginSuccess(const platform::BackendLogin& login) {
  Log("PFLoginSuccess");
  IUsrDataModel& usr = *usrDataModel;
  backendLogin = login;
  // Must come before SyncUsrId is overwritten below. With "A1" stored, a login as "A1" isn't a
  // first one and keeps the automatic sync, while "B2", or any id after LogOut has emptied the
  // field, is.
  usr.IsFirstLogin = usr.SyncUsrId != login.playerId;
  // Another account's cloud file is not this save's: the player chooses again before anything goes up.
  if (usr.IsFirstLogin) usr.GrantAutoAsync = false;
  usr.SyncUsrId = login.playerId;
  Analytics::Login(usr.SyncUsrId);
  usr.SyncSdk = static_cast<int>(SyncSDK::PlayFab);
  // Stored before the signal goes out, so a listener that starts a fetch or an upload finds the
  // login complete. This also stores the credential that the provider's step has put into the
  // save.
  Save();
  loginSignal->Dispatch(SyncSDK::PlayFab, true);
}

// The provider's credential stays in the save, so a later PFInit can try again.
void SyncModel::PFLoginError(const std::string& error) {
  LogWarning("The backend login failed: {}", error);
  loginSignal->Dispatch(SyncSDK::PlayFab, false);
}

void SyncModel::PFUploadFile(const std::string& json) {
  // Answers at once without calling the backend, so whoever waits for the signal isn't left
  // hanging and an empty text never replaces the cloud file.
  if (!backendLogin || json.empty()) return syncToRemote->Dispatch(SyncSDK::PlayFab, false);
  Backend().UploadFile(*backendLogin, UploadJsonFilename, json,
                       Bind([this](bool ok) { syncToRemote->Dispatch(SyncSDK::PlayFab, ok); }));
}

void SyncModel::PFFetchFile() {
  if (!backendLogin) return fetchFromRemote->Dispatch(SyncSDK::PlayFab, FileFetch::Failed, "Not logged in");
  Backend().FetchFile(*backendLogin, UploadJsonFilename, Bind([this](const CloudBackend::FetchAnswer& answer) {
    // The text is the file itself when the outcome is Found; the local backend puts a message
    // there otherwise.
    fetchFromRemote->Dispatch(SyncSDK::PlayFab, answer.outcome, answer.text);
  }));
}

void SyncModel::FBInit() { PFInit(SyncSDK::Facebook); }

void SyncModel::FBLogin() {
  Ids().SignIn(IdentityKind::SocialNetwork, Bind([this](std::optional<Identity> identity) {
                 if (!identity) return loginSignal->Dispatch(SyncSDK::Facebook, false);
                 // The save is filled before the signal, so a listener that asks for the current
                 // provider already sees the new one.
                 usrDataModel->LoginSdk = static_cast<int>(SyncSDK::Facebook);
                 usrDataModel->FacebookAccessToken = identity->token;
                 loginSignal->Dispatch(SyncSDK::Facebook, true);
                 PFLoginWithFacebook(identity->token);
               }));
}

void SyncModel::GoogleInit() {
  // IsLogin looks only at the stored Google token, which can remain after the player has moved to
  // another provider. This check keeps such a leftover from taking over the login.
  if (usrDataModel->LoginSdk != static_cast<int>(SyncSDK::Google)) return;
  PFInit(SyncSDK::Google);
  Log("PF GoogleInit");
}

void SyncModel::GoogleLogin() {
  // A player still signed in gets a fresh code without being asked.
  auto signedIn = Bind([this](std::optional<Identity> identity) {
    if (!identity) {
      // Reached when there is nothing to renew. Only a refusal here counts as a failed login; both
      // ways to an identity fill the same fields and go on to the backend.
      Ids().SignIn(IdentityKind::GamesService, Bind([this](std::optional<Identity> asked) {
                     if (!asked) return loginSignal->Dispatch(SyncSDK::Google, false);
                     usrDataModel->LoginSdk = static_cast<int>(SyncSDK::Google);
                     usrDataModel->GoogleToken = asked->token;
                     loginSignal->Dispatch(SyncSDK::Google, true);
                     PFLoginWithGoogle(asked->token);
                   }));
      return;
    }
    usrDataModel->GoogleToken = identity->token;
    usrDataModel->LoginSdk = static_cast<int>(SyncSDK::Google);
    loginSignal->Dispatch(SyncSDK::Google, true);
    PFLoginWithGoogle(identity->token);
  });
  Ids().Renew(IdentityKind::GamesService, std::move(signedIn));
}

void SyncModel::AppleInit() {
  // May be called again at no cost: start-up calls it in builds that offer Apple's sign-in, and
  // AppleLogin calls it in case that hasn't happened.
  if (AppleSignInHelper::Instance()) return;
  Resources::Instantiate(AppleSignInHelper::kTemplatePath);
  // The instance is looked up again because the template's own component is what registers it. If
  // none turns up, AppleLogin reports a failure.
  if (const Ref<AppleSignInHelper> helper = AppleSignInHelper::Instance()) helper->Init(Bind(&SyncModel::AppleRevoke));
}

void SyncModel::AppleLogin() {
  Log("====== AppleLogin start");
  AppleInit();
  const Ref<AppleSignInHelper> helper = AppleSignInHelper::Instance();
  if (!helper) return loginSignal->Dispatch(SyncSDK::Apple, false);
  helper->SignInWithApple(Bind([this](const Identity& credential) {
                            IUsrDataModel& usr = *usrDataModel;
                            // The id is kept for CheckAuth to ask about later, the token for
                            // logging in to the backend, now and from PFInit.
                            usr.AppleLoginId = credential.userId;
                            usr.AppleToken = credential.token;  // sealed whenever the save is stored
                            usr.LoginSdk = static_cast<int>(SyncSDK::Apple);
                            loginSignal->Dispatch(SyncSDK::Apple, true);
                            PFLoginWithApple(usr.AppleToken);
                          }),
                          Bind([this](const std::string&) {
                            Log("====== AppleLogin error");
                            loginSignal->Dispatch(SyncSDK::Apple, false);
                          }));
}

void SyncModel::CheckAuth() {
  Log("====== AppleLogin check auth start");
  const Ref<AppleSignInHelper> helper = AppleSignInHelper::Instance();
  // Without the component nothing can be asked, so the stored credentials stay as they are and no
  // backend login is started.
  if (!helper) return;
  helper->CheckAuth(usrDataModel->AppleLoginId, Bind([this](bool ok, const std::string&) {
                      if (!ok) {
                        Log("====== AppleLogin check auth failed");
                        return AppleRevoke();
                      }
                      Log("====== AppleLogin check auth success");
                      // The sign-in still stands, so the stored token is used to log in to the
                      // backend again.
                      PFInit(SyncSDK::Apple);
                    }));
}

// A withdrawn sign-in keeps no credential behind.
void SyncModel::AppleRevoke() {
  usrDataModel->AppleLoginId.clear();
  usrDataModel->AppleToken.clear();
  Save();
}

void SyncModel::DiscordLogin() {
  try {
    // The component is made at the first login and stays. Its OnAwake must have filled the
    // instance by the time Instantiate returns, since the next line uses it.
    if (!DiscordBehaviour::Instance()) Resources::Instantiate(DiscordBehaviour::kTemplatePath);
    DiscordBehaviour::Instance()->Login(Bind([this](bool success, std::string userId) {
      if (!success || userId.empty()) {
        LogError("DiscordLogin failed");
        return loginSignal->Dispatch(SyncSDK::Discord, false);
      }
      usrDataModel->LoginSdk = static_cast<int>(SyncSDK::Discord);
      usrDataModel->DiscordUserId = userId;
      loginSignal->Dispatch(SyncSDK::Discord, true);
      // The prefix keeps these ids apart from other custom ones: a user "42" logs in as
      // "discord_42", which the local backend files under "custom:discord_42".
      PFLoginWithCustomID("discord_" + usrDataModel->DiscordUserId);
    }));
  } catch (const std::exception& error) {
    // An exception while the login is being started becomes a failed login, so the listener still
    // gets its answer.
    LogError("DiscordLogin Exception: {}", error.what());
    loginSignal->Dispatch(SyncSDK::Discord, false);
  }
}

// True means only that an upload was started; whether it worked comes later through syncToRemote.
// False means that the player isn't logged in or hasn't granted the automatic sync, and then no
// signal follows.
bool SyncModel::UploadSave() {
  if (!IsLogin(SyncSDK::PlayFab) || !usrDataModel->GrantAutoAsync) return false;
  const RemoteUsrData remote = CloneRemote(*usrDataModel);
  // The save keeps the very stamp that goes into the file, so the two can be compared later.
  usrDataModel->SyncDateTimeStr = remote.syncDateTimeStr;
  PFUploadFile(RemoteToJson(remote));
  return true;
}

void SyncModel::LogOut() {
  IUsrDataModel& usr = *usrDataModel;
  usr.GoogleToken.clear();
  usr.DiscordUserId.clear();
  usr.AppleLoginId.clear();
  usr.AppleToken.clear();
  usr.FacebookAccessToken.clear();
  // With the id gone, the next login counts as a first one even for the same account, so the
  // automatic sync has to be granted anew.
  usr.SyncUsrId.clear();
  usr.GrantAutoAsync = false;
  // Needs LoginSdk as it was, so the field is reset only at the end.
  if (usr.LoginSdk == static_cast<int>(SyncSDK::Facebook)) Ids().SignOut(IdentityKind::SocialNetwork);
  Backend().ForgetAllCredentials();
  backendLogin.reset();
  usr.LoginSdk = 0;
}

// Only asks for the save to be stored; the writing is up to whoever listens to the signal.
void SyncModel::Save() { syncUsrData->Dispatch(); }

}  // namespace marvolune
