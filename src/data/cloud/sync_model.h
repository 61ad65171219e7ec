#pragma once

#include <optional>
#include <string>

#include "data/cloud/sync_signals.h"
#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

namespace marvolune {

class IUsrDataModel;
struct SyncUsrDataSignal;

// The one client of the cloud backend. It signs the player in with an outside identity, then in to the backend
// with it, and moves the cloud copy of the save. Every result comes back as a signal.
class ISyncModel {
 public:
  static constexpr char UploadJsonFilename[] = "_usr_data.json";

  virtual ~ISyncModel() = default;

  // Signs in to the backend again with a stored identity of that kind, if there is one.
  virtual void PFInit(SyncSDK kind) = 0;
  virtual void PFLoginWithCustomID(const std::string& id) = 0;
  virtual void PFLoginWithFacebook(const std::string& accessToken) = 0;
  virtual void PFLoginWithApple(const std::string& identityToken) = 0;
  virtual void PFLoginWithGoogle(const std::string& serverAuthCode) = 0;

  // `SyncToRemoteSignal` answers.
  virtual void PFUploadFile(const std::string& json) = 0;
  // `FetchFromRemoteSignal` answers.
  virtual void PFFetchFile() = 0;

  virtual void FBInit() = 0;
  virtual void FBLogin() = 0;
  virtual void GoogleInit() = 0;
  virtual void GoogleLogin() = 0;
  // Makes the Apple sign-in component, if there is none yet.
  virtual void AppleInit() = 0;
  virtual void AppleLogin() = 0;
  // Whether the stored Apple user still lets the game sign in; if so, signs in to the backend again.
  virtual void CheckAuth() = 0;
  virtual void AppleRevoke() = 0;
  virtual void DiscordLogin() = 0;

  virtual bool IsLogin(SyncSDK kind) const = 0;

  // Uploads the save when the player is logged in to the backend and has granted uploads; true if it started.
  // The caller stores the save afterwards.
  virtual bool UploadSave() = 0;
  // Forgets every login: the identities, the backend's credentials and the grant to upload.
  virtual void LogOut() = 0;

  // The backend's login, none while logged out.
  std::optional<platform::BackendLogin> backendLogin;
};

class SyncModel final : public ISyncModel, public Owner {
 public:
  void PFInit(SyncSDK kind) override;
  void PFLoginWithCustomID(const std::string& id) override;
  void PFLoginWithFacebook(const std::string& accessToken) override;
  void PFLoginWithApple(const std::string& identityToken) override;
  void PFLoginWithGoogle(const std::string& serverAuthCode) override;
  void PFUploadFile(const std::string& json) override;
  void PFFetchFile() override;
  void FBInit() override;
  void FBLogin() override;
  void GoogleInit() override;
  void GoogleLogin() override;
  void AppleInit() override;
  void AppleLogin() override;
  void CheckAuth() override;
  void AppleRevoke() override;
  void DiscordLogin() override;
  bool IsLogin(SyncSDK kind) const override;
  bool UploadSave() override;
  void LogOut() override;

 private:
  void LoginBackend(std::string provider, std::string credential);
  void PFLoginSuccess(const platform::BackendLogin& login);
  void PFLoginError(const std::string& error);
  void Save();

  Inject<IUsrDataModel> usrDataModel;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<LoginSignal> loginSignal;
  Inject<SyncToRemoteSignal> syncToRemote;
  Inject<FetchFromRemoteSignal> fetchFromRemote;
};

struct InjectSyncCommand {
  void Execute();
  Inject<ISyncModel> syncModel;
};

}  // namespace marvolune
