/*
 * Passes addresses to xdg-open, and text to and from SDL's clipboard. OpenUrl and OpenWebUrl check
 * an address before they hand it to the subclass's Launch. SystemDesktop starts one process for
 * each address and collects the ended ones in Poll.
 */
#include "platform/window/desktop.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/log.h"

namespace platform {

bool IsOpenableUrl(std::string_view url) {
  const size_t colon = url.find(':');
  // An empty address has no colon, so front is never called on it. The leading letter keeps -x:y
  // from reading as an option.
  if (colon == std::string_view::npos || !SDL_isalpha(url.front())) return false;
  const std::string scheme(url.substr(0, colon));
  const auto fitsScheme = [](unsigned char c) { return SDL_isalnum(c) || c == '+' || c == '-' || c == '.'; };
  const auto isControl = [](unsigned char c) { return c < ' '; };
  return std::ranges::all_of(scheme, fitsScheme) && std::ranges::none_of(url, isControl) &&
         SDL_strcasecmp(scheme.c_str(), "file") != 0;
}

bool IsWebUrl(std::string_view url) {
  const auto startsWith = [url](std::string_view prefix) {
    return url.size() > prefix.size() && SDL_strncasecmp(url.data(), prefix.data(), prefix.size()) == 0;
  };
  return IsOpenableUrl(url) && (startsWith("http://") || startsWith("https://"));
}

bool Desktop::OpenWebUrl(const std::string& url) {
  if (IsWebUrl(url)) return Launch(url);
  // What follows ? or # stays out of the log; without either, the whole address is shown.
  LogWarning("Not opening \"{}\": it is no address of a web page", url.substr(0, url.find_first_of("?#")));
  return false;
}

bool Desktop::OpenUrl(const std::string& url) {
  if (IsOpenableUrl(url)) return Launch(url);
  LogWarning("Not opening \"{}\": it is no address of a page or an app", url.substr(0, url.find_first_of("?#")));
  return false;
}

bool RecordingDesktop::Launch(const std::string& url) {
  openedUrls.push_back(url);
  return true;
}

void SystemDesktop::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

std::string SystemDesktop::Clipboard() const {
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void SystemDesktop::Poll(double) {
  // A result of 0 means still running. An ended process is reaped by this call, or it would stay a
  // zombie.
  std::erase_if(_openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
}

// SDL's own opener waits for the program, which may be the browser itself.
bool SystemDesktop::Launch(const std::string& url) {
  std::string program = "xdg-open", argument = url;
  char* const arguments[] = {program.data(), argument.data(), nullptr};
  pid_t opener = 0;
  // Success says only that the program started, not that it opened the address. The error is the
  // return value, not errno.
  if (const int error = posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ)) {
    LogWarning("Can't start {}: {}", program, std::strerror(error));
    return false;
  }
  _openers.push_back(opener);
  return true;
}

}  // namespace platform
