/*
 * Keeps the story's chapters and their progress, and works out which songs and rewards they give.
 * `InitStorySaveData` has to run first, since the other methods work on the lists that it fills.
 * Each chapter shares its save record with the user's data, so a write through `localSave` changes
 * the save itself. `RemoteData` copies the cloud's summaries into those records, and
 * `UpdateUsrStoryData` copies the other way.
 */
#include "story/story_model.h"

#include "app/state/data_model.h"
#include "data/config/config_model.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/format.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/inject/context.h"

namespace marvolune {
namespace {

// In `thisLevel` it means that no song is chosen yet, which is how `RemoveNoPassedStory` finds the
// hidden chapters that still need one.
constexpr int kNoLevel = -1;

int FirstLevelOf(const ConfigStoryData& chapter) {
  if (!chapter.levelList.empty()) return chapter.levelList.front();
  LogError("The chapter {} has no level", ChapterKey(chapter.chapter, chapter.section));
  return kNoLevel;
}

class StoryModel final : public IStoryModel {
 public:
  void InitStorySaveData() override {
    // `AddChapter` takes its index from the length of this list, so a second run must start from
    // empty lists.
    StoryDataList.clear();
    StoryDataDic.clear();
    UsedStoryLevelList.clear();
    _noPassedStory.clear();
    _storyRewardDic.clear();
    // Must come before the loop: `AddChapter` reads the save at the chapter's index without
    // checking that it exists.
    AddMissingSaves();
    // Saves beyond these stay as they are, in case their chapters return.
    for (const ConfigStoryData& chapter : configModel->StoryData) AddChapter(chapter);
  }

  void RemoteData() override {
    for (const auto& [key, summary] : usrDataModel->UsrStoryDataDictionary) {
      const StoryPtr chapter = StoryDataDic.Get(key);
      // A summary whose key has no chapter is skipped. For the others, having a summary is enough
      // to unlock the chapter, while `passed` and the stages stay as the local save has them.
      if (!chapter) continue;
      chapter->localSave->unlock = true;
      chapter->localSave->gotReward = summary.gotReward;
      chapter->localSave->thisLevel = summary.thisLevel;
    }
  }

  int CurChapter() const override { return usrDataModel->CurStory ? usrDataModel->CurStory->chapter : 0; }
  int CurSection() const override { return usrDataModel->CurStory ? usrDataModel->CurStory->section : 0; }

  // Not const, because without a current chapter it makes the first one current. With three
  // chapters, index 1 leads to the chapter at index 2, and index 2 gives none.
  StoryPtr NextStory() override {
    if (StoryDataList.empty()) return nullptr;
    StoryPtr& current = usrDataModel->CurStory;
    if (!current) current = StoryDataList.front();
    const size_t next = current->index + 1;
    return next < StoryDataList.size() ? StoryDataList[next] : nullptr;
  }

  StoryPtr NextProgressLevel() const override {
    for (const StoryPtr& chapter : StoryDataList) {
      if (!chapter->localSave->passed) return chapter;
    }
    return nullptr;
  }

  bool IsHide() const override { return !_noPassedStory.empty(); }

  bool IsAllPass() const override {
    // Also true while the list is empty.
    return std::ranges::all_of(StoryDataList, [](const StoryPtr& chapter) { return chapter->localSave->unlock; });
  }

  int FirstPlay(const std::string& key) const override {
    const StoryPtr chapter = StoryDataDic.Get(key);
    if (!chapter) return -1;
    return chapter->localSave->passed || !chapter->localSave->stageList.empty() ? 1 : 0;
  }

  void AddUsedStoryLevel(int level) override {
    if (!Has(UsedStoryLevelList, level)) UsedStoryLevelList.push_back(level);
  }

  void RemoveNoPassedStory(const std::string& key) override {
    std::erase(_noPassedStory, key);
    // Songs are handed out only once no chapter is left in `_noPassedStory`. A repeated call does
    // no harm, as chapters that have a song are passed over.
    if (IsHide()) return;
    for (const StoryPtr& chapter : StoryDataList) {
      if (chapter->type == StoryType::Hide && chapter->localSave->thisLevel == kNoLevel) TakeUnusedLevel(*chapter);
    }
  }

  void UpdateUsrStoryData(const std::string& key) override {
    const StoryPtr chapter = StoryDataDic.Get(key);
    if (!chapter) return LogError("StoryData Dont Have {}", key);
    const StorySaveData& save = *chapter->localSave;
    // Only these two fields reach the summary. Nothing is dispatched here, so the caller has to
    // see to the saving.
    usrDataModel->UsrStoryDataDictionary[key] = {save.thisLevel, save.gotReward};
    Log("remote  {}  {}", key, save.thisLevel);
  }

  RewardQueue UnlockStoryReward(bool isReCheckReward) override {
    RewardQueue queue;
    for (const auto& [key, chapter] : StoryDataDic) {
      StorySaveData& save = *chapter->localSave;
      const auto* rewards = _storyRewardDic.Find(key);
      // With `isReCheckReward`, chapters already paid are queued again, less what `StillToGive`
      // takes out. A chapter without rewards has no entry and is never marked as paid.
      if (!rewards || !save.passed || (save.gotReward && !isReCheckReward)) continue;
      for (const StoryReward& reward : *rewards) {
        for (auto& cell : ToRewardDataQueue(StillToGive(reward))) queue.push_back(std::move(cell));
      }
      save.gotReward = true;
      UpdateUsrStoryData(key);
    }
    // Comes after the loop, so that the marks and summaries are in place when the save is
    // announced. It is sent even when the queue is empty.
    syncUsrData->Dispatch();
    return queue;
  }

 private:
  void AddMissingSaves() {
    auto& saves = usrDataModel->UsrStorySaves;
    // From before chapters had keys.
    if (!saves.empty() && saves.front()->chaption.empty()) {
      Log("clear previous storymodel {}", saves.size());
      saves.clear();
    }
    const std::vector<ConfigStoryData>& chapters = configModel->StoryData;
    // Starts behind the existing records: with 3 saves and 5 chapters it adds those at index 3 and
    // 4, and the older ones keep their keys.
    for (size_t i = saves.size(); i < chapters.size(); ++i) {
      StorySaveData& save = *saves.emplace_back(std::make_shared<StorySaveData>());
      save.chaption = ChapterKey(chapters[i].chapter, chapters[i].section);
      // Only the first chapter starts out unlocked and with a summary, and only when there were no
      // records at all.
      if (i > 0) continue;
      save.unlock = true;
      if (!usrDataModel->UsrStoryDataDictionary.contains(save.chaption)) Log("qwv  contanisKey {}", save.chaption);
      usrDataModel->UsrStoryDataDictionary[save.chaption] = {FirstLevelOf(chapters[i]), false};
    }
  }

  void AddChapter(const ConfigStoryData& config) {
    // Read before the `push_back`, so it is the position of both the chapter and its save.
    const int index = static_cast<int>(StoryDataList.size());
    const auto save = usrDataModel->UsrStorySaves[index];
    const auto chapter = std::make_shared<StoryData>(
        StoryData{config.chapter, config.section, config.showLiveUi, index, config.levelList,
                  static_cast<StoryType>(config.storyType), config.storyScript, save});
    StoryDataList.push_back(chapter);

    const std::string& key = save->chaption;
    if (key.empty()) return Log("index {}  {}-{}", index, config.chapter, config.section);
    // The key comes from the save. When two chapters share one, only the first with rewards fills
    // the entry.
    if (!_storyRewardDic.contains(key)) {
      for (const auto& [type, values] : config.storyRewardList) _storyRewardDic[key].push_back({type, values});
    }
    // A chapter whose key is refused stays in the list, but can't be found by key and adds no song
    // or open chapter.
    if (!StoryDataDic.Add(key, chapter)) return;
    // A normal chapter follows the configuration on every start, whatever song was saved. Other
    // types keep the saved one.
    if (chapter->type == StoryType::Normal) save->thisLevel = FirstLevelOf(config);
    if (chapter->type != StoryType::Hide && !save->passed) _noPassedStory.push_back(key);
    if (save->thisLevel != kNoLevel) AddUsedStoryLevel(save->thisLevel);
  }

  // Takes the first song in the chapter's own order that is still free and marks it as used, so
  // the next hidden chapter can't take it. With nothing used, lists of {7, 8} and {7, 9} get 7 and
  // 9. If no song is free, `thisLevel` stays as it was.
  void TakeUnusedLevel(const StoryData& chapter) {
    for (const int level : chapter.levelList) {
      if (Has(UsedStoryLevelList, level)) continue;
      chapter.localSave->thisLevel = level;
      AddUsedStoryLevel(level);
      return UpdateUsrStoryData(chapter.localSave->chaption);
    }
  }

  // Without the story's own songs and the emotes that the player has. Chapters give no decorations.
  StoryReward StillToGive(StoryReward reward) const {
    // Works on a copy, so `_storyRewardDic` stays whole for a later recheck. With song 12 used, a
    // level reward of "12" and "15" keeps only "15".
    std::erase_if(reward.valueList, [&](const std::string& value) {
      switch (reward.type) {
        case PassRewardType::Level: return Has(UsedStoryLevelList, ParseInt(value).value_or(0));
        case PassRewardType::Meme: return dataModel->CheckOwned(reward.type, value);
        default: return reward.type == PassRewardType::Decoration;
      }
    });
    return reward;
  }

  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<SyncUsrDataSignal> syncUsrData;

  std::vector<std::string> _noPassedStory;  // the keys of the chapters still to pass, hidden ones aside
  OrderedMap<std::string, std::vector<StoryReward>> _storyRewardDic;
};

}  // namespace

std::string ChapterKey(int chapter, int section) { return fmt::format("{}-{}", chapter, section); }

void BindStoryModel(Context& context) { context.BindShared<IStoryModel, StoryModel>(); }

}  // namespace marvolune
