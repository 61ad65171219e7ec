/*
 * Signs a player in through the browser: Login makes the secrets and opens the page, ParseDeepLink
 * takes the link that comes back, and two routines trade its code for a token and the token for
 * the player's id. The state text ties the link to the login that asked for it and stays set until
 * Finish, which wipes the secrets and answers the stored callback. A timer started by OnFocus ends
 * a login whose player returns without a link.
 */
#include "data/cloud/discord_login.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "data/config/flavor.h"
#include "engine/core/engine.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/input/application.h"
#include "platform/accounts/strong_random.h"
#include "platform/net/web.h"
#include "platform/window/desktop.h"

namespace marvolune {
namespace {

// QueryValue reads a value only as far as letters, digits and underscores go, so a sign such as
// '-' in here would cut the returned state short and no login would match.
constexpr char kStateAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr size_t kStateLength = 32;
constexpr size_t kVerifierBytes = 48;  // 64 characters
constexpr double kRequestSeconds = 20;

struct TheDiscordLogin {
  Ref<DiscordBehaviour> instance;
};

const Flavor& Settings() { return FlavorConfig::Instance().CurFlavor(); }

// Percent-encodes what a form body can't carry as it stands: kRedirectUri becomes
// "marvolune%3A%2F%2Fdiscord_auth".
std::string FormEncoded(std::string_view text) {
  std::string encoded;
  // Unsigned, because isalnum is undefined for a negative char, and a byte from 0x80 up must print
  // as two hex digits.
  for (const unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      encoded += static_cast<char>(c);
    } else {
      encoded += fmt::format("%{:02X}", c);
    }
  }
  return encoded;
}

// The member's text, or empty when the body isn't JSON or lacks it.
std::string TextIn(const std::string& body, std::string_view key) {
  try {
    const Json json = Json::Parse(body);
    const Json* value = json.IsObject() ? json.Find(key) : nullptr;
    // A member of another type counts as lacking, so an id sent as a number reads as empty.
    return value && value->IsString() ? value->AsString() : "";
  } catch (const std::exception&) {
    return "";
  }
}

// A member of the return link's query, as far as its value has letters, digits and underscores; of several, the
// last. The link comes from outside, in any length, so it is read in one pass.
std::optional<std::string> QueryValue(std::string_view url, std::string_view name) {
  const std::string prefix = std::string(DiscordBehaviour::kRedirectUri) + "?";
  const size_t start = url.find(prefix);
  if (start == url.npos) return std::nullopt;
  std::string_view query = url.substr(start + prefix.size());
  query = query.substr(0, query.find('#'));
  const std::string lead = std::string(name) + "=";
  const auto isWord = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
  std::optional<std::string> found;
  while (!query.empty()) {
    const std::string_view member = query.substr(0, query.find('&'));
    // The last member has no '&' behind it, so without the min its size plus one would run past
    // the end.
    query.remove_prefix(std::min(query.size(), member.size() + 1));
    if (!member.starts_with(lead)) continue;
    const std::string_view value = member.substr(lead.size());
    // From "code=ab1&state=X9" the name "code" finds "ab1". "code=ab-1" would give "ab", and
    // "code=" an empty text, which is not the same as nullopt for a missing member.
    found = std::string(value.begin(), std::ranges::find_if_not(value, isWord));
  }
  return found;
}

}  // namespace

Ref<DiscordBehaviour> DiscordBehaviour::Instance() { return Engine::Get<TheDiscordLogin>().instance; }

void DiscordBehaviour::OnAwake() {
  Ref<DiscordBehaviour>& instance = Engine::Get<TheDiscordLogin>().instance;
  // A second copy removes itself and leaves the first in place, with the login it may have under
  // way.
  if (instance) return object.Destroy();
  instance = this;
  object.KeepAcrossScenes();
  Listen(Application::Get().focusChanged, &DiscordBehaviour::OnFocus);
}

void DiscordBehaviour::Login(LoginCallback callback) {
  _loginCallback = std::move(callback);
  _state = platform::StrongRandomText(kStateLength, kStateAlphabet);
  _codeVerifier = platform::Base64UrlNoPadding(platform::StrongRandomBytes(kVerifierBytes));
  // Only this hash goes through the browser. The verifier itself follows in the token request,
  // which shows the service that both came from the same game.
  _codeChallenge = platform::Base64UrlNoPadding(platform::Sha256(_codeVerifier));
  _isGettingAuthCodeFromDiscord = true;
  if (!GetService<platform::Desktop>().OpenUrl(AuthorizeUrl())) {
    LogError("The chat service's sign-in page can't be opened");
    Finish(false, "");
  }
}

std::string DiscordBehaviour::AuthorizeUrl() const {
  return fmt::format(
      "{}/oauth2/authorize?response_type=code&client_id={}&scope=identify&state={}&redirect_uri={}"
      "&code_challenge_method=S256&code_challenge={}",
      Settings().discordAuthHost, Settings().discordClientId, _state, kRedirectUri, _codeChallenge);
}

void DiscordBehaviour::ParseDeepLink(const std::string& url) {
  // The link has come, so a later focus change must start no timer, and a running one must not end
  // the login during the requests: it allows 5 seconds, while each request may take 20.
  _isGettingAuthCodeFromDiscord = false;
  StopDelayFail();
  const std::optional<std::string> code = QueryValue(url, "code"), state = QueryValue(url, "state");
  // Outside a login _state is empty, and a link with a bare "state=" would equal it, hence the
  // check for emptiness.
  if (code && state && !_state.empty() && *state == _state) {
    StartRoutine(GetTokenCoroutine(*code));
    return;
  }
  LogError("The chat service's return link doesn't belong to a login under way");
  Finish(false, "");
}

Routine DiscordBehaviour::GetTokenCoroutine(std::string code) {
  Log("Getting TokenCoroutine...");
  const std::string body = fmt::format(
      "grant_type=authorization_code&code={}&redirect_uri={}&code_verifier={}&client_id={}", FormEncoded(code),
      FormEncoded(kRedirectUri), FormEncoded(_codeVerifier), FormEncoded(Settings().discordClientId));
  const std::shared_ptr<const platform::WebRequest> request =
      GetService<platform::Web>().Send({.url = Settings().discordApiHost + "/api/oauth2/token",
                                        .timeoutSeconds = kRequestSeconds,
                                        .method = "POST",
                                        .headers = {"Content-Type: application/x-www-form-urlencoded"},
                                        .body = body});
  while (!request->IsDone()) co_await NextFrame();
  if (!request->Succeeded()) {
    LogError("GetToken Error: {}, status {}", request->error, request->responseCode);
    Finish(false, "");
    co_return;
  }
  const std::string token = TextIn(request->body, "access_token");
  if (token.empty()) {
    LogError("GetToken Error: the answer holds no token");
    Finish(false, "");
    co_return;
  }
  // Finish is left to the next routine, so the callback waits until the id is known.
  StartRoutine(LoadUserIdInternal(token));
}

Routine DiscordBehaviour::LoadUserIdInternal(std::string accessToken) {
  Log("Loading UserIdInternal...");
  const std::shared_ptr<const platform::WebRequest> request =
      GetService<platform::Web>().Send({.url = Settings().discordUserHost + "/api/users/@me",
                                        .timeoutSeconds = kRequestSeconds,
                                        .headers = {"Authorization: Bearer " + accessToken}});
  while (!request->IsDone()) co_await NextFrame();
  if (!request->Succeeded()) {
    LogError("The chat service's user can't be read: {}, status {}", request->error, request->responseCode);
    Finish(false, "");
    co_return;
  }
  // An answer without an id is no login.
  const std::string id = TextIn(request->body, "id");
  if (id.empty()) LogError("The chat service's user answer holds no id");
  Finish(!id.empty(), id);
}

// The browser takes the focus while the player logs in. Getting it back without a link starts the
// countdown, and losing it again cancels that, so a player may switch to and fro without failing
// the login.
void DiscordBehaviour::OnFocus(bool focused) {
  if (focused && _isGettingAuthCodeFromDiscord) {
    StopDelayFail();
    _delayFailCoroutine = StartRoutine(DelayFail());
    _delayFailRunning = true;
    LogError("The chat service's login gives up unless the browser answers");
  } else if (!focused && _delayFailRunning) {
    StopDelayFail();
    LogError("The chat service's login waits for the browser again");
  }
}

Routine DiscordBehaviour::DelayFail() {
  co_await Seconds(kGiveUpSeconds);
  // Cleared first, so that StopDelayFail inside Finish doesn't stop the very routine that is
  // calling it.
  _delayFailRunning = false;
  // An empty state means that the login has already ended, for instance because the browser
  // couldn't be opened.
  if (!_state.empty()) Finish(false, "");
}

void DiscordBehaviour::StopDelayFail() {
  if (!_delayFailRunning) return;
  _delayFailCoroutine.Stop();
  _delayFailRunning = false;
}

void DiscordBehaviour::Finish(bool success, std::string userId) {
  _state.clear();
  _codeVerifier.clear();
  StopDelayFail();
  // The callback is taken out before it runs, so a second Finish calls nobody, and the callback
  // may itself start a new Login.
  if (LoginCallback callback = std::exchange(_loginCallback, {})) callback(success, success ? std::move(userId) : "");
}

Node DiscordBehaviourTemplate() { return Node("DiscordBehaviour").With<DiscordBehaviour>(); }

}  // namespace marvolune
