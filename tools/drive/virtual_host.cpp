#include "drive/virtual_host.h"

#include "app/host/services.h"
#include "platform/net/web.h"
#include "platform/window/desktop.h"
#include "platform/window/device.h"
#include "platform/window/input_source.h"
#include "platform/window/offscreen_display.h"

namespace drive {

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
  marvolune::InstallServices(*this, options.profile);
  Get<Web>().SetMode("online");  // whatever this machine's own network is doing
}

}  // namespace drive
