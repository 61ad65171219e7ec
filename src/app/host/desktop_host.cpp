#include "app/host/desktop_host.h"

#include <chrono>
#include <random>
#include <thread>

#include "app/host/services.h"
#include "engine/core/format.h"
#include "engine/input/application.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/text/face.h"
#include "platform/storage/single_instance.h"
#include "platform/window/audio_output.h"
#include "platform/window/desktop.h"
#include "platform/window/device.h"
#include "platform/window/window.h"

namespace marvolune {
namespace {

using namespace platform;
using Duration = std::chrono::duration<double>;

constexpr int kMinimisedFrameRate = 10;

}  // namespace

DesktopHost::DesktopHost(const Options& options) {
  // While the window and its graphics driver load, which takes the longest of a start.
  engine::Face::PrepareSystemFonts();
  Renderer::PrepareAhead();
  std::random_device entropy;
  seed = uint64_t{entropy()} << 32 | entropy();

  Window& window = Emplace<Display, Window>("Marvolune", options.size);
  Emplace<InputSource, WindowInput>(window).launchUrl = options.launchUrl;
  Emplace<Desktop, SystemDesktop>();
  Emplace<Device>(Device::OfThisMachine());
  if (auto output = OpenAudioOutput()) Provide<AudioOutput>(std::move(output));
  InstallServices(*this, options.profile);
  FollowWindowSize();
}

double DesktopHost::Seconds() const { return Duration(std::chrono::steady_clock::now().time_since_epoch()).count(); }

DateTime DesktopHost::UtcNow() const {
  return DateTime::FromUnixSeconds(Duration(std::chrono::system_clock::now().time_since_epoch()).count());
}

void DesktopHost::Run(Engine& engine, const SingleInstance& instance) {
  const Renderer& renderer = Engine::Get<Renderer>();
  Application& application = Application::Get();
  double due = Seconds();
  while (!engine.quitRequested) {
    while (auto url = instance.TakeUrl()) Input::Send({.type = InputEvent::Type::Link, .text = std::move(*url)});
    FollowWindowSize();
    engine.Step();

    // A late frame is not made up for by hurrying the next ones. Nor does a scene's load wait for the pace where the
    // next frame moves it on: after the splash, that is two frames that only hand over to the menu, and the menu's
    // first frame drawn, after the one that built it.
    const int rate = application.IsPaused() ? kMinimisedFrameRate : std::max(engine.targetFrameRate, 1);
    const bool hurries = Scenes::LoadMovesNextFrame() || renderer.HoldsFrame();
    due = hurries ? Seconds() : std::max(due + 1.0 / rate, Seconds());
    std::this_thread::sleep_for(Duration(due - Seconds()));
  }
  application.End();
}

void DesktopHost::FollowWindowSize() {
  const PixelSize size = Get<Display>().Size();
  screenWidth = std::max(size.width, 1);
  screenHeight = std::max(size.height, 1);
}

std::optional<PixelSize> ParseScreenSize(std::string_view text) {
  constexpr int kLeast = 64, kMost = 8192;
  const auto sides = Split(text, 'x');
  if (sides.size() != 2) return std::nullopt;
  const PixelSize size{ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0)};
  if (std::min(size.width, size.height) < kLeast || std::max(size.width, size.height) > kMost) return std::nullopt;
  return size;
}

}  // namespace marvolune
