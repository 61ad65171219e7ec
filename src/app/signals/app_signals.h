#pragma once

#include <cstdint>
#include <string>

#include "engine/core/signal.h"
#include "kit/prelude.h"
#include "menu/tabs/list_page.h"

namespace marvolune {

enum class MemeType : uint32_t;

// Shows the emote worn at that moment over the runner's head, or hides it. The run has one of its own, which the
// emote popup opened there reaches.
struct ShowMemeSignal : Signal<bool, MemeType> {};

// Starts the context that dispatches the four below.
struct AppInjectSignal : Signal<> {};

struct ApplicationFocusSignal : Signal<bool> {};
struct ApplicationPauseSignal : Signal<bool> {};
struct ApplicationQuitSignal : Signal<> {};
// Once for each change, whether it came by the focus or by a pause.
struct ApplicationToBackgroundSignal : Signal<bool> {};

// Changes to the named scene: "MenuScene", "GameScene". Ignored while another change is under way.
struct LoadSceneSignal : Signal<std::string> {};
// From 0 to 1.
struct LoadSceneProgressSignal : Signal<float> {};

// What links ask for.
struct RollingDeepLinkSignal : Signal<> {};
struct JumpToLevelSignal : Signal<int> {};
struct SwitchToListPageSignal : Signal<ListPage> {};
struct WeaponStoreWeaponSignal : Signal<std::string> {};

// The Gear page has opened: the run, where there is one, plays a seasonal clip while the festival is on.
struct WeaponChristmasViewSignal : Signal<> {};

struct ClickBlingEnableSignal : Signal<bool> {};
struct PerformanceRunScoreSignal : Signal<> {};

}  // namespace marvolune
