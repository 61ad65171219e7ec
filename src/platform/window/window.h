#pragma once

#include <optional>
#include <utility>

#include "platform/window/gl_window.h"
#include "platform/window/input_source.h"

union SDL_Event;

namespace platform {

// The real window. Throws, with a line fit for the player, if there is no display or no GL.
class Window : public Display {
 public:
  // Without a size it takes the default, shrunk to fit the screen.
  Window(const char* title, std::optional<PixelSize> size);

  PixelSize Size() const override;
  bool IsWatched() const override;
  void MakeCurrent() override { _window.MakeCurrent(); }
  void Present() override;
  bool TakeLost() override { return std::exchange(_lost, false); }
  // The window system has to be shown the picture again.
  void Lose() { _lost = true; }

  SDL_Window* Handle() const { return _window.Handle(); }

 private:
  VideoSession _session;
  GlWindow _window;
  bool _lost = false;
};

// Turns the real window's events into `InputEvent`s. A touch screen counts as the mouse.
class WindowInput : public InputSource {
 public:
  explicit WindowInput(Window& window);

  void Poll(double seconds) override;
  void SetTextEntry(bool on) override;

 private:
  void Translate(const SDL_Event& event);
  void PushPointer(InputEvent::Type type, int x, int y);

  Window& _window;
};

}  // namespace platform
