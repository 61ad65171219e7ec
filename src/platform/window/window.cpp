/*
 * Puts the game in a real SDL window and turns SDL's event queue into `InputEvent`s. Construction
 * has a fixed order: a video driver is picked from the environment, the session starts it, and the
 * GL window opens on it. Each poll then drains the queue through `Translate`, which pushes what
 * the engine understands and drops the rest. Input and display share the `Window`: the input side
 * marks it lost when its picture must be shown again, and asks it for its sizes to place the
 * pointer.
 */
#include "platform/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

using Type = InputEvent::Type;

constexpr PixelSize kSmallestWindow{180, 320};
constexpr int kTitleBarAllowance = 48;  // pixels

// Left to itself, SDL tries every driver aloud and ends on one that shows nothing.
const char* ScreenDrivers() {
  if (const char* chosen = SDL_getenv("SDL_VIDEODRIVER")) return chosen;
  // The order is the preference: Wayland's own driver gets its turn only if X doesn't start.
  if (SDL_getenv("WAYLAND_DISPLAY")) return "x11,wayland";
  if (SDL_getenv("DISPLAY")) return "x11";
  throw std::runtime_error("no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
}

PixelSize StartingSize(std::optional<PixelSize> wanted) {
  // A size that was asked for is taken as it is, even if it is larger than the screen.
  if (wanted) return *wanted;
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(0, &room) != 0) return kDefaultScreenSize;
  const auto [width, height] = kDefaultScreenSize;
  // The 1.0 keeps the window from growing past the default. With 1366x768 usable, the height
  // decides: (768 - 48) / 960 = 0.75, which gives 405x720.
  const float scale = std::min({1.0f, float(room.w) / width, float(room.h - kTitleBarAllowance) / height});
  return {static_cast<int>(width * scale), static_cast<int>(height * scale)};
}

std::optional<Key> KeyOf(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    // A plain V is no key event, as it arrives as typed text; with either Ctrl key held it pastes.
    case SDLK_v: return key.mod & KMOD_CTRL ? std::optional(Key::Paste) : std::nullopt;
    default: return std::nullopt;
  }
}

std::optional<Type> TypeOf(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Type::FocusGained;
    case SDL_WINDOWEVENT_FOCUS_LOST: return Type::FocusLost;
    case SDL_WINDOWEVENT_MINIMIZED: return Type::Minimised;
    // A minimised window can come back maximised, so this counts as a return too. `Restored` may
    // therefore come without a `Minimised` before it.
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return Type::Restored;
    default: return std::nullopt;
  }
}

}  // namespace

Window::Window(const char* title, std::optional<PixelSize> size)
    : _session(ScreenDrivers()), _window(title, StartingSize(size), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI) {
  SDL_SetWindowMinimumSize(Handle(), kSmallestWindow.width, kSmallestWindow.height);
  // Acts on the context current on this thread, so it has to come before the shader compiler's
  // start, which takes that context away. Whoever draws first must call `MakeCurrent`.
  SDL_GL_SetSwapInterval(1);
  _window.StartShaderCompiler();
}

PixelSize Window::Size() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(Handle(), &size.width, &size.height);
  return size;
}

// A window that is merely covered or without focus still counts as watched.
bool Window::IsWatched() const { return !(SDL_GetWindowFlags(Handle()) & SDL_WINDOW_MINIMIZED); }

void Window::Present() { SDL_GL_SwapWindow(Handle()); }

WindowInput::WindowInput(Window& window) : _window(window) {
  // The click that brings the window back is also the press that resumes a paused run.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_StopTextInput();
}

void WindowInput::Poll(double) {
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
}

void WindowInput::SetTextEntry(bool on) { on ? SDL_StartTextInput() : SDL_StopTextInput(); }

void WindowInput::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The other buttons are dropped, both press and release, so the engine follows a single
      // pointer.
      if (event.button.button != SDL_BUTTON_LEFT) break;
      PushPointer(event.button.state == SDL_PRESSED ? Type::PointerDown : Type::PointerUp, event.button.x,
                  event.button.y);
      break;
    case SDL_MOUSEMOTION: PushPointer(Type::PointerMove, event.motion.x, event.motion.y); break;
    case SDL_MOUSEWHEEL: Push({Type::Wheel, event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_KEYDOWN:
      if (const auto key = KeyOf(event.key.keysym)) Push({.type = Type::Key, .key = *key});
      break;
    case SDL_TEXTINPUT: Push({.type = Type::Text, .text = event.text.text}); break;
    case SDL_WINDOWEVENT:
      // These go beside the translation below, not instead of it: a restored window is marked lost
      // and also pushes `Restored`, while the other three only mark it.
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN) {
        _window.Lose();
      }
      if (const auto type = TypeOf(event.window)) Push({*type});
      break;
    case SDL_QUIT: Push({Type::Quit}); break;
  }
}

// SDL counts window points from the top left; on a dense screen a point is several pixels.
void WindowInput::PushPointer(Type type, int x, int y) {
  PixelSize points;
  SDL_GetWindowSize(_window.Handle(), &points.width, &points.height);
  const PixelSize pixels = _window.Size();
  // The half aims at the middle of the point. With 540x960 points on 1080x1920 pixels, the top
  // left point (0, 0) becomes (1, 1919), the centre of its 2x2 pixels.
  Push({type, (x + 0.5f) * pixels.width / points.width, (points.height - y - 0.5f) * pixels.height / points.height});
}

}  // namespace platform
