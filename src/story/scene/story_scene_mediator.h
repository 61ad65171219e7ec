#pragma once

#include <string>

#include "story/scene/story_commands.h"
#include "story/scene/story_scene_view.h"

namespace marvolune {

class IDataModel;
class ILevelConfigModel;
class IRunModel;
class IStoryModel;
class IUsrDataModel;
struct JumpToLevelSignal;
struct LoadSceneSignal;
struct RollingDeepLinkSignal;
struct SwitchToListPageSignal;
struct SyncUsrDataSignal;
struct StoryData;
struct StorySaveData;

// Plays the current chapter in the story scene: from its label with the save's variables, keeping its progress,
// passing it, sending the player into its song and taking them back, and home. The story's commands reach it as
// `IStoryFlow::Instance`.
class StorySceneMediator : public Mediator<StorySceneView>, public IStoryFlow {
 public:
  // Plays the current chapter from where it stands.
  void StartStory();
  // Passes the chapter: its song and the next chapter unlock, and the save is written.
  void CompleteAll();
  void JumpToLevel(int level);

  void SetStages(std::string pre, std::string next) override;
  void SetLoadingActive(bool active) override;
  void SaveStage(std::string stage) override;
  void SetCurPassedLevel() override;
  void NextLevel() override;
  void StartGame() override;
  void StartGame(int level) override;
  void LoadExtraDanMu(bool isReplace, int xwatch, std::string sponsor, std::string extraDanmu) override;
  void BackToMenu() override;
  void SaveStringVariableToLocal(std::string name, std::string value) override;
  bool SetPlayerName(std::string name) override;
  void Report(std::string choice, std::string value) override;

 private:
  void OnRegister() override;
  Routine PlayChapter();
  StoryData& CurStoryData();
  StorySaveData& CurSaveData();

  Inject<IUsrDataModel> usrDataModel;
  Inject<IRunModel> runModel;
  Inject<IStoryModel> storyModel;
  Inject<IDataModel> dataModel;
  Inject<ILevelConfigModel> levelConfigModel;
  Inject<LoadSceneSignal> loadScene;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<RollingDeepLinkSignal> rollingDeepLink;
  Inject<JumpToLevelSignal> jumpToLevel;
  Inject<SwitchToListPageSignal> switchToListPage;
};

}  // namespace marvolune
