#pragma once

#include "data/save/save_records.h"

namespace marvolune {

enum class StoryType;

// One chapter at run time: its configuration, joined with its record in the save.
struct StoryData {
  int chapter = 0;
  int section = 0;
  bool showLiveUi = false;
  int index = 0;
  std::vector<int> levelList;
  StoryType type{};
  std::string storyScript;
  std::shared_ptr<StorySaveData> localSave;  // none in the blank chapter that a run of the game starts with
};

}  // namespace marvolune
