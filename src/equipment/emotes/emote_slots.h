#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/save/save_records.h"

// The emotes of the collection and the three moments that each wear one.
namespace marvolune::EmoteSlots {

using Slots = std::array<std::string, 3>;  // start, complete, full combo; empty: none

inline constexpr const char* kChristmasEmote = "meme_gg_christmas";

// The collection's order: the configuration's list (or, without one, the default and story emotes), then the
// Christmas emote; each once.
std::vector<std::string> Collection(const std::vector<std::string>& configured);

Slots From(const MemeEquipData& equipped);
void Write(const Slots& slots, MemeEquipData& equipped);
// Whether the emote is worn at any moment.
bool Wears(const Slots& slots, const std::string& id);

}  // namespace marvolune::EmoteSlots
