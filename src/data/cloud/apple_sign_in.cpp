/*
 * Wraps the platform's identity service for Sign in with Apple: an interactive sign-in, a check on
 * a known user, and notice of a revoked sign-in. A single component, reached through Instance,
 * takes the service from the engine's host as it wakes and is kept across scenes. Results come
 * back through callbacks. On a host without the service the pointer stays null, and each method
 * that uses it tests for that first.
 */
#include "data/cloud/apple_sign_in.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace marvolune {
namespace {

using namespace platform;

struct TheAppleSignIn {
  Ref<AppleSignInHelper> instance;
};

const char* StateName(CredentialState state) {
  switch (state) {
    case CredentialState::Authorized: return "Authorized";
    case CredentialState::Revoked: return "Revoked";
    case CredentialState::NotFound: return "NotFound";
    case CredentialState::Transferred: return "Transferred";
  }
  // Reached only by a value outside the enum; the switch has no default.
  return "";
}

}  // namespace

Ref<AppleSignInHelper> AppleSignInHelper::Instance() { return Engine::Get<TheAppleSignIn>().instance; }

void AppleSignInHelper::OnAwake() {
  _appleAuthManager = Engine::Current().host.Find<Identities>();
  // The slot is filled here, so Instance is of use only after this component has woken; one that
  // wakes later takes the slot over.
  Engine::Get<TheAppleSignIn>().instance = this;
  object.KeepAcrossScenes();
}

void AppleSignInHelper::Init(std::function<void()> revoked) {
  if (!_appleAuthManager) return;
  _appleAuthManager->OnRevoked(IdentityKind::Apple, Bind([revoked](const std::string& words) {
                                 Log("=== Apple login Received revoked callback {}", words);
                                 if (revoked) revoked();
                               }));
}

// Calls either success or error for a result, without testing them for being empty, so both must
// be set. Without the service, error runs before this method returns.
void AppleSignInHelper::SignInWithApple(std::function<void(Identity)> success, std::function<void(std::string)> error) {
  Log("=== Apple login SignInWithApple");
  if (!_appleAuthManager) return error("There is no Apple sign-in here");
  _appleAuthManager->SignIn(IdentityKind::Apple, Bind([success, error](std::optional<Identity> credential) {
                              if (!credential) {
                                Log("=== Apple login Sign in with Apple failed cancelled or refused");
                                return error("cancelled or refused");
                              }
                              Log("=== Apple login SignInWithApple success");
                              success(std::move(*credential));
                            }));
}

// With no service or an empty id the handler isn't called at all, nor is it for a Transferred
// credential, so a caller can't count on an answer.
void AppleSignInHelper::CheckAuth(const std::string& userId, AuthHandler handler) {
  if (!_appleAuthManager || userId.empty()) return;
  _appleAuthManager->GetCredentialState(
      IdentityKind::Apple, userId, Bind([this, userId, handler](std::optional<CredentialState> state) {
        if (!state) {
          Log("=== Apple login Error while trying to get credential state the service can't be asked");
          return AttemptQuickLogin(handler);
        }
        Log("=== Apple login success state {}", StateName(*state));
        switch (*state) {
          case CredentialState::Authorized: return handler(true, userId);
          case CredentialState::Revoked:
          // A revoked or unknown id isn't a final no: another account may still be signed in, and
          // the renewal finds out.
          case CredentialState::NotFound: return AttemptQuickLogin(handler);
          case CredentialState::Transferred: return;
        }
      }));
}

// Without asking: only a player who is still signed in comes back.
void AppleSignInHelper::AttemptQuickLogin(AuthHandler handler) {
  if (!_appleAuthManager) return handler(false, "");
  _appleAuthManager->Renew(IdentityKind::Apple, Bind([handler](std::optional<Identity> credential) {
                             if (!credential) {
                               Log("=== Apple login Quick Login Failed nobody is signed in");
                               return handler(false, "");
                             }
                             Log("=== Apple login Quick Login success");
                             // The id passed on is the one the service returned, which may differ
                             // from the one given to CheckAuth.
                             handler(true, credential->userId);
                           }));
}

Node AppleSignInHelperTemplate() { return Node("AppleSignInHelper").With<AppleSignInHelper>(); }

}  // namespace marvolune
