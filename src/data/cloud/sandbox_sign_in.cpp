/*
 * Signs test players in without any real account. SignIn shows a sheet, the sheet's buttons end in
 * Answer, and the chosen id comes back to SandboxIdentities, which remembers it by provider and
 * makes the credential from it. Renew and GetCredentialState answer from that memory without a
 * sheet. An absent result stands for cancelling as well as for failure, so callers can't tell the
 * two apart.
 */
#include "data/cloud/sandbox_sign_in.h"

#include "engine/locale/locale.h"
#include "engine/ui/button.h"
#include "kit/kit.h"

namespace marvolune {
namespace {

using namespace platform;

const char* ProviderTerm(IdentityKind kind) {
  switch (kind) {
    case IdentityKind::SocialNetwork: return "LocalSignIn/Social";
    case IdentityKind::Apple: return "LocalSignIn/Apple";
    case IdentityKind::GamesService: return "LocalSignIn/Games";
  }
  // Reached only for a value outside the enumerators. Without a default in the switch, the
  // compiler can warn when a new kind has no case.
  return "LocalSignIn/Games";
}

// A sandbox credential names its player plainly; the sandbox backend takes it as it stands.
Identity SandboxIdentity(const std::string& userId) { return {userId, "sandbox-credential-" + userId}; }

}  // namespace

void SignInSheet::OnAwake() {
  BINDER_PROLOGUE();
  // A change of scene would otherwise take the sheet away and leave the sign-in without an answer.
  object.KeepAcrossScenes();
}

void SignInSheet::Answer(std::string userId) {
  if (!answered) return;
  // The callback is emptied before it runs, so a second tap finds nothing to call and one sheet
  // gives one answer.
  std::exchange(answered, {})(std::move(userId));
  object.Destroy();
}

Node SignInSheetTemplate(const std::string& provider) {
  namespace color = kit::color;
  namespace space = kit::space;
  namespace type = kit::type;
  Node heading = kit::Row({kit::Icon(Icon::User, kit::size::kIconM, color::kCyan),
                           kit::Grow(kit::Label("ProviderText", provider, type::kHeading.Left().Wrapped())),
                           kit::Tag("SandboxTag", Term("LocalBilling/Tag"), color::kGold)});
  Node notice = kit::Label("NoticeText", Term("LocalSignIn/Notice"), type::kNote.Wrapped());
  // The button names here and on the cancel button are those that SignInSheet's ON_CLICK handlers
  // name, so they must change together.
  Node players = kit::Column({kit::PrimaryButton("PlayerABtn", Term("LocalSignIn/PlayerA"), {.icon = Icon::User}),
                              kit::PrimaryButton("PlayerBBtn", Term("LocalSignIn/PlayerB"), {.icon = Icon::User})},
                             {.gap = space::kS});
  Node sheet = kit::Panel("Sheet", {heading, kit::Divider(), notice, players,
                                    kit::SecondaryButton("CancelBtn", Term("LocalBilling/Cancel"))});
  return kit::Screen(
             "SandboxSignIn",
             {kit::Scrim("Scrim"),
              kit::Page("Page", {kit::EaseIn(sheet).AlongBottom(0, Insets::Sides(space::kMargin, space::kMargin))})},
             kit::order::kCover)
      .With<SignInSheet>();
}

void SandboxIdentities::SignIn(IdentityKind kind, std::function<void(std::optional<Identity>)> done) {
  Later([this, kind, done] {
    // "cancel" ends here, before a sheet exists, while "fail" is looked at only after the player
    // has chosen. The mode is read again at that point, so a change made while the sheet is open
    // takes effect.
    if (mode == ServiceMode::Cancel) return done(std::nullopt);
    const Ref<Object> sheet = SignInSheetTemplate(Translate(ProviderTerm(kind))).Instantiate();
    sheet->Get<SignInSheet>()->answered = [this, kind, done](std::string userId) {
      Later([this, kind, done, userId] {
        if (userId.empty() || mode == ServiceMode::Fail) return done(std::nullopt);
        _signedIn[kind] = userId;
        // GetCredentialState looks at the withdrawals first, so a mark left here would keep a
        // player who has signed in again reported as revoked.
        _revoked.erase(kind);
        done(SandboxIdentity(userId));
      });
    };
  });
}

void SandboxIdentities::Renew(IdentityKind kind, std::function<void(std::optional<Identity>)> done) {
  Later([this, kind, done] {
    const auto signedIn = _signedIn.find(kind);
    // Someone who signed out, withdrew or hasn't signed in since the game started has nothing to
    // renew.
    if (signedIn == _signedIn.end() || !Works()) return done(std::nullopt);
    done(SandboxIdentity(signedIn->second));
  });
}

void SandboxIdentities::GetCredentialState(IdentityKind kind, std::string userId,
                                           std::function<void(std::optional<CredentialState>)> done) {
  Later([this, kind, userId, done] {
    // No value means that the state couldn't be found out, which is different from NotFound.
    if (!Works()) return done(std::nullopt);
    const auto revoked = _revoked.find(kind);
    // After "sandbox-a" signs in and withdraws, asking for "sandbox-a" gives Revoked and asking
    // for "sandbox-b" gives NotFound.
    if (revoked != _revoked.end() && revoked->second == userId) return done(CredentialState::Revoked);
    const auto signedIn = _signedIn.find(kind);
    done(signedIn != _signedIn.end() && signedIn->second == userId ? CredentialState::Authorized
                                                                   : CredentialState::NotFound);
  });
}

bool SandboxIdentities::SetMode(std::string_view name) {
  if (name != "revoke") return StandIn::SetMode(name);
  // "revoke" is an event and leaves the current mode alone. The sign-ins are emptied as the loop
  // takes them over, so Renew finds nobody by the time a handler runs.
  for (const auto& [kind, userId] : std::exchange(_signedIn, {})) {
    _revoked[kind] = userId;
    const auto handler = _revokedHandlers.find(kind);
    if (handler != _revokedHandlers.end() && handler->second) {
      // The handler is copied into the task, so replacing it through OnRevoked meanwhile doesn't
      // disturb this call.
      Later([revoked = handler->second] { revoked("The player has withdrawn the sandbox sign-in"); });
    }
  }
  return true;
}

}  // namespace marvolune
