/*
 * Turns an `Icon` into its sprite, using the enum's value as the index into a table of file names.
 */
#include "kit/icon.h"

namespace marvolune::kit {
namespace {

// In the order of `Icon`.
constexpr const char* kFiles[] = {
    "coin",  "diamond",    "energy",  "sting_prop",    "experience", "gold_star", "ad",       "back",    "bell",
    "blade", "book",       "box",     "bug",           "check",      "clock",     "close",    "cloud",   "copy",
    "crown", "dice",       "display", "down",          "download",   "emote",     "flame",    "gift",    "hand",
    "hat",   "headphones", "heart",   "heart_outline", "help",       "home",      "infinity", "info",    "language",
    "link",  "lock",       "mail",    "minus",         "music",      "mute",      "next",     "no_ads",  "pause",
    "play",  "plus",       "restart", "search",        "settings",   "share",     "sliders",  "sound",   "sparkle",
    "star",  "stats",      "store",   "ticket",        "trophy",     "up",        "user",     "vibrate", "warning"};
// Catches a missing or extra name, but not two in the wrong order: a new icon needs the same place
// in both lists.
static_assert(std::size(kFiles) == static_cast<size_t>(Icon::Count));

}  // namespace

// `StingProp` is 3, so it loads "Icons/sting_prop". `Count` is one past the table's end and must
// not be passed.
SpritePtr IconSprite(Icon icon) { return Sprite::Load(std::string("Icons/") + kFiles[static_cast<int>(icon)]); }

}  // namespace marvolune::kit
