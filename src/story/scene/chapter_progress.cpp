/*
 * Keeps a chapter's place in its script within the save, and checks the name a player types.
 */
#include "story/scene/chapter_progress.h"

#include <algorithm>

#include "app/state/run_model.h"
#include "engine/core/log.h"
#include "engine/text/letter_case.h"

namespace marvolune {

std::string StartStage(StorySaveData& save, IRunModel& run) {
  if (save.lastStage.empty()) save.lastStage = kStartStage;
  // Comes second so that the label brought back from a song wins over the saved one. The exchange
  // empties it, and the next start uses the save.
  if (!run.BackStoryStage.empty()) save.lastStage = std::exchange(run.BackStoryStage, {});
  return save.lastStage;
}

void ResetChapter(StorySaveData& save) {
  save.stageList.clear();
  save.lastStage = kStartStage;
}

void SaveStageIn(StorySaveData& save, const std::string& stage) {
  save.lastStage = stage;
  if (std::find(save.stageList.begin(), save.stageList.end(), stage) == save.stageList.end()) {
    save.stageList.push_back(stage);
  }
}

bool IsPlayerName(std::string_view name, const std::optional<std::string>& badWords) {
  const bool letters = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  });
  // The list is dereferenced below, so its absence has to be settled here.
  if (!letters || name.size() > kLongestPlayerName || !badWords) return false;
  const std::string lowered = engine::ToLower(name);
  constexpr std::string_view kLineEnd = "\r\n";
  std::string_view rest = *badWords;
  int entries = 0;
  bool refused = false;
  while (true) {
    const size_t end = rest.find(kLineEnd);
    const std::string_view entry = rest.substr(0, end);
    ++entries;
    // An empty entry would be found in every name, hence the test before the search. The loop
    // still runs on after a match, so that the log counts all entries: "ab\r\ncd" gives 2.
    if (!entry.empty() && lowered.find(engine::ToLower(entry)) != std::string::npos) refused = true;
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + kLineEnd.size());
  }
  Log("badwords {}", entries);
  return !refused;
}

}  // namespace marvolune
