#include "drive/virtual_host.h"

#include <algorithm>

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
  // In buffers a sound card might ask for: a skip of ten minutes would otherwise hold them all at once (230 MB).
  constexpr size_t kMostFrames = 4096;
  _owed += seconds * kOutputSampleRate;
  auto frames = static_cast<size_t>(_owed);
  _owed -= static_cast<double>(frames);
  while (frames > 0) {
    const size_t now = std::min(frames, kMostFrames);
    _samples.resize(2 * now);
    _feed->Fill(_samples);
    frames -= now;
  }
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
