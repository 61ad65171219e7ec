/*
 * Keeps the focus and pause state and turns its changes into signals. `Input` calls `Begin` on
 * each step and the setters as window events come in; a setter compares with the stored flag, so a
 * repeated event dispatches nothing. The launch link and the profile folder are read from the host
 * when asked for.
 */
#include "engine/input/application.h"

#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/input/input.h"
#include "platform/storage/profile.h"

namespace engine {
namespace {

const bool kInspected = TypeRegistry::AddEngineTypes([](TypeRegistry& types) {
  types.Add<Application>("engine.Application")
      .One(&Application::Get)
      .Fields([](Application& application) {
        return std::vector{Named("version", application.version), Named("platform", application.platform)};
      })
      .Method("ProfileFolder", &Application::ProfileFolder)
      .Method("ScreenWidth", [](Application&) { return Engine::Current().host.screenWidth; })
      .Method("ScreenHeight", [](Application&) { return Engine::Current().host.screenHeight; })
      .Method("IsPaused", &Application::IsPaused)
      .Method("LaunchUrl", &Application::LaunchUrl);
});

}  // namespace

Application& Application::Get() {
  Input::Get();  // it brings the news
  return Engine::Get<Application>();
}

const std::string& Application::LaunchUrl() const {
  // Static, since the function returns a reference that has to outlive the call.
  static const std::string none;
  const auto* source = Engine::Current().host.Find<platform::InputSource>();
  return source ? source->launchUrl : none;
}

std::string Application::ProfileFolder() const {
  const auto* profile = Engine::Current().host.Find<platform::Profile>();
  return profile ? profile->folder.string() : "";
}

void Application::Quit() { Engine::Current().quitRequested = true; }

void Application::End() {
  SetFocus(false);
  Contain([&] { quitting.Dispatch(); });
}

void Application::Begin() {
  // Only the first call gives the focus: a later frame must not win back one lost since.
  if (!std::exchange(_begun, true)) SetFocus(true);
}

void Application::SetFocus(bool hasFocus) {
  if (std::exchange(_hasFocus, hasFocus) != hasFocus) Contain([&] { focusChanged.Dispatch(hasFocus); });
}

void Application::SetPaused(bool paused) {
  // The flag changes before the dispatch, so a listener that asks `IsPaused` gets the new answer.
  if (std::exchange(_paused, paused) != paused) Contain([&] { pauseChanged.Dispatch(paused); });
}

}  // namespace engine
