/*
 * Starts, ends and restarts the whole game within one test. Boot and BootRoot hand their start
 * function to Launch, which remembers it for Restart. A new run gets a new host and engine, so
 * what carries over does so through the profile folder and options.
 */
#include "support/game_test.h"

#include "app/start/game.h"
#include "data/save/usr_data_model.h"
#include "drive/driver.h"
#include "engine/input/application.h"
#include "platform/storage/preferences.h"

namespace marvolune {

GameTest::GameTest() { options.profile = profile.path; }

void GameTest::Boot() { Launch(StartGame); }

void GameTest::BootRoot() { Launch(StartRootOnly); }

void GameTest::Launch(void (*start)()) {
  Kill();
  // The engine is built on the host, so the host comes first here and goes last in Kill.
  engine.emplace(host.emplace(options));
  _start = start;
  start();
}

void GameTest::Quit() {
  Application::Get().End();
  Kill();
}

void GameTest::Kill() {
  engine.reset();
  // Read the clock before the host goes: the next launch then continues from this date instead of
  // going back to the first one.
  if (host) options.date = host->UtcNow().ToLocal();
  host.reset();
}

void GameTest::Restart(double hoursLater) {
  Quit();
  // Quit has just stored the date through Kill, so this needs a game that was launched before.
  options.date = options.date->AddHours(hoursLater);
  Launch(_start);
}

void GameTest::Frames(int count, double secondsEach) {
  for (int i = 0; i < count; ++i) {
    host->Advance(secondsEach);
    engine->Step();
  }
}

bool GameTest::RunUntil(const std::function<bool()>& condition, double seconds, std::source_location caller) {
  // The condition is tested before any frame runs, so one that already holds costs no time. A
  // failure is reported at the caller's line.
  for (const double deadline = host->Seconds() + seconds; !condition(); Frames(1)) {
    if (host->Seconds() < deadline) continue;
    ADD_FAILURE_AT(caller.file_name(), caller.line()) << "Still waiting after " << seconds << " s";
    return false;
  }
  return true;
}

std::string GameTest::StoredSave() const { return platform::Preferences(profile.path).GetString(IUsrDataModel::Key); }

void GameTest::StoreSave(std::string_view json) {
  platform::Preferences(profile.path).SetString(IUsrDataModel::Key, json);
}

void ToTheMenuPastTheNotices(drive::Driver& driver, double settleSeconds) {
  // More than a start ever shows: a notice that won't close ends the loop rather than the test's patience.
  constexpr int kMostNotices = 4;
  constexpr double kCloseSeconds = 0.5;
  driver.WaitScene("MenuScene");
  driver.Seconds(settleSeconds);
  for (int i = 0; i < kMostNotices && driver.IsVisible("NoticePop/CloseBtn"); ++i) {
    driver.WaitReady("NoticePop/CloseBtn");
    driver.Tap("NoticePop/CloseBtn");
    driver.Seconds(kCloseSeconds);
  }
}

}  // namespace marvolune
