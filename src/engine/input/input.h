#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "platform/window/input_source.h"

namespace engine {

using platform::Key;

// `Canceled`: the game lost the focus while the finger was down.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// An editing key, or else some typed text.
struct Keystroke {
  std::optional<Key> key;
  std::string text;  // UTF-8
};

// What the player does in this frame. The left mouse button and the first finger are one and the same pointer.
//
// A frame shows one phase of a touch. Events that come faster wait for the next frames, so however slow the game
// runs, every press is seen where it was made, then its movement, then its release.
class Input : public System {
 public:
  Input();
  static Input& Get() { return Engine::Get<Input>(); }

  bool Pressed() const { return touch == TouchPhase::Began; }
  bool Held() const { return Pressed() || touch == TouchPhase::Moved || touch == TouchPhase::Stationary; }
  bool Released() const { return touch == TouchPhase::Ended; }
  bool KeyPressed(Key key) const;

  // Text is typed only while this is on.
  void SetTextEntry(bool on);

  // Queues an event as if the player had caused it.
  static void Send(platform::InputEvent event);

  void Step(Phase phase) override;

  std::optional<TouchPhase> touch;    // none while the pointer is up
  Vec2 position{0};                   // pixels from the screen's lower left corner; also follows a hovering mouse
  Vec2 delta{0};                      // since the last frame; 0 in the frame of a press
  Vec2 wheel{0};                      // notches; up and right are positive
  std::vector<Keystroke> keystrokes;  // in order

 private:
  bool MustWait(const platform::InputEvent& event) const;
  void Apply(const platform::InputEvent& event);
  void MoveTo(Vec2 point);
  void CancelTouch();
};

}  // namespace engine
