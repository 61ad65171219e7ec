#pragma once

#include "data/save/save_records.h"

namespace marvolune {

// How a chapter comes by its song. The numbers are those of the configuration.
enum class StoryType {
  Normal,         // the first of its list
  MultiChoose,    // its script chooses
  SequenceLevel,  // likewise
  Hide,           // an unused one of its list, once all other chapters are passed
};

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
