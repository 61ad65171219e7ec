#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "kit/prelude.h"

namespace engine {
class Object;
}

// What the shops and the runner tell each other. A string is an item's id.
namespace marvolune {

enum class StoreOpenFrom { InGame, Menu };
enum class OpenUi { WeaponStore, PropStore, DecorationStore };

struct OpenStoreSignal : Signal<StoreOpenFrom, OpenUi> {};
struct CloseStoreSignal : Signal<StoreOpenFrom, OpenUi> {};

// Also whether it was just bought, and whether it came free, which skips the animation.
struct EquipWeaponSignal : Signal<std::string, bool, bool> {};

// An item was selected in a grid: the runner tries it on.
struct SwitchWeaponSignal : Signal<std::string> {};
struct SelcetDecorationSignal : Signal<std::string> {};
// The same during a run, with the item selected before.
struct SurpriseWeaponSignal : Signal<std::string, std::string> {};
struct SurpriseDecorationSignal : Signal<std::string, std::string> {};

// A decoration was won, so its tab should select it again.
struct ReflashEquipDecSignal : Signal<std::string> {};

// Free coins fly off from this object. The menu and the run each bind their own.
struct CoinFlySignal : Signal<Ref<Object>> {};

}  // namespace marvolune
