#pragma once

#include <string>

#include "engine/core/signal.h"
#include "kit/prelude.h"

namespace marvolune {

// Stores the save, before the dispatch returns. Whoever changes the player's data dispatches it.
struct SyncUsrDataSignal : Signal<> {};
struct SyncUsrDataSuccessSignal : Signal<> {};
struct SyncUsrDataErrorSignal : Signal<> {};
struct SyncUsrDataCompleteSignal : Signal<> {};

// Loads the save. The error means that there was none to load; success follows all the same.
struct InjectUsrDataSignal : Signal<> {};
struct InjectUsrDataSuccessSignal : Signal<> {};
struct InjectUsrDataErrorSignal : Signal<> {};
struct InjectUsrDataCompleteSignal : Signal<> {};

// Runs the daily, weekly and launch checks, once the configuration is mapped.
struct CheckUsrDataSignal : Signal<> {};

struct UsrCoinUpdateSignal : Signal<> {};
struct UsrDiamondUpdateSignal : Signal<> {};
struct UsrPowerUpdateSignal : Signal<> {};
struct UsrSCPropUpdateSignal : Signal<> {};
// The player has chosen between the cloud's save and the local one.
struct UsrDataMergedSignal : Signal<> {};
// Bound by the menu.
struct ReCheckShareRDSignal : Signal<> {};

// A reason, and an amount.
struct UsrGetCoinReportSignal : Signal<std::string, int> {};

}  // namespace marvolune
