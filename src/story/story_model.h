#pragma once

#include "app/rules/reward_rules.h"
#include "data/save/story_data.h"

namespace engine {
class Context;
}

namespace marvolune {

using StoryPtr = std::shared_ptr<StoryData>;

// "2-1" for chapter 2, section 1.
std::string ChapterKey(int chapter, int section);

// The story's chapters, each joined by position with its record in the save.
class IStoryModel {
 public:
  virtual ~IStoryModel() = default;

  // Builds everything anew from the configuration and the save.
  virtual void InitStorySaveData() = 0;
  // Takes over the summaries of a save from the cloud.
  virtual void RemoteData() = 0;

  // Of the chapter last entered; 0 before the first.
  virtual int CurChapter() const = 0;
  virtual int CurSection() const = 0;
  // The chapter after that one, and the first that is not passed. None at the end.
  virtual StoryPtr NextStory() = 0;
  virtual StoryPtr NextProgressLevel() const = 0;
  bool HadNextStory() { return NextStory() != nullptr; }
  // Whether the hidden chapters still are.
  virtual bool IsHide() const = 0;
  // Whether every chapter is unlocked.
  virtual bool IsAllPass() const = 0;
  // 0 for a chapter never begun, 1 for one begun or passed, -1 for an unknown key.
  virtual int FirstPlay(const std::string& key) const = 0;

  // None of these three saves.
  virtual void AddUsedStoryLevel(int level) = 0;
  // With the last chapter passed, each hidden one takes a song that the story hasn't used.
  virtual void RemoveNoPassedStory(const std::string& key) = 0;
  // Copies the chapter's progress into its summary for the cloud.
  virtual void UpdateUsrStoryData(const std::string& key) = 0;

  // The rewards of the passed chapters that weren't paid, or of all of them, for the caller to grant. Saves.
  virtual RewardQueue UnlockStoryReward(bool isReCheckReward) = 0;

  std::vector<StoryPtr> StoryDataList;
  OrderedMap<std::string, StoryPtr> StoryDataDic;
  std::vector<int> UsedStoryLevelList;  // songs played in a chapter, which no chapter gives as a reward
};

void BindStoryModel(Context& context);

}  // namespace marvolune
