#include "engine/input/application.h"

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace engine {

Application& Application::Get() {
  Input::Get();  // it brings the news
  return Engine::Get<Application>();
}

const std::string& Application::LaunchUrl() const {
  static const std::string none;
  const auto* source = Engine::Current().host.Find<platform::InputSource>();
  return source ? source->launchUrl : none;
}

void Application::Quit() { Engine::Current().quitRequested = true; }

void Application::End() {
  SetFocus(false);
  Contain([&] { quitting.Dispatch(); });
}

void Application::Begin() {
  if (!std::exchange(_begun, true)) SetFocus(true);
}

void Application::SetFocus(bool hasFocus) {
  if (std::exchange(_hasFocus, hasFocus) != hasFocus) Contain([&] { focusChanged.Dispatch(hasFocus); });
}

void Application::SetPaused(bool paused) {
  if (std::exchange(_paused, paused) != paused) Contain([&] { pauseChanged.Dispatch(paused); });
}

}  // namespace engine
