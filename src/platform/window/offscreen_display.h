#pragma once

#include <optional>

#include "platform/window/gl_window.h"

namespace platform {

// A display that nobody watches. It needs no screen, and costs nothing until the first picture is asked for.
class OffscreenDisplay : public Display {
 public:
  explicit OffscreenDisplay(PixelSize size = kDefaultScreenSize) : _size(size) {}

  PixelSize Size() const override { return _size; }
  bool IsWatched() const override { return false; }
  void MakeCurrent() override;
  // Waits until the frame is drawn, as a window's swap does, so that frames nobody reads don't pile up in the
  // rasteriser: a long session held 90 MB more in them than the game in a window does.
  void Present() override;

 private:
  PixelSize _size;
  std::optional<GlWindow> _window;
};

}  // namespace platform
