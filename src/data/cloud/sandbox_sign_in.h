#pragma once

#include <functional>
#include <map>
#include <string>

#include "binder/runtime/binder.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"
#include "platform/accounts/accounts.h"
#include "services/local/stand_in.h"

namespace marvolune {

// The sandbox sign-in: which of two test players signs in, or none. It says plainly that no real account is used.
class SignInSheet : public Component {
 public:
  // Called once, as the sheet goes: the chosen player's id, or empty.
  std::function<void(std::string userId)> answered;

  void Answer(std::string userId);

 private:
  BINDER_INJECT void OnAwake() override;
  // The two test players.
  ON_CLICK("PlayerABtn") void OnPlayerA() { Answer("sandbox-a"); }
  ON_CLICK("PlayerBBtn") void OnPlayerB() { Answer("sandbox-b"); }
  ON_CLICK("CancelBtn") void OnCancel() { Answer(""); }
};

// `provider` is already in words.
Node SignInSheetTemplate(const std::string& provider);

// Sign-ins that ask on a sheet and remember who is signed in until the game quits. The credential of a sandbox
// player is made from its id, so that every profile signs the same player in to the same backend account.
// "fail" refuses every sign-in, "cancel" cancels it before its sheet shows, and "hang" holds every answer back.
// "revoke" is the player withdrawing every sign-in outside the game, as a phone's settings allow.
class SandboxIdentities final : public StandIn<platform::Identities> {
 public:
  void SignIn(platform::IdentityKind kind, std::function<void(std::optional<platform::Identity>)> done) override;
  void Renew(platform::IdentityKind kind, std::function<void(std::optional<platform::Identity>)> done) override;
  void SignOut(platform::IdentityKind kind) override { _signedIn.erase(kind); }
  void GetCredentialState(platform::IdentityKind kind, std::string userId,
                          std::function<void(std::optional<platform::CredentialState>)> done) override;
  void OnRevoked(platform::IdentityKind kind, std::function<void(std::string)> revoked) override {
    _revokedHandlers[kind] = std::move(revoked);
  }
  bool SetMode(std::string_view name) override;

 private:
  std::map<platform::IdentityKind, std::string> _signedIn;
  std::map<platform::IdentityKind, std::string> _revoked;  // the player last withdrawn, by kind
  std::map<platform::IdentityKind, std::function<void(std::string)>> _revokedHandlers;
};

}  // namespace marvolune
