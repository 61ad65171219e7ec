#pragma once

#include <functional>
#include <string>

#include "data/config/prefabs_paths.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace marvolune {

// The chat service's login: OAuth2 with PKCE in the system browser, which comes back to the game through the link
// "marvolune://discord_auth". The game then trades the code for a token and asks whose it is. Nothing of the
// exchange is written to the log.
class DiscordBehaviour : public Component {
 public:
  static constexpr const char* kTemplatePath = PrefabsPaths::DiscordBehaviour;
  static constexpr const char* kRedirectUri = "marvolune://discord_auth";
  // A player who comes back from the browser without logging in has failed after this long.
  static constexpr double kGiveUpSeconds = 5;

  // Whether it succeeded, and the player's id there; called exactly once for each login that ends.
  using LoginCallback = std::function<void(bool success, std::string userId)>;

  static Ref<DiscordBehaviour> Instance();

  // Opens the browser. A login under way is dropped without an answer.
  void Login(LoginCallback callback);
  void ParseDeepLink(const std::string& url);

  // The sign-in page's address for the login under way.
  std::string AuthorizeUrl() const;

 private:
  void OnAwake() override;
  void OnFocus(bool focused);
  Routine GetTokenCoroutine(std::string code);
  Routine LoadUserIdInternal(std::string accessToken);
  Routine DelayFail();
  void Finish(bool success, std::string userId);
  void StopDelayFail();

  LoginCallback _loginCallback;
  std::string _state;
  std::string _codeVerifier;
  std::string _codeChallenge;
  bool _isGettingAuthCodeFromDiscord = false;
  RoutineHandle _delayFailCoroutine;
  bool _delayFailRunning = false;
};

Node DiscordBehaviourTemplate();

}  // namespace marvolune
