#pragma once

#include <functional>
#include <string>

#include "data/config/prefabs_paths.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"
#include "platform/accounts/accounts.h"

namespace marvolune {

// Apple's sign-in for the cloud sync: signs the player in, asking for the name and the e-mail address, checks that
// a stored user id is still allowed, and passes on the player's withdrawal of the game's sign-in. It lives on a
// resident object, made at start-up in a build that offers it. Nothing it hands on is written to the log.
class AppleSignInHelper : public Component {
 public:
  static constexpr const char* kTemplatePath = PrefabsPaths::AppleSignInHelper;

  // Whether it worked, and the user id it found.
  using AuthHandler = std::function<void(bool ok, std::string userId)>;

  static Ref<AppleSignInHelper> Instance();

  // `revoked` runs whenever the player withdraws the game's sign-in.
  void Init(std::function<void()> revoked);
  // One of the two is called, once; the error is only ever logged.
  void SignInWithApple(std::function<void(platform::Identity)> success, std::function<void(std::string)> error);
  // Nothing happens for an empty id, or where there is no Apple sign-in: `handler` is then never called.
  void CheckAuth(const std::string& userId, AuthHandler handler);
  void AttemptQuickLogin(AuthHandler handler);

 private:
  void OnAwake() override;

  platform::Identities* _appleAuthManager = nullptr;  // none where the platform has no Apple sign-in
};

Node AppleSignInHelperTemplate();

}  // namespace marvolune
