#pragma once

#include <utility>

#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/owner.h"
#include "engine/inject/inject.h"

namespace marvolune {

class IRunModel;
struct PopSignal;

// The save's text in the preferences. An unreadable one is never overwritten before a copy of it lies in the profile.
class SaveStore {
 public:
  // None on the first start, and for an unreadable text.
  std::optional<UsrData> Load();
  bool Store(const UsrData& record);

 private:
  bool KeepDamagedTextAside();

  std::string _damagedText;
};

class IInjectUsrDataService {
 public:
  virtual ~IInjectUsrDataService() = default;

  // Fills the model from the stored save, or starts a new one.
  virtual void InjectUsrData() = 0;
};

class ISyncUsrDataService {
 public:
  virtual ~ISyncUsrDataService() = default;

  // Stores the model; despite the name, before it returns, unless a `SaveTogether` is alive.
  virtual void AsyncUsrData() = 0;

 protected:
  friend class SaveTogether;
  int _holds = 0;         // how many `SaveTogether` are alive
  bool _pending = false;  // a store was asked for while they were
  // The store that the last hold's end asks for: it ends the preferences' writes together, and the save stands once
  // they all reach the file.
  bool _endsTogether = false;
};

// Saves asked for while one of these lives are stored once, as the last one ends: for a step that changes the save
// in several places, such as the end of a run, which would otherwise store it once for each. The other preferences
// written meanwhile go to the file with it, in one transaction.
class SaveTogether {
 public:
  explicit SaveTogether(ISyncUsrDataService& service);
  ~SaveTogether();
  SaveTogether(const SaveTogether&) = delete;
  SaveTogether& operator=(const SaveTogether&) = delete;

 private:
  ISyncUsrDataService& _service;
};

class InjectUsrDataService final : public IInjectUsrDataService, public Owner {
 public:
  void InjectUsrData() override;

 private:
  void SettleReportLevel();
  void LoadReportConfigCallback(ReportLevel level, const std::string& userProperty);
  void LoadUnlockADCountABTestCallBack(const std::string& unlockType);

  Inject<IUsrDataModel> usr;
  Inject<SaveStore> store;
  Inject<InjectUsrDataSuccessSignal> success;
  Inject<InjectUsrDataErrorSignal> error;
  Inject<InjectUsrDataCompleteSignal> complete;
};

// A store that fails (a full disk, a folder gone read-only) is tried again every few seconds until one succeeds, so
// that what changed reaches the disk once there is room, even if the player changes nothing more. The first failure
// of a launch tells the player, once, that progress isn't being saved.
class SyncUsrDataService final : public ISyncUsrDataService, public Owner {
 public:
  static constexpr double kRetrySeconds = 5;  // of real time: a paused run must not hold the retry back

  void AsyncUsrData() override;

 private:
  Routine RetryUntilStored();
  Routine TellThatProgressIsNotSaved();

  RoutineHandle _retry, _telling;
  bool _told = false;
  Inject<IRunModel> runModel;
  Inject<PopSignal> popSignal;
  Inject<IUsrDataModel> usr;
  Inject<SaveStore> store;
  Inject<SyncUsrDataSuccessSignal> success;
  Inject<SyncUsrDataErrorSignal> error;
  Inject<SyncUsrDataCompleteSignal> complete;
};

}  // namespace marvolune
