/*
 * Drives the loading screen: it starts the level's loader by signal, turns the loader's progress
 * into text, and opens or closes the retry panel as a load fails or starts. A retry goes through
 * the same start as the first attempt, and giving up leaves through RunExit.
 */
#include "run/run_loading.h"

#include <fmt/format.h>

#include "data/save/usr_data_model.h"
#include "engine/core/log.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "level/game_state.h"
#include "level/level_signals.h"
#include "level/run_level_resources_model.h"
#include "menu/language/language_string.h"
#include "run/reward_formulas.h"
#include "run/run_exit.h"
#include "run/run_screen.h"
#include "services/analytics/analytics_helper.h"

namespace marvolune {

std::string DownloadingText(float progress) {
  return fmt::format("{} {}", Translate(LanguageString::DownloadingSong), Percent(reward::LoadPercent(progress)));
}

std::string ExtractingText(float progress) {
  return fmt::format("{}...{}", Translate(LanguageString::LoadingResources), Percent(reward::LoadPercent(progress)));
}

RunLoading::RunLoading(Owner& parent, RunScreen& screen, RunExit& exit) : Owner(parent), _screen(screen), _exit(exit) {}

void RunLoading::OnGameRuntime() {
  Log("qwv  OnGameRuntime");
  if (!usrDataModel->PassBeginnerGuide) AnalyticsHelper::ReportGuidanceTrigger("start_load_level");
  gameRuntime->Dispatch();
}

void RunLoading::StartLoadGame() { _screen.ActiveRetryPanel(false); }

void RunLoading::ErrorLoadGame() { _screen.ActiveRetryPanel(true); }

void RunLoading::RetryLoadGame() {
  // The bundles of the failed attempt are reset before the loader is told to try again.
  // OnGameRuntime then also reports the start of the load once more for a player in the guide.
  runLevelResources->ResetAb();
  retryLoadGame->Dispatch();
  OnGameRuntime();
}

void RunLoading::LoadingBackToHome() {
  terminateLoadGame->Dispatch();
  // RunExit waits for a settlement only in the state Complete, so with LoadTerminate set first it
  // leaves without one.
  gameStateModel->SetState(GameState::LoadTerminate);
  _exit.AfterBackToHome();
}

void RunLoading::GameLoadProgress(float progress) { _screen.UpdateLoadGameProgress(DownloadingText(progress)); }

void RunLoading::GameExtractProgress(float progress) { _screen.UpdateLoadGameProgress(ExtractingText(progress)); }

Routine RunLoading::InitCloseButton(double waitSeconds) {
  co_await Seconds(waitSeconds);
  // The guide flag is read after the wait, so what counts is its value at that moment.
  _screen.ActiveLoadCloseBtn(usrDataModel->PassBeginnerGuide);
}

}  // namespace marvolune
