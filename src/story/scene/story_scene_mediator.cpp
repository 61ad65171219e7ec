/*
 * Steers a chapter of the story from its start to the song, the next chapter or the menu.
 * `OnRegister` connects the signals and makes this object the flow that script commands call, and
 * `PlayChapter` starts the script that issues them. Lasting progress goes into the current story's
 * save, while `runModel` carries what the next scene needs. Each way out of the scene asks for a
 * save, then for the new scene, and tears the script down last, so whatever belongs in that save
 * must be set before.
 */
#include "story/scene/story_scene_mediator.h"

#include "app/signals/app_signals.h"
#include "app/state/data_model.h"
#include "app/state/level_config_model.h"
#include "app/state/run_model.h"
#include "app/util/player_prefs.h"
#include "catalogue/records/level_rows.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/assets/asset_bundle.h"
#include "engine/core/log.h"
#include "engine/script/script_runtime.h"
#include "story/scene/chapter_progress.h"
#include "story/story_model.h"

namespace marvolune {

namespace {

constexpr const char* kBadWordsPath = "text/badwords.txt";
constexpr const char* kNullSponsor = "NullSponsor";

}  // namespace

void StorySceneMediator::OnRegister() {
  runModel->SetCurScene(GameScene::Story);
  Listen(*rollingDeepLink, [this] { BackToMenu(); });
  Listen(*jumpToLevel, &StorySceneMediator::JumpToLevel);
  // A deep link to any page of the menu comes back to the story's.
  Listen(*switchToListPage, [this](ListPage) { BackToMenu(); });
  Listen(view->startStorySignal, &StorySceneMediator::StartStory);
  Listen(view->backToMenuSignal, [this] { BackToMenu(); });
  // In place before `Init`, because the commands of a script find the flow only through it.
  Instance = this;
  view->Init();
}

StoryData& StorySceneMediator::CurStoryData() { return *usrDataModel->CurStory; }
// Needs a current story that has a local save; `PlayChapter` makes sure of the save before it
// plays.
StorySaveData& StorySceneMediator::CurSaveData() { return *usrDataModel->CurStory->localSave; }

void StorySceneMediator::StartStory() { StartRoutine(PlayChapter()); }

Routine StorySceneMediator::PlayChapter() {
  ScriptRuntime& runtime = ScriptRuntime::Get();
  // Set before the script starts, so that its first line can already read the texts that earlier
  // chapters saved.
  for (const auto& [name, value] : usrDataModel->SaveStrDictionary) runtime.variables.Set(name, value);
  const StoryData& story = CurStoryData();
  Log("StartStory {}", story.storyScript);
  if (story.storyScript.empty() || !story.localSave) {
    LogError("Can't start new game: please specify start script name in the settings.");
    co_return;
  }
  const std::string stage = StartStage(*story.localSave, *runModel);
  // The next chapter's save is reset whenever this one starts. After the last chapter there is
  // none, hence the test.
  if (const StoryPtr next = storyModel->NextStory(); next && next->localSave) ResetChapter(*next->localSave);
  Log("{}", stage);
  Routine play = runtime.player.PreloadAndPlay(story.storyScript, stage);
  co_await play;
}

void StorySceneMediator::SetStages(std::string pre, std::string next) {
  // The same label goes to two fields: copied here, moved on the next line. In the other order
  // this one would get a moved-from string.
  runModel->PreStoryStage = pre;
  runModel->BackStoryStage = std::move(pre);
  runModel->NextStoryStage = std::move(next);
}

void StorySceneMediator::SetLoadingActive(bool active) { view->LoadingPanelActive(active); }

void StorySceneMediator::SaveStage(std::string stage) {
  Log("save {}", stage);
  // The label is written first, so on completion the reset in `CompleteAll` has the last word on
  // the save.
  SaveStageIn(CurSaveData(), stage);
  if (stage == kCompleteAllStage) CompleteAll();
}

void StorySceneMediator::CompleteAll() {
  StorySaveData& save = CurSaveData();
  save.passed = true;
  ResetChapter(save);
  storyModel->RemoveNoPassedStory(save.chaption);
  // A chapter that never chose a song has none to unlock, nor one whose song the catalogue lacks (a cloud save from
  // a newer game may name one).
  if (save.thisLevel != -1 && levelConfigModel->Find(save.thisLevel)) {
    PlayerPrefs().SetString(RewardCauseKey::Level, "story");
    dataModel->GetReward(PassRewardType::Level, save.thisLevel, true);
  }
  // There may be no next chapter, or one without a save; then nothing is unlocked.
  if (const StoryPtr next = storyModel->NextStory(); next && next->localSave) {
    next->localSave->unlock = true;
    storyModel->UpdateUsrStoryData(next->localSave->chaption);
  }
  // Written again after the unlock, so that a quit here can't leave the next chapter locked.
  syncUsrData->Dispatch();
  Log("CurSaveData {} ", save.chaption);
}

void StorySceneMediator::NextLevel() {
  Log("NextLevel");
  // The last chapter goes straight home from here, without `CompleteAll`; the script completes it
  // by saving the final label.
  if (!storyModel->HadNextStory()) {
    Log("Dont had next");
    return BackToMenu();
  }
  // Must come before `CurStory` changes, as it marks the current story's save as passed.
  CompleteAll();
  usrDataModel->CurStory = storyModel->NextStory();
  StartStory();
}

void StorySceneMediator::SetCurPassedLevel() { Log("successGet"); }

void StorySceneMediator::StartGame(int level) {
  // A song the catalogue lacks is refused before the save hears of it, so the chapter keeps the song it had.
  if (level == -1 || !levelConfigModel->Find(level)) {
    return LogError("curStory {}  refused level {}", CurSaveData().chaption, level);
  }
  // The song goes into the save because the overload called below reads it back from there.
  CurSaveData().thisLevel = level;
  storyModel->UpdateUsrStoryData(CurSaveData().chaption);
  StartGame();
}

void StorySceneMediator::StartGame() {
  const StorySaveData& save = CurSaveData();
  const int level = save.thisLevel;
  // -1 stands for a chapter without a song. It is refused like one that the catalogue lacks,
  // before anything is changed.
  const LevelPtr entry = level == -1 ? nullptr : levelConfigModel->Find(level);
  if (!entry) return LogError("curStory {}  thisLevel = {}", save.chaption, level);
  Log("curStory {}  thisLevel {}", save.chaption, level);
  usrDataModel->UsrNewStarLevelDict[level] = true;
  runModel->level = level;
  runModel->SetLevelEntry(entry);
  Log("level {}", level);
  storyModel->AddUsedStoryLevel(level);
  usrDataModel->LastPlayLevel = level;
  SetLoadingActive(true);
  // The new star entry, the used song and the last played level are all set by now, so the save
  // can take them in.
  syncUsrData->Dispatch();
  loadScene->Dispatch("GameScene");
  Log("SSSSSdestory ");
  ScriptRuntime::Get().Teardown();
}

void StorySceneMediator::LoadExtraDanMu(bool isReplace, int xwatch, std::string sponsor, std::string extraDanmu) {
  Log("{}  {}  {}  {}", isReplace, xwatch, sponsor, extraDanmu);
  // `ChangeScene` calls this after `StartGame`, so the save and the new scene have already been
  // asked for when these options are set.
  runModel->extraStoryData = ExtraStoryData{.isReplaceDanMu = isReplace, .xwatch = xwatch, .extraDanMu = extraDanmu};
  // "null" is a word here, the default of the command's parameter, and not a null value.
  // `extraDanMu` keeps that word as it is.
  usrDataModel->Sponsor = sponsor == "null" ? kNullSponsor : std::move(sponsor);
}

void StorySceneMediator::BackToMenu() {
  // Set before the menu is asked for, so that it can open at the story's page.
  runModel->MenuBackToListPage = ListPage::Story;
  syncUsrData->Dispatch();
  loadScene->Dispatch("MenuScene");
  ScriptRuntime::Get().Teardown();
}

void StorySceneMediator::JumpToLevel(int level) {
  // No song starts here: the level is only noted as the last played, and the menu takes over.
  usrDataModel->LastPlayLevel = level;
  BackToMenu();
}

void StorySceneMediator::SaveStringVariableToLocal(std::string name, std::string value) {
  // A second save under the same name replaces the first. `PlayChapter` hands the texts back to
  // the script.
  usrDataModel->SaveStrDictionary[name] = std::move(value);
}

bool StorySceneMediator::SetPlayerName(std::string name) {
  const std::shared_ptr<TextAsset> list = TextAsset::Load(kBadWordsPath);
  // A list that didn't load is passed as no list at all, which differs from one that is empty. The
  // result decides whether `CheckPlayerNameGoto` jumps.
  const bool taken = IsPlayerName(name, list ? std::optional(list->text) : std::nullopt);
  if (taken) Log("SetName {}", name);
  return taken;
}

void StorySceneMediator::Report(std::string choice, std::string value) {
  Log("Report {}_{}_{}", CurSaveData().chaption, choice, value);
}

}  // namespace marvolune
