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
  void Present() override {}

 private:
  PixelSize _size;
  std::optional<GlWindow> _window;
};

}  // namespace platform
