#include "drive/virtual_host.h"

#include "app/host/services.h"
#include "platform/net/web.h"
#include "platform/window/desktop.h"
#include "platform/window/device.h"
#include "platform/window/input_source.h"
#include "platform/window/offscreen_display.h"

namespace drive {

using platform::kOutputSampleRate;

void VirtualSpeakers::Mix(double seconds) {
  if (!_feed) return;
  _owed += seconds * kOutputSampleRate;
  const auto frames = static_cast<size_t>(_owed);
  _owed -= static_cast<double>(frames);
  _samples.resize(2 * frames);
  if (frames > 0) _feed->Fill(_samples);
}

VirtualHost::VirtualHost() : VirtualHost(Options{}) {}

VirtualHost::VirtualHost(const Options& options) {
  using namespace platform;
  seed = options.seed;
  screenWidth = options.size.width;
  screenHeight = options.size.height;
  // The default is a reading of the wall clock too, so that the day rolls over alike in every time zone.
  utcStart = options.date.value_or(utcStart).ToUtc();

  Emplace<Display, OffscreenDisplay>(options.size);
  Emplace<InputSource>().launchUrl = options.launchUrl;
  Emplace<Desktop, RecordingDesktop>();
  Emplace<Device>().language = options.language;
  if (options.sound) Emplace<AudioOutput, VirtualSpeakers>();
  marvolune::InstallServices(*this, options.profile);
  Get<Web>().SetMode("online");  // whatever this machine's own network is doing
}

}  // namespace drive
