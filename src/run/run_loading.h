#pragma once

#include <string>

#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

namespace marvolune {

class IGameStateModel;
class IRunLevelResourcesModel;
class IUsrDataModel;
class RunExit;
class RunScreen;
struct GameRuntimeSignal;
struct RetryLoadGameSignal;
struct TerminateLoadGameSignal;

// The loading screen of a run: its progress, the retry after a failed load, and the way out.
class RunLoading : public Owner {
 public:
  static constexpr double kCloseButtonSeconds = 5;

  RunLoading(Owner& parent, RunScreen& screen, RunExit& exit);

  // Starts the level's loader.
  void OnGameRuntime();
  void StartLoadGame();
  void ErrorLoadGame();
  void RetryLoadGame();
  void LoadingBackToHome();
  void GameLoadProgress(float progress);
  void GameExtractProgress(float progress);
  // The way out shows a while after the start, and never to a player in the beginner guide.
  Routine InitCloseButton(double waitSeconds);

 private:
  RunScreen& _screen;
  RunExit& _exit;

  Inject<IGameStateModel> gameStateModel;
  Inject<IRunLevelResourcesModel> runLevelResources;
  Inject<IUsrDataModel> usrDataModel;
  Inject<GameRuntimeSignal> gameRuntime;
  Inject<RetryLoadGameSignal> retryLoadGame;
  Inject<TerminateLoadGameSignal> terminateLoadGame;
};

// "Downloading the song 99%" and "Getting the stage ready...50%", in the player's language.
std::string DownloadingText(float progress);
std::string ExtractingText(float progress);

}  // namespace marvolune
