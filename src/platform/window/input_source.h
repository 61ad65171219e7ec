#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/service.h"

namespace platform {

// The keys that edit a line of text, and Escape. Letters arrive as typed text.
enum class Key { Backspace, Delete, Enter, Escape, Tab, Left, Right, Up, Down, Home, End, Paste };

struct InputEvent {
  enum class Type {
    PointerDown,  // the three pointer events: x and y are pixels from the screen's lower left corner
    PointerMove,
    PointerUp,
    Wheel,  // x and y are notches; up and right are positive
    Key,    // sent again while the key repeats
    Text,
    FocusGained,
    FocusLost,
    Minimised,
    Restored,
    Link,  // `text` is the URL
    Quit,
  };

  Type type;
  float x = 0, y = 0;
  Key key{};
  std::string text;  // UTF-8
};

// What the player does to the window, in order. The real window fills it; so does a test, by hand.
class InputSource : public Service {
 public:
  void Push(InputEvent event) { events.push_back(std::move(event)); }

  // Lets an input method or an on-screen keyboard appear, while a text field is being edited.
  virtual void SetTextEntry([[maybe_unused]] bool on) {}

  // Not yet seen by the engine, which removes those it has used.
  std::vector<InputEvent> events;
  // The link that started the game, or empty.
  std::string launchUrl;
};

}  // namespace platform
