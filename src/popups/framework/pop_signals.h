#pragma once

#include <string>

#include "engine/core/signal.h"
#include "popups/framework/extra_data.h"

// What popups tell the menu and the run. Every context can inject these.
namespace marvolune {

struct VipPopCloseSignal : Signal<VipExtraDataModel::InterAdTypes> {};
struct StorePopOpenSignal : Signal<> {};
struct StorePopCloseSignal : Signal<> {};
// The menu's store page comes in (opened at a section) or goes.
struct MenuStorePageSignal : Signal<bool, OpenStoreFor> {};
// Asks the menu to show its store page at a section.
struct ShowStorePageSignal : Signal<OpenStoreFor> {};
struct SongBoxPopOpenSignal : Signal<> {};
struct SongBoxPopCloseSignal : Signal<> {};

// Around popups that play sound of their own, for which the song preview pauses.
struct AudioPopOpenSignal : Signal<> {};
struct AudioPopCloseSignal : Signal<> {};
// The hint that no rewarded ad is ready comes up (true) or is closed (false): an offer with a countdown holds it
// while the player reads.
struct NoAdHintSignal : Signal<bool> {};
struct DelaySetPopOpenSignal : Signal<> {};
struct DelaySetPopCloseSignal : Signal<> {};

// These ask a popup to close.
struct CloseStorePopSignal : Signal<> {};
struct CloseLoadingPanelPopSignal : Signal<> {};
struct EquipPopCloseSignal : Signal<> {};
// The menu brings the Gear page in: with the cover that says how many runs open it, or on its first page.
struct EquipPopShowSignal : Signal<bool> {};
struct DismissDailySongsPopSignal : Signal<> {};

struct RedeemRewardSignal : Signal<std::string, PassRewardType> {};  // the item's id and kind
struct PlayEquipAnimSignal : Signal<> {};

// Settings that a run follows at once.
struct SetSensitiveSignal : Signal<> {};
struct SetVolSignal : Signal<float, float> {};   // music, sound
struct UpdateRenderQualitySignal : Signal<> {};  // the run model's quality changed

}  // namespace marvolune
