#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <set>
#include <string>

#include "drive/driver.h"
#include "drive/screen.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvases.h"
#include "engine/ui/graphic.h"

namespace drive {

using namespace engine;
using platform::Key;

namespace {

// The buttons that lead back towards the menu, in the order in which a player would look for them: first the blocker
// of an open list, which covers the whole screen and closes the list at a press; a run's way home
// (before the close of the pause that shows it), a popup's own close, a page's back, a result's next step, and the
// button that pauses a run, and the story scene's way back; then the story's question of a name, which covers that
// way back and is only left by giving one; and last a load's retry, the only way on from a new player's first song,
// which has no way home. Then come the bottom bar's songs, from another page of the menu, the only
// button of a popup, where a guide's hand points, the hand that says to hold to start a run that can't be left, and
// last the menu's first song tab, which leaves the search that hides the menu's buttons.
constexpr std::string_view kWaysBack[] = {"Blocker",         "HomeBtn",
                                          "LoadingCloseBtn", "CloseBtn",
                                          "CloseButton",     "closeBtn",
                                          "CloseBtnInGame",  "ShowCloseBtn",
                                          "TipsClose",       "Close",
                                          "CancelBtn",       "BackBtn",
                                          "BackRowBtn",      "SkipBtn",
                                          "NxtStepBtn",      "JumpToStoreNoBtn",
                                          "GuiderExitBtn",   "ConfirmBtn",
                                          "PauseBtn",        "GameCanvas/SetBtn",
                                          "BackToMenuBtn",   "NameInputPanel/SubmitBtn",
                                          "LoadingRetryBtn"};
constexpr std::string_view kTabStrip = "TabScrollView", kTab = "TabButton";
constexpr std::string_view kSongsPage = "SongsBtn", kSongsPageShown = "SongsBtn/Select";
constexpr std::string_view kGuidePointer = "Pointer", kHoldToStart = "GameReady/Hint/HandIcon";

// A button that a tap would reach now.
std::optional<Vec2> Reachable(const Screen& screen, std::string_view name) {
  for (Object* element : screen.Find(name)) {
    if (screen.Obstacle(*element).empty()) return Flipped(Screen::CentreOf(*element));
  }
  return std::nullopt;
}

// The menu's first song tab, which leaves the search: the strip's first, at its right in a language read from the
// right. It may lie outside the strip's view, where a tap can't reach it.
const Object* FirstTab(const Screen& screen) {
  for (Object* strip : screen.Find(kTabStrip)) {
    if (const Ref<Object> tab = strip->FindBelow(kTab)) return tab.Get();
  }
  return nullptr;
}

std::optional<Vec2> ReachableFirstTab(const Screen& screen) {
  const Object* tab = FirstTab(screen);
  if (!tab || !screen.Obstacle(*tab).empty()) return std::nullopt;
  return Flipped(Screen::CentreOf(*tab));
}

// The popup in front is the front-most element that takes presses over the whole screen, its scrim: a press can reach
// nothing behind it.
const Graphic* FrontPopup() {
  const Rect whole{{0, 0}, ScreenSize()};
  const Graphic* scrim = nullptr;
  for (const Canvases::Shown& shown : Engine::Get<Canvases>().Collect()) {
    const RectTransform* rectangle = shown.graphic->object.FindRectangle();
    if (!rectangle || !shown.graphic->raycastTarget || !shown.scope.blocksRaycasts) continue;
    const Rect rect = rectangle->WorldRect();
    if (glm::all(glm::lessThanEqual(rect.min, whole.min) && glm::greaterThanEqual(rect.Max(), whole.Max())))
      scrim = shown.graphic;
  }
  return scrim;
}

// A popup that offers a single button (a gift's claim, a paid reward's collect, a hint's OK) is left by it, whatever
// its name.
std::optional<Vec2> OnlyButtonOfPopup(const Screen& screen) {
  const Graphic* scrim = FrontPopup();
  if (!scrim) return std::nullopt;
  std::optional<Vec2> only;
  for (const Ref<Button>& button : scrim->object.GetAllBelow<Button>()) {
    if (!button->AcceptsInput() || !screen.Obstacle(button->object).empty()) continue;
    if (only) return std::nullopt;
    only = Flipped(Screen::CentreOf(button->object));
  }
  return only;
}

// A popup of many buttons, or a panel with no scrim of its own (a shop over a run), is left by the front-most button
// that says it closes, whatever else its name says ("CloseBtnInGame").
std::optional<Vec2> ButtonThatCloses(const Screen& screen) {
  std::optional<Vec2> front;
  for (const Canvases::Shown& shown : Engine::Get<Canvases>().Collect()) {
    const Ref<Button> button = shown.graphic->object.Get<Button>();
    if (!button) continue;
    std::string name = button->object.name;
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (name.find("close") == std::string::npos || !button->AcceptsInput()) continue;
    if (screen.Obstacle(button->object).empty()) front = Flipped(Screen::CentreOf(button->object));
  }
  return front;
}

// A guide darkens the screen but for one thing, with a hand that points at it. Whatever it guides to, it is left as
// a player would: by a tap where the hand points, which reaches what it shows or ends the guide.
std::optional<Vec2> WhereAGuidePoints(const Screen& screen) {
  for (const Object* hand : screen.Find(kGuidePointer)) {
    const Vec2 tip(hand->Position());
    if (Rect{{0, 0}, ScreenSize()}.Contains(tip)) return Flipped(tip);
  }
  return std::nullopt;
}

}  // namespace

void Driver::Monkey(int count, std::optional<uint64_t> seed) {
  constexpr float kAimedShare = 0.8f, kLongestPauseSeconds = 0.6f;
  // A clock that leaps on, as a machine that sleeps does: from a second to hours, as many leaps of each order.
  constexpr float kShortestLeapSeconds = 1, kLongestLeapSeconds = 6 * 3600;
  constexpr std::array kBadModes{"fail", "cancel", "hang", "fail-files", "offline"};
  constexpr std::array kKeys{Key::Escape, Key::Enter, Key::Backspace, Key::Tab, Key::Left, Key::Paste};
  Random random(seed.value_or(host.seed + Time::Frame()));  // not the game's own, whose draws must stay as they are
  const auto anywhere = [&] { return Vec2{random.Value(), random.Value()} * ScreenSize(); };
  // Blind taps would seldom find a small close button.
  const auto somethingToPress = [&] {
    std::vector<Vec2> centres;
    for (const Canvases::Shown& shown : Engine::Get<Canvases>().Collect()) {
      const Vec2 centre = Screen::CentreOf(shown.graphic->object);
      if (shown.graphic->raycastTarget && shown.scope.clip.Contains(centre)) centres.push_back(Flipped(centre));
    }
    return centres.empty() ? anywhere() : random.Pick(centres);
  };
  const auto point = [&] { return random.Value() < kAimedShare ? somethingToPress() : anywhere(); };
  const auto pause = [&](float longest) { Seconds(random.Range(0.0f, longest)); };
  std::set<platform::Service*> misbehaving;

  for (int i = 0; i < count; ++i) {
    const float kind = random.Value();
    if (kind < 0.55f) {
      TapAt(point(), random.Value() < 0.1f ? random.Range(0.2f, 1.5f) : 0);
    } else if (kind < 0.70f) {
      Drag(point(), anywhere(), random.Range(0.0f, kLongestPauseSeconds));
    } else if (kind < 0.74f) {
      // A finger that goes down and comes up somewhere else, with frames between and no move.
      PointerDown(point());
      pause(kLongestPauseSeconds);
      Release(anywhere());
    } else if (kind < 0.80f) {
      Wheel(point(), static_cast<float>(random.Range(-5, 6)));
    } else if (kind < 0.85f) {
      Focus(false);
      pause(3);
      Focus(true);
    } else if (kind < 0.87f) {
      Minimise(true);
      pause(3);
      Minimise(false);
    } else if (kind < 0.92f) {
      const auto& services = host.Services();
      platform::Service& service = *services.at(random.Range(0, std::ssize(services))).service;
      if (random.Value() < 0.3f) {
        if (misbehaving.erase(&service) > 0) Heal(service);
      } else if (service.SetMode(random.Pick(kBadModes))) {
        misbehaving.insert(&service);
      }
    } else if (kind < 0.95f) {
      Press(random.Pick(kKeys));
    } else if (kind < 0.97f) {
      Type(random.Value() < 0.5f ? "mon" : "\xD9\x85\xE2\x9C\x93 42");
    } else if (kind < 0.98f) {
      Skip(std::exp(random.Range(std::log(kShortestLeapSeconds), std::log(kLongestLeapSeconds))));
    } else {
      pause(3);
    }
    pause(kLongestPauseSeconds);
  }
  // Whatever broke comes back, as a network does, so that what follows plays against working services.
  for (platform::Service* service : misbehaving) Heal(*service);
}

// The virtual host keeps the web online, whatever the machine's own network does.
void Driver::Heal(platform::Service& service) { service.SetMode("online") || service.SetMode("ok"); }

void Driver::ReturnToMenu(double patience) {
  constexpr double kSettleSeconds = 0.5;
  constexpr float kToTheTop = 200;  // notches
  // The tab strip is dragged the way that brings its first tab into view.
  const auto towardsFirstTab = [this](const Screen& screen) {
    const auto strip = Reachable(screen, kTabStrip);
    const Object* first = FirstTab(screen);
    if (!strip || !first) return false;
    const bool atRight = Screen::CentreOf(*first).x > strip->x;
    Drag(*strip, *strip + Vec2{atRight ? -ScreenSize().x : ScreenSize().x, 0}, kSettleSeconds);
    return true;
  };
  for (int frames = FramesIn(patience);; frames -= FramesIn(kSettleSeconds)) {
    if (frames <= 0) throw DriveError(fmt::format("found no way back to the menu after {} s:\n{}", patience, Tree()));
    const Screen screen;
    if (Scenes::ActiveName() == "MenuScene" && Reachable(screen, "SetBtn")) {
      if (Reachable(screen, "LevelListScrollView/PlayBtn")) return;
      // Nothing covers the menu, but its list shows no song to play: the first tab has one at its top.
      if (const auto tab = ReachableFirstTab(screen)) {
        TapAt(*tab);
      } else {
        towardsFirstTab(screen);
      }
      if (const auto list = Reachable(screen, "LevelListScrollView")) Wheel(*list, kToTheTop);
    } else {
      std::optional<Vec2> way;
      for (const std::string_view name : kWaysBack) {
        if ((way = Reachable(screen, name))) break;
      }
      // The bottom bar leads back to the songs from the menu's other pages.
      if (!way && screen.Find(kSongsPageShown).empty()) way = Reachable(screen, kSongsPage);
      if (!way) way = OnlyButtonOfPopup(screen);
      if (!way) way = ButtonThatCloses(screen);
      if (!way) way = WhereAGuidePoints(screen);
      if (!way) way = ReachableFirstTab(screen);
      if (way) {
        TapAt(*way);
      } else if (const auto hand = Reachable(screen, kHoldToStart)) {
        // A run with no way home is left at its end: it is started, and plays on by itself.
        TapAt(*hand, kSettleSeconds);
      } else {
        towardsFirstTab(screen);
      }
    }
    Seconds(kSettleSeconds);
  }
}

}  // namespace drive
