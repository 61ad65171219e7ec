#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/service.h"

namespace platform {

// The outside identities a player can sign in with.
enum class IdentityKind { SocialNetwork, Apple, GamesService };

// What an identity provider hands back: who the player is there, and the credential the backend checks.
// The token is a secret: it is never logged or shown.
struct Identity {
  std::string userId;
  std::string token;
};

// Whether a player who signed in once still lets the game use that sign-in.
enum class CredentialState { Authorized, Revoked, NotFound, Transferred };

// The sign-in services of the phone's platforms. Each answers once, on a later frame, on the main thread.
class Identities : public Service {
 public:
  // Asks the player to sign in; none when they cancel or it fails.
  virtual void SignIn(IdentityKind kind, std::function<void(std::optional<Identity>)> done) = 0;
  // A fresh credential for the player who is still signed in, without asking; none when nobody is.
  virtual void Renew(IdentityKind kind, std::function<void(std::optional<Identity>)> done) = 0;
  virtual void SignOut(IdentityKind kind) = 0;
  // What the provider says of a user id that signed in before; none when it can't be asked.
  virtual void GetCredentialState(IdentityKind kind, std::string userId,
                                  std::function<void(std::optional<CredentialState>)> done) = 0;
  // Called whenever the player withdraws the game's sign-in outside the game, with the provider's words.
  virtual void OnRevoked(IdentityKind kind, std::function<void(std::string)> revoked) = 0;
};

// A login to the backend: the player id, and the entity that owns the player's files.
struct BackendLogin {
  std::string playerId;
  std::string entityId;
  std::string entityType;
};

// How a download went. `Missing` only when the backend itself says that the player has no such file.
enum class FileFetch { Found, Missing, Failed };

// The backend that keeps accounts and their files. Each call answers once, on a later frame, on the main thread.
class CloudBackend : public Service {
 public:
  struct LoginAnswer {
    std::optional<BackendLogin> login;
    std::string error;  // when there is no login
  };
  struct FetchAnswer {
    FileFetch outcome = FileFetch::Failed;
    std::string text;  // the file when found, else the error
  };

  // Signs in with an identity, making the account on first use. `provider` names where the credential comes from
  // ("apple", "google", "facebook", "custom"); for "custom" the credential is the id itself.
  virtual void Login(std::string provider, std::string credential, std::function<void(LoginAnswer)> done) = 0;
  virtual bool IsLoggedIn() const = 0;
  // Forgets the login and every stored credential.
  virtual void ForgetAllCredentials() = 0;

  virtual void UploadFile(BackendLogin login, std::string name, std::string text,
                          std::function<void(bool ok)> done) = 0;
  virtual void FetchFile(BackendLogin login, std::string name, std::function<void(FetchAnswer)> done) = 0;
};

}  // namespace platform
