/*
 * Prepares an engine that can draw without a window, by giving the host an offscreen display of
 * the wanted size and a package, and captures its screen for tests.
 */
#include "support/drawing_test.h"

#include <cstdlib>
#include <fstream>

#include "engine/assets/package.h"
#include "platform/window/offscreen_display.h"

namespace engine {

DrawingTest::DrawingTest(int width, int height) {
  host.screenWidth = width;
  host.screenHeight = height;
  host.Provide<platform::Display>(std::make_unique<platform::OffscreenDisplay>(platform::PixelSize{width, height}));
  host.Provide<Package>(std::make_unique<Package>());
}

bool DrawingTest::KeepsPictures() { return std::getenv("MARVOLUNE_PICTURES") != nullptr; }

Bitmap DrawingTest::Shot(std::string_view name) {
  Bitmap picture = CaptureScreen();
  if (const char* folder = std::getenv("MARVOLUNE_PICTURES")) {
    // The folder isn't created here: if it doesn't exist, no file is written and the picture is
    // still returned.
    std::ofstream(fmt::format("{}/{}.png", folder, name), std::ios::binary) << picture.EncodePng();
  }
  return picture;
}

}  // namespace engine
