/*
 * Runs the game inside the driver's process, one frame at a time, and plays its user. All game
 * time passes through `Frame`, which moves the clocks, steps the engine, mixes the sound and turns
 * a fault that the game logged into a `DriveError`. Input methods send events and then run frames
 * so that the game takes them in; waits run frames until a condition holds or the patience is used
 * up. The checks whose names begin with `Expect` mostly read the present state through a fresh
 * `Screen` and throw on a mismatch, without running a frame; `ExpectClean` is the exception, as
 * its audit scrolls lists.
 */
#include "drive/driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <ranges>
#include <thread>

#include "drive/screen.h"
#include "drive/virtual_host.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "platform/storage/preferences.h"
#include "platform/window/offscreen_display.h"

namespace drive {

using namespace engine;
using platform::InputEvent;
using enum InputEvent::Type;

namespace {

// `[[noreturn]]` lets callers go on without a `return` after a failed check, as `Playing` does
// before it uses `speakers`. The format is checked against its arguments when compiling.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw DriveError(fmt::format(format, std::forward<Args>(args)...));
}

// A stored map is two lists, {"_keys": [...], "_values": [...]}: the value that stands beside the key, whatever place
// the key has in the list. A key that is a number is written as one.
const Json* MapValue(const Json& map, std::string_view key) {
  // With keys [7, 3] and values ["a", "b"], the key "3" gives "b". The result points into `map`,
  // so it lives no longer than that. Null means that a list is missing, that one isn't an array,
  // or that the key isn't in it.
  const Json* keys = map.Find("_keys");
  const Json* values = map.Find("_values");
  if (!keys || !values || !keys->IsArray() || !values->IsArray()) return nullptr;
  // Bounded by the shorter list, so a key without a value beside it is treated as not found.
  for (size_t i = 0; i < keys->Items().size() && i < values->Items().size(); ++i) {
    const Json& stored = keys->Items()[i];
    if ((stored.IsString() ? stored.AsString() : stored.Dump()) == key) return &values->Items()[i];
  }
  return nullptr;
}

// With several elements of one name, the first that `Screen` lists is taken, for every check and
// tap alike. The reference is to the game's own object, so use it before running further frames,
// which may destroy it.
Object& Require(const Screen& screen, std::string_view name) {
  const auto found = screen.Find(name);
  if (found.empty()) Fail("{} is not visible", name);
  return *found.front();
}

// Points given to the driver and those of `Screen` run in opposite directions, hence the flip here
// and the one in `Tap`. No frame is run: until the caller runs one, the game hasn't acted on the
// event.
void SendPointer(InputEvent::Type type, Vec2 point) {
  const Vec2 pixel = Flipped(point);
  Input::Send({type, pixel.x, pixel.y});
}

// "platform::NetworkTime" and "network-time" both give "networktime".
std::string Simplified(std::string_view name) {
  std::string letters;
  // Without a colon `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole name is read.
  // The character is unsigned because `isalnum` and `tolower` are undefined for negative values.
  for (const unsigned char c : name.substr(name.rfind(':') + 1)) {
    if (std::isalnum(c)) letters += static_cast<char>(std::tolower(c));
  }
  return letters;
}

}  // namespace

// The sink captures `this`, which ties it to this very object: the driver must stay where it is in
// memory until its destructor has taken the sink out again.
Driver::Driver(ManualHost& host, int framesPerSecond) : host(host), _frameSeconds(1.0 / framesPerSecond) {
  _earlierSink = platform::SetLogSink([this](platform::LogLevel level, std::string_view message) {
    // Keeps the first fault until it is reported, as later ones are often only its consequences.
    // They still go into the log.
    if (level == platform::LogLevel::Exception && _exception.empty()) _exception = message;
    {
      // The lock covers the list alone and is released before the message goes on to the earlier
      // sink, which thus never runs while it is held.
      const std::scoped_lock lock(_logMutex);
      _log.emplace_back(message);
    }
    if (_earlierSink) _earlierSink(level, message);
  });
}

Driver::~Driver() { platform::SetLogSink(std::move(_earlierSink)); }

// The text is taken out as it is thrown, so one fault is reported once and a caller that catches
// the error can run further frames.
void Driver::CheckForExceptions() {
  if (!_exception.empty()) Fail("the game logged a fault: {}", std::exchange(_exception, {}));
}

// Rounds to the nearest frame. At 60 frames a second 0.4 s are 24 frames, but 0.005 s are 0.3 and
// become none, which is why `TapAt` and `Drag` ask for at least one.
int Driver::FramesIn(double seconds) const { return RoundToInt(seconds / _frameSeconds); }

void Driver::Frame(double seconds) {
  // Work that goes on outside the game's clock needs real time to finish. Without the sleep, a
  // wait could use up its patience in simulated seconds within an instant. The pause is one normal
  // frame long, even when `Skip` moves the clocks by much more.
  if (std::ranges::any_of(host.Services(), [](const Host::Entry& entry) { return entry.service->IsBusy(); })) {
    std::this_thread::sleep_for(std::chrono::duration<double>(_frameSeconds));
  }
  // The order matters: the clocks move first, so that the step sees the new time; the sound is
  // mixed afterwards for the same span, so that it includes what the step started; faults are
  // looked for last, so that they surface in the frame that caused them.
  host.Advance(seconds);
  if (beforeStep) beforeStep();
  Engine::Current().Step();
  if (afterStep) afterStep();
  if (auto* speakers = dynamic_cast<VirtualSpeakers*>(host.Find<platform::AudioOutput>())) speakers->Mix(seconds);
  CheckForExceptions();
}

void Driver::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame(_frameSeconds);
}

void Driver::Seconds(double seconds) { Frames(FramesIn(seconds)); }

// One long frame, where `Seconds` runs many short ones: at 60 frames a second, `Seconds(2)` steps
// the game 120 times and `Skip(2)` once.
void Driver::Skip(double seconds) { Frame(seconds); }

std::vector<Mixer::Heard> Driver::Playing() const {
  const auto* speakers = dynamic_cast<VirtualSpeakers*>(host.Find<platform::AudioOutput>());
  if (!speakers) Fail("the game has no sound: start the driver with --sound");
  auto* mixer = dynamic_cast<Mixer*>(speakers->Feed());
  // Speakers that are fed by something other than a `Mixer`, or by nothing yet, count as silence
  // and not as an error.
  return mixer ? mixer->Playing() : std::vector<Mixer::Heard>{};
}

void Driver::ExpectSound(std::string_view clip, float volume) const {
  constexpr float kTolerance = 0.005f;
  const std::vector<Mixer::Heard> playing = Playing();
  std::string heard;
  bool found = false;
  for (const Mixer::Heard& voice : playing) {
    heard += fmt::format(" {} at {:.3f};", voice.clip, voice.volume);
    if (voice.clip.find(clip) == std::string::npos) continue;
    // Each voice that matches has to fit, so one at the wrong volume fails the check even if
    // another is right. For 0.5, a voice at 0.503 passes and one at 0.51 doesn't. For 0, voices
    // may go on as long as they are no louder than the tolerance.
    if (volume == 0 ? voice.volume > kTolerance : std::abs(voice.volume - volume) > kTolerance) {
      Fail("{} plays at {:.3f}, not {}", voice.clip, voice.volume, volume);
    }
    found = true;
  }
  // No match is a failure only if a sound was asked for. By now `heard` lists all voices, as the
  // loop has run to its end.
  if (!found && volume != 0) Fail("no {} is heard:{}", clip, heard.empty() ? " nothing plays" : heard);
}

void Driver::ExpectLog(std::string_view words) {
  const std::scoped_lock lock(_logMutex);
  const auto found =
      std::ranges::find_if(_log, [words](const std::string& line) { return line.find(words) != std::string::npos; });
  if (found == _log.end())
    Fail("no line of the log holds \"{}\" among the {} written since the last look", words, _log.size());
  // Everything up to and including the line found is dropped, and what follows it stays.
  // Successive calls thus check an order: after A, B, C, looking for B leaves C, and looking for A
  // then fails. A failed look drops nothing.
  _log.erase(_log.begin(), found + 1);
}

// Drops nothing, so several of these can look at the same lines: those left behind by the last
// successful `ExpectLog`, or all since the driver began.
void Driver::ExpectNoLog(std::string_view words) {
  const std::scoped_lock lock(_logMutex);
  const auto found =
      std::ranges::find_if(_log, [words](const std::string& line) { return line.find(words) != std::string::npos; });
  if (found != _log.end()) Fail("a line of the log holds \"{}\": {}", words, *found);
}

void Driver::WaitQuit(double patience) {
  WaitUntil([] { return Engine::Current().quitRequested; }, "the game to quit", patience);
}

void Driver::WaitUntil(const std::function<bool()>& done, std::string_view what, double patience) {
  // The condition is tested before the first frame and after each one. With a patience of 0 it
  // must hold at once; with two frames it is tested three times. Patience is game time, not time
  // by the wall clock.
  for (int frames = FramesIn(patience); !done(); --frames) {
    if (frames <= 0) Fail("gave up waiting for {} after {} s", what, patience);
    Frames(1);
  }
}

void Driver::Wait(std::string_view name, double patience) {
  WaitUntil([&] { return IsVisible(name); }, name, patience);
}

void Driver::WaitReady(std::string_view name, double patience) {
  // Kept outside the lambda, because it has to last from one frame's test to the next.
  std::optional<Vec2> lastCentre;
  const auto ready = [&] {
    const Screen screen;
    const auto found = screen.Find(name);
    std::optional<Vec2> centre;
    // A hidden or covered element leaves no centre, so the comparison starts over once it is free
    // again.
    if (!found.empty() && screen.Obstacle(*found.front()).empty()) centre = Screen::CentreOf(*found.front());
    const std::optional<Vec2> before = std::exchange(lastCentre, centre);
    constexpr float kRestingSpeed = 30;  // pixels a second, so that a gently bobbing button counts
    // Needs two tests in a row with a centre, so at least one frame always passes and a patience
    // of 0 can't succeed. At 60 frames a second the element may move less than 30 / 60 = 0.5
    // pixels between them.
    return centre && before && glm::distance(*centre, *before) < kRestingSpeed * _frameSeconds;
  };
  WaitUntil(ready, fmt::format("{} to be ready for a tap", name), patience);
}

void Driver::WaitGone(std::string_view name, double patience) {
  WaitUntil([&] { return !IsVisible(name); }, fmt::format("{} to go", name), patience);
}

void Driver::WaitScene(std::string_view name, double patience) {
  WaitUntil([&] { return Scenes::ActiveName() == name; }, fmt::format("the scene {}", name), patience);
}

void Driver::Tap(std::string_view name, double holdSeconds) {
  const Screen screen;
  const Object& element = Require(screen, name);
  if (const std::string obstacle = screen.Obstacle(element); !obstacle.empty()) Fail("{} {}", name, obstacle);
  // The point is fixed here: an element that moves while it is held isn't followed.
  TapAt(Flipped(Screen::CentreOf(element)), holdSeconds);
}

void Driver::TapAt(Vec2 point, double holdSeconds) {
  PointerDown(point);
  // At least one frame lies between press and release, or the game would get both in the same
  // step.
  Frames(std::max(FramesIn(holdSeconds), 1));
  Release(point);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  PointerDown(from);
  Frames(1);
  const int steps = std::max(FramesIn(seconds), 1);
  // The press was at `from`, so the moves start at the first fraction. A drag of 0.1 s at 60
  // frames a second has 6 steps: five here, at 1/6 to 5/6 of the way, and the last below, exactly
  // on `to`. With a single step the loop is skipped.
  for (int step = 1; step < steps; ++step) {
    PointerMove(Mix(from, to, static_cast<float>(step) / steps));
    Frames(1);
  }
  PointerMove(to);
  Frames(1);
  Release(to);
}

// Like a finger, the pointer doesn't hover over the place afterwards.
void Driver::Release(Vec2 point) {
  PointerUp(point);
  // The game takes in the release at its place before the pointer leaves; otherwise both would
  // arrive in one step.
  Frames(1);
  PointerMove({-1, -1});
  Frames(1);
}

void Driver::Wheel(Vec2 point, float notchesUp) {
  // Sent without a frame of its own, so that the pointer is already over the point when the wheel
  // turns in the same step. It stays there afterwards.
  PointerMove(point);
  Deliver({InputEvent::Type::Wheel, 0, notchesUp});
}

void Driver::PointerDown(Vec2 point) { SendPointer(InputEvent::Type::PointerDown, point); }
void Driver::PointerMove(Vec2 point) { SendPointer(InputEvent::Type::PointerMove, point); }
void Driver::PointerUp(Vec2 point) { SendPointer(InputEvent::Type::PointerUp, point); }

// One event, one frame: when this returns, the game has stepped with the event, and the next
// command sees the result.
void Driver::Deliver(InputEvent event) {
  Input::Send(std::move(event));
  Frames(1);
}

void Driver::Type(std::string text) { Deliver({.type = Text, .text = std::move(text)}); }
void Driver::Press(platform::Key key) { Deliver({.type = InputEvent::Type::Key, .key = key}); }
void Driver::Focus(bool on) { Deliver({on ? FocusGained : FocusLost}); }
void Driver::Link(std::string url) { Deliver({.type = InputEvent::Type::Link, .text = std::move(url)}); }

void Driver::Shake(engine::Vec3 acceleration) {
  const engine::Vec3 before = host.acceleration;
  host.acceleration = acceleration;
  Frames(1);
  // What the device read before comes back, not zero, so a host that was set up with a resting
  // acceleration keeps it.
  host.acceleration = before;
}

// In the order in which a desktop does it.
void Driver::Minimise(bool on) {
  // Leaving sends `FocusLost` and then `Minimised`; coming back sends `Restored` and then
  // `FocusGained`. Only the second runs a frame, so the game meets both in the same step.
  Input::Send({on ? FocusLost : Restored});
  Deliver({on ? Minimised : FocusGained});
}

bool Driver::IsVisible(std::string_view name) const { return !Screen().Find(name).empty(); }

std::string Driver::TextOf(std::string_view name) const {
  const Screen screen;
  const auto texts = screen.TextsOf(Require(screen, name));
  if (texts.empty()) Fail("{} shows no text", name);
  return texts.front();
}

void Driver::ExpectText(std::string_view name, std::string_view text) const {
  const Screen screen;
  const auto texts = screen.TextsOf(Require(screen, name));
  if (texts.empty()) Fail("{} shows no text", name);
  // One exact match among the texts of the element is enough. The message lists all of them, so
  // that a near miss shows.
  if (std::ranges::count(texts, text) == 0) Fail("{} shows \"{}\"", name, fmt::join(texts, "\", \""));
}

void Driver::ExpectPressable(std::string_view name, bool on) const {
  const Screen screen;
  const Ref<Selectable> control = Require(screen, name).Get<Selectable>();
  if (!control) Fail("{} is no control", name);
  if (control->AcceptsInput() != on) Fail("{} {}", name, on ? "takes no presses" : "still takes presses");
}

void Driver::ExpectAbove(std::string_view name, std::string_view below, double mostMetres) const {
  const Screen screen;
  const Vec3 top = Require(screen, name).Position(), bottom = Require(screen, below).Position();
  const Vec3 offset = top - bottom;
  const double rise = offset.y, aside = std::hypot(offset.x, offset.z);
  // Rising by more than it is aside means within 45 degrees of the upright: 0.5 m up and 0.3 m
  // aside passes, 0.5 m up and 0.6 m aside doesn't. Something lower always fails, as `aside` is
  // never negative.
  if (rise > aside && rise <= mostMetres) return;
  Fail("{} stands {:.3f} m above {} and {:.3f} m to the side of it, not above it within {:g} m", name, rise, below,
       aside, mostMetres);
}

void Driver::ExpectOver(std::string_view name, std::string_view below, double mostPixels) const {
  const Screen screen;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) Fail("no camera shows the world");
  const Vec2 top = Screen::CentreOf(Require(screen, name));
  // The first element is placed by its centre on the screen, the second by its position in the
  // world as the main camera projects it. The depth is dropped, so both are pixels and can be
  // subtracted.
  const Vec2 bottom = Vec2(camera->WorldToScreen(Require(screen, below).Position()));
  const double rise = top.y - bottom.y, aside = std::abs(top.x - bottom.x);
  if (rise > aside && rise <= mostPixels) return;
  Fail("{} stands {:.0f} px above {} and {:.0f} px to the side of it, not over it within {:g} px", name, rise, below,
       aside, mostPixels);
}

void Driver::ExpectHeading(std::string_view name, double least, double most) const {
  const Screen screen;
  const Vec3 forward = Require(screen, name).Rotation() * Vec3(0, 0, 1);
  // For a direction close to the vertical, the angle about the upright would rest on rounding
  // noise.
  if (std::hypot(forward.x, forward.z) < 1e-3) Fail("{} faces straight up or down", name);
  // With x before z, the world's forward (0, 0, 1) gives 0, (1, 0, 0) gives 90 and (-1, 0, 0)
  // gives -90. The angle jumps from 180 to -180 behind, so one range can't reach across that seam.
  const double heading = glm::degrees(std::atan2(forward.x, forward.z));
  if (heading >= least && heading <= most) return;
  Fail("{} faces {:.1f} degrees, not between {:g} and {:g}", name, heading, least, most);
}

void Driver::ExpectTint(std::string_view name, Color colour) const {
  // Half a hundredth to either side, for each part and the opacity: where 0.5 is expected, 0.504
  // passes and 0.506 fails.
  constexpr float kHundredth = 0.005f;
  const Screen screen;
  const Ref<Graphic> picture = Require(screen, name).Get<Graphic>();
  if (!picture) Fail("{} is no picture", name);
  const Color tint = picture->color;
  const Vec4 off = glm::abs(Vec4(tint.r, tint.g, tint.b, tint.a) - Vec4(colour.r, colour.g, colour.b, colour.a));
  if (glm::all(glm::lessThanEqual(off, Vec4(kHundredth)))) return;
  Fail("{} is tinted {:.2f} {:.2f} {:.2f} {:.2f}", name, tint.r, tint.g, tint.b, tint.a);
}

void Driver::ExpectSprite(std::string_view name, std::string_view sprite) const {
  const Screen screen;
  const Ref<Image> picture = Require(screen, name).Get<Image>();
  if (!picture) Fail("{} is no picture", name);
  const std::string shown = picture->sprite ? picture->sprite->name : "no sprite";
  if (shown != sprite) Fail("{} shows {}", name, shown);
}

std::string Driver::Tree() const { return Screen().Tree(); }

// Frames for a list that has been moved to lay its cells out again.
constexpr int kFramesToSettle = 2;

std::vector<Finding> Driver::Audit(std::span<const std::string> skipped) {
  struct Skip {
    std::string_view rule;
    std::vector<Object*> elements;  // all, if none is named
    // Tells a skip for the whole rule from one whose element isn't visible now. Both have an empty
    // list, but the second must skip nothing.
    bool named;
  };
  // Rules are checked before any list is moved, so a misspelt one fails without a frame having
  // been run.
  for (const std::string& word : skipped) {
    const std::string_view rule = std::string_view(word).substr(0, word.find(':'));
    if (std::ranges::find(AuditRules(), rule, &AuditRule::name) == AuditRules().end()) {
      Fail("there is no audit rule {}, only {}", rule,
           fmt::join(AuditRules() | std::views::transform(&AuditRule::name), ", "));
    }
  }
  // Shared by all passes: a skip that matches only at the end of some list still counts as used.
  std::vector<bool> used(skipped.size());
  std::vector<Finding> findings;
  // What the audit finds on the screen as it stands now, less what is skipped.
  const auto pass = [&](std::string_view where) {
    // Built anew in each pass, since the frames between them may have created, moved or destroyed
    // elements.
    const Screen screen;
    std::vector<Skip> skips;
    for (const std::string& word : skipped) {
      const size_t colon = word.find(':');
      const bool named = colon != std::string::npos;
      skips.push_back({std::string_view(word).substr(0, colon),
                       named ? screen.Find(std::string_view(word).substr(colon + 1)) : std::vector<Object*>{}, named});
    }
    // Qualified because the method hides the free function of the same name; without it this would
    // name the method itself.
    for (Finding& finding : drive::Audit()) {
      bool skippedHere = false;
      for (size_t i = 0; i < skips.size(); ++i) {
        const Skip& skip = skips[i];
        const auto holds = [&](const Object* element) { return finding.element->IsBelow(*element); };
        if (skip.rule == finding.rule && (!skip.named || std::ranges::any_of(skip.elements, holds))) {
          // The loop goes on after a match, so that each skip that covers the finding is marked.
          // Otherwise the second of two would be reported as needless.
          skippedHere = used[i] = true;
        }
      }
      // What doesn't move with a list turns up in several passes. The same rule at the same path
      // is kept once, from the pass that met it first.
      const bool known = std::ranges::any_of(
          findings, [&](const Finding& other) { return other.rule == finding.rule && other.path == finding.path; });
      if (skippedHere || known) continue;
      if (!where.empty()) {
        finding.detail += fmt::format(" ({})", where);
        finding.element = nullptr;  // it may be gone once the list is back where it stood
      }
      findings.push_back(std::move(finding));
    }
  };
  // A list is audited at its top and at its end too, as a player who scrolls it would see it; then it goes back.
  std::vector<std::pair<Ref<ScrollView>, float>> lists;
  // Positions are noted before anything moves. The lists are held by `Ref`, because the frames run
  // below may destroy one, and the tests of `list` then tell.
  for (ScrollView* list : ListsInFront()) lists.emplace_back(Ref<ScrollView>(list), list->Position());
  for (const auto& [list, was] : lists) {
    for (const auto& [end, where] : {std::pair{0.0f, "at the top of its list"}, {1.0f, "at the end of its list"}}) {
      if (!list) break;
      list->SetNormalizedPosition(end);
      Frames(kFramesToSettle);
      pass(where);
    }
    if (list) list->SetPosition(was);
  }
  // The last list has only just been put back, and its cells have to follow before the screen is
  // audited as it stood.
  if (!lists.empty()) Frames(kFramesToSettle);
  // With no place named, the findings of this pass keep their `element`, and that is how the
  // partition below knows them from those of the lists.
  pass({});
  // Findings as it stands first, as a player meets them.
  std::ranges::stable_partition(findings, [](const Finding& finding) { return finding.element != nullptr; });
  // Sorts by the order of the rules in `AuditRules`. Being stable, it keeps the partition's order
  // within each rule.
  std::ranges::stable_sort(findings, {}, [](const Finding& finding) {
    return std::ranges::find(AuditRules(), finding.rule, &AuditRule::name) - AuditRules().begin();
  });
  // So that a skip goes once what it was for has been mended.
  for (size_t i = 0; i < skipped.size(); ++i) {
    if (!used[i]) Fail("the audit finds nothing to skip for {} any more", skipped[i]);
  }
  return findings;
}

void Driver::ExpectClean(std::span<const std::string> skipped) {
  const std::vector<Finding> findings = Audit(skipped);
  if (findings.empty()) return;
  std::string lines;
  for (const Finding& finding : findings) lines += '\n' + finding.Line();
  Fail("{} finding{}{}", findings.size(), findings.size() == 1 ? "" : "s", lines);
}

void Driver::Shot(const std::filesystem::path& file) {
  // The display is made at the first picture and used for the later ones, so a script that takes
  // none runs without it. It has the size that the host's screen has at that moment.
  if (!host.Find<platform::Display>()) {
    host.Emplace<platform::Display, platform::OffscreenDisplay>(
        platform::PixelSize{host.screenWidth, host.screenHeight});
  }
  const std::string png = CaptureScreen().EncodePng();
  std::error_code ignored;  // the write tells
  std::filesystem::create_directories(file.parent_path(), ignored);
  // The flush belongs to the condition: without it, small data would still be in the buffer, and a
  // failure to write it would come only when the stream closes, unnoticed.
  if (!(std::ofstream(file, std::ios::binary) << png << std::flush)) Fail("can't write {}", file.string());
}

// Reads what has been stored, not what the game holds in memory, so a change shows only after the
// game has saved. With nothing stored the result is a null value.
Json Driver::Save() const {
  const std::string stored = host.Get<platform::Preferences>().GetString(kSaveKey);
  return stored.empty() ? Json() : Json::Parse(stored);
}

void Driver::ExpectSave(std::string_view key, const Json& expected) const {
  const Json save = Save();
  const Json* value = &save;
  // "levels[7].stars.0" is walked as "levels[7]", "stars" and "0". Dots are split first, so a map
  // key that contains one can't be named.
  for (std::string_view step : Split(key, '.')) {
    // "name[KEY]": the entry of the stored map under the name that has that key.
    std::optional<std::string_view> mapKey;
    if (const size_t open = step.find('['); open != std::string_view::npos && step.ends_with(']')) {
      // In "levels[7]" the bracket is at 6 of 9 characters, which leaves 9 - 6 - 2 = 1 character,
      // "7", as the key and "levels" as the name.
      mapKey = step.substr(open + 1, step.size() - open - 2);
      step = step.substr(0, open);
    }
    // A step that is only "[7]" has no name left and looks up the key in the value reached so far,
    // such as a map within a list.
    if (!step.empty()) {
      const int index = value->IsArray() ? ParseInt(step).value_or(-1) : -1;
      // In a list the step is a position counted from 0. A step that is no number, or lies outside
      // the list, falls through to `Find`.
      value = index >= 0 && index < std::ssize(value->Items()) ? &value->Items()[index] : value->Find(step);
    }
    if (value && mapKey) value = MapValue(*value, *mapKey);
    // Tested after every step, so `value` is never null when the next one begins.
    if (!value) Fail("the stored record has no {}", key);
  }
  if (*value != expected) Fail("{} is stored as {}", key, value->Dump());
}

void Driver::SetServiceMode(std::string_view name, std::string_view mode) {
  std::vector<std::string> known;
  for (const Host::Entry& entry : host.Services()) {
    // Both names are simplified, so a script may write "network-time". The first service that
    // matches is the one set. `known` fills up along the way and is complete once the loop ends
    // without a match, when the message needs it.
    if (known.emplace_back(Simplified(entry.type->name)) != Simplified(name)) continue;
    if (!entry.service->SetMode(mode)) Fail("{} has no mode \"{}\"", name, mode);
    return;
  }
  Fail("there is no service {}, only {}", name, fmt::join(known, ", "));
}

}  // namespace drive
