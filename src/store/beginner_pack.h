#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/config/config_records.h"
#include "engine/core/json.h"
#include "engine/core/signal.h"
#include "kit/prelude.h"
#include "popups/framework/extra_data.h"

namespace marvolune {

class IDataModel;
class IUsrDataModel;

// The beginner pack's choice of songs opened; true for the deluxe tier. Bound by both scenes.
struct OpenBgnChooseSignal : Signal<bool> {};
// The beginner pack's choice of songs closed. Bound by the root.
struct CloseBgnChooseSignal : Signal<> {};
// A beginner pack was bought: its entries go. Bound by both scenes.
struct PurchaseBeginnerSuccessSignal : Signal<> {};
// What the shops sell may have changed. Bound by both scenes.
struct WeaponStoreRefreshSignal : Signal<> {};

// The one-time offer for new players, in two tiers: a weapon, perhaps a decoration, and songs of the player's choice.
namespace BeginnerOffer {

enum class Tier { Normal, Deluxe };

// The catalogue key that sells a tier; the offer sells on these keys on every platform.
const char* KeyOf(Tier tier);
// The tier that a catalogue key sells, on either platform; none for any other key.
std::optional<Tier> TierOf(const std::string& key);

// A tier can be bought once exactly its number of songs is picked.
bool Ready(const BeginnerPackContent& tier, const std::vector<int>& picks);

// What `Checkout::Buy` keeps for the grant: the picks, since they live only in memory until then.
Json Details(const std::vector<int>& picks);
std::vector<int> PicksOf(const Json& details);

// Grants a tier, its weapon equipped, its decoration owned and its picked songs unlocked, and ends the offer for good.
// The save is changed, not stored: the checkout stores it. Answers what came, in the order in which it shows.
RewardQueue Grant(IDataModel& data, IUsrDataModel& usr, const BeginnerPackContent& tier, const std::vector<int>& picks);

}  // namespace BeginnerOffer
}  // namespace marvolune
