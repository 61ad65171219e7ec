#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "drive/audit.h"
#include "engine/audio/mixer.h"
#include "engine/core/host.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "platform/log.h"
#include "platform/window/input_source.h"

namespace drive {

// The preference that holds the player's record.
inline constexpr std::string_view kSaveKey = "_usr_data";

struct DriveError : std::runtime_error {
  using runtime_error::runtime_error;
};

// Plays the running engine as a person would, in virtual time. Whatever goes wrong throws `DriveError`, and so does
// an exception that reaches the frame loop. Names are those of `Screen`; points are pixels from the top left.
class Driver {
 public:
  static constexpr double kPatienceSeconds = 180;  // longer than any song

  explicit Driver(engine::ManualHost& host, int framesPerSecond = 60);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  void Frames(int count);
  void Seconds(double seconds);
  // One frame that long, as when the machine has slept.
  void Skip(double seconds);

  // `what` completes "gave up waiting for".
  void WaitUntil(const std::function<bool()>& done, std::string_view what, double patience = kPatienceSeconds);
  void Wait(std::string_view name, double patience = kPatienceSeconds);
  // Until it can be tapped and has come to rest.
  void WaitReady(std::string_view name, double patience = kPatienceSeconds);
  void WaitGone(std::string_view name, double patience = kPatienceSeconds);
  void WaitScene(std::string_view name, double patience = kPatienceSeconds);
  // Until the game asks to end by itself, as a button that quits does.
  void WaitQuit(double patience = kPatienceSeconds);

  void Tap(std::string_view name, double holdSeconds = 0);
  void TapAt(engine::Vec2 point, double holdSeconds = 0);
  void Drag(engine::Vec2 from, engine::Vec2 to, double seconds);
  void Wheel(engine::Vec2 point, float notchesUp);
  // The parts of a gesture. They run no frame.
  void PointerDown(engine::Vec2 point);
  void PointerMove(engine::Vec2 point);
  void PointerUp(engine::Vec2 point);

  void Type(std::string text);
  void Press(platform::Key key);
  void Focus(bool on);
  void Minimise(bool on);
  void Link(std::string url);
  // The device's motion sensor reads this, in units of gravity, for one frame, then what it read before.
  void Shake(engine::Vec3 acceleration);
  // Random presses, drags, wheel turns, keys, focus changes, clock jumps and misbehaving services, the same ones for
  // the same seed (without one, from the host's seed and the frame). The services behave again at the end.
  void Monkey(int count, std::optional<uint64_t> seed = std::nullopt);
  // Closes what is open and leaves a run, as a player would, until a play button of the menu can be tapped.
  void ReturnToMenu(double patience = kPatienceSeconds);

  bool IsVisible(std::string_view name) const;
  // The first text at or below the element.
  std::string TextOf(std::string_view name) const;
  // Passes if any text at or below the element is this one.
  void ExpectText(std::string_view name, std::string_view text) const;
  // Passes if the control takes presses (`on`), or is greyed so that a press does nothing.
  void ExpectPressable(std::string_view name, bool on) const;
  // Passes if the object's place in the world stands above the other's: higher by more than it is off to the side,
  // and by no more than `mostMetres`. Any object found by name serves, a runner's bone as well as a button.
  void ExpectAbove(std::string_view name, std::string_view below, double mostMetres) const;
  // Passes if the element of the interface stands over the object of the world as the main camera shows it: higher on
  // the screen than it is off to the side, by no more than `mostPixels`.
  void ExpectOver(std::string_view name, std::string_view below, double mostPixels) const;
  // Passes if the object of the world faces within the range, in degrees about the world's upright: its forward axis,
  // laid flat, from the world's forward, from -180 to 180, turning from forward towards the right positive.
  void ExpectHeading(std::string_view name, double least, double most) const;
  // Passes if the element's picture is tinted this colour, each part within a hundredth.
  void ExpectTint(std::string_view name, engine::Color colour) const;
  // Passes if the element's picture is the sprite of that name, as its file is named.
  void ExpectSprite(std::string_view name, std::string_view sprite) const;
  std::string Tree() const;
  // What the audit finds on the screen now, but for the skipped: a rule's name, or "RULE:NAME" for that rule on the
  // element NAME and all below it.
  std::vector<Finding> Audit(std::span<const std::string> skipped = {});
  // Throws with a line for each finding.
  void ExpectClean(std::span<const std::string> skipped = {});
  // Takes no time, so a picture never changes how the run goes on.
  void Shot(const std::filesystem::path& file);

  // What the sound card plays: each clip by name, and how loud. Needs a host with sound.
  std::vector<engine::Mixer::Heard> Playing() const;
  // Passes if a clip whose name holds `clip` plays at this volume, give or take half a hundredth; with 0, if no
  // such clip is heard at all.
  void ExpectSound(std::string_view clip, float volume) const;

  // Passes if a line that the game logged since the last such look holds these words; the next look starts after
  // it. The game writes its log only while it is on, as in debug mode.
  void ExpectLog(std::string_view words);
  // No line written since the last `ExpectLog` holds the words; the lines stay for the next look.
  void ExpectNoLog(std::string_view words);

  // The player's record as it is stored, or null.
  engine::Json Save() const;
  // `key` leads into the record: "setting.volume", "levels.0".
  void ExpectSave(std::string_view key, const engine::Json& expected) const;

  // The name is that of the service's interface, in any case and with any hyphens: "network-time".
  void SetServiceMode(std::string_view name, std::string_view mode);

  // Throws if the game has logged a fault since the last look: an exception that reached the frame loop, a view
  // binding that found nothing.
  void CheckForExceptions();

  engine::ManualHost& host;
  // Called just before and just after each frame's step: to time it, or to count what it does.
  std::function<void()> beforeStep, afterStep;

 private:
  int FramesIn(double seconds) const;
  void Frame(double seconds);
  void Deliver(platform::InputEvent event);
  void Release(engine::Vec2 point);
  void Heal(platform::Service& service);

  double _frameSeconds;
  platform::LogSink _earlierSink;
  std::string _exception;
  std::mutex _logMutex;  // a service's thread may write to the log too
  std::vector<std::string> _log;
};

}  // namespace drive
