#pragma once

#include "platform/service.h"

namespace platform {

struct PixelSize {
  int width = 0, height = 0;

  bool operator==(const PixelSize&) const = default;
};

inline constexpr PixelSize kDefaultScreenSize{540, 960};

// Where pictures go: an OpenGL ES 3.0 context and its default framebuffer (RGB 8, depth 24, stencil 8).
class Display : public Service {
 public:
  virtual PixelSize Size() const = 0;

  // Whether anybody would see this frame. While not, the engine draws only the pictures that it is asked for.
  virtual bool IsWatched() const = 0;

  // Call before using GL. The context may be made by the first call, and lasts as long as the display.
  // Throws if the machine has no OpenGL ES 3.
  virtual void MakeCurrent() = 0;

  // Shows what has been drawn into the default framebuffer, whose contents are undefined afterwards.
  virtual void Present() = 0;
  // Whether what was presented last may be gone from the screen since this was last asked (the window was uncovered,
  // for one), so that the next frame must be presented even if it is the same.
  virtual bool TakeLost() { return false; }
};

}  // namespace platform
