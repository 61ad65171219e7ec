#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/save/story_data.h"

namespace marvolune {

class IRunModel;

// The label that every chapter begins at, and the one whose saving passes it.
inline constexpr const char* kStartStage = "start";
inline constexpr const char* kCompleteAllStage = "completeAll";
// The longest name a player may take; only ASCII letters may be in it.
inline constexpr size_t kLongestPlayerName = 20;

// Where a chapter plays from: its saved label, "start" at first, or the label that a trip into its song came back
// to, which is used up.
std::string StartStage(StorySaveData& save, IRunModel& run);
// Starting a chapter begins the next one anew, even one played before.
void ResetChapter(StorySaveData& save);
// Stands at a label, once each in the chapter's list.
void SaveStageIn(StorySaveData& save, const std::string& stage);

// Whether a name of ASCII letters, at most 20, holds none of the words of the list (lines ending in CRLF, compared
// in lower case). Without a list no name may be taken; an empty line of it refuses nothing.
bool IsPlayerName(std::string_view name, const std::optional<std::string>& badWords);

}  // namespace marvolune
