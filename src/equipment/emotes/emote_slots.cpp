/*
 * Builds the ordered list of emote ids, and carries the three worn ones between the save record
 * and an array.
 */
#include "equipment/emotes/emote_slots.h"

#include <algorithm>

#include "data/config/prefabs_paths.h"

namespace marvolune::EmoteSlots {

std::vector<std::string> Collection(const std::vector<std::string>& configured) {
  std::vector<std::string> all;
  const auto add = [&all](const std::string& id) {
    // The first occurrence keeps its place: a configured a, b, a gives a, b and then the Christmas
    // emote.
    if (!id.empty() && std::ranges::find(all, id) == all.end()) all.push_back(id);
  };
  if (configured.empty()) {
    for (const char* id : MemeNameStr::DefaultMemeList) add(id);
    for (const char* id : MemeNameStr::StoryMemeList) add(id);
  }
  for (const std::string& id : configured) add(id);
  add(kChristmasEmote);
  return all;
}

Slots From(const MemeEquipData& equipped) {
  // The order must match `Write`, or a round trip would swap the moments.
  return {equipped.StartMeme, equipped.CompleteMeme, equipped.FullComboMeme};
}

void Write(const Slots& slots, MemeEquipData& equipped) {
  equipped.StartMeme = slots[0];
  equipped.CompleteMeme = slots[1];
  equipped.FullComboMeme = slots[2];
}

bool Wears(const Slots& slots, const std::string& id) {
  // An empty slot holds an empty id, so without the first test an empty id would count as worn.
  return !id.empty() && std::ranges::find(slots, id) != slots.end();
}

}  // namespace marvolune::EmoteSlots
