#pragma once

#include "data/save/save_signals.h"
#include "engine/inject/command.h"

namespace marvolune {

class IConfigModel;
class ISessionModel;
class IUsrDataModel;

// Brings the save up to this launch: the daily and weekly resets, and the launch's counts and stamps.
// It runs only at launch, so a day that ends while the game is open ends at the next start.
class CheckUsrDataCommand : public Command {
 public:
  void Execute();

 private:
  void ResetDay();
  void CheckWeek(bool forced);
  void ReportLaunch(bool isDailyFirstOpen);
  void CountLaunch();

  Inject<IUsrDataModel> usr;
  Inject<IConfigModel> config;
  Inject<ISessionModel> session;
  Inject<SyncUsrDataSignal> syncUsrData;
};

}  // namespace marvolune
