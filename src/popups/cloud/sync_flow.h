#pragma once

#include <string>

#include "data/cloud/sync_signals.h"
#include "engine/inject/inject.h"
#include "engine/ui/canvas.h"
#include "kit/prelude.h"

namespace marvolune {

class ISyncModel;
class IUsrDataModel;
struct PopSignal;
struct SyncUsrDataSignal;

// What the cloud sync needs of the screen that drives it.
class SyncFlowScreen {
 public:
  virtual ~SyncFlowScreen() = default;
  virtual void SyncLoading(bool on) = 0;
  // Shows the login state again.
  virtual void RefreshSync() = 0;
  // Where the sync opens its popups and toasts; none while the screen can't show them.
  virtual Ref<Canvas> SyncCanvas() const = 0;
};

// The sync button and all that follows it: upload at once when the player has synced before, else the login
// chooser, the backend's login, the download, and the merge question whenever a cloud file exists that this save
// hasn't been granted to replace. A failed download replaces the cloud file only when the backend says there is
// none; any other failure leaves it untouched and says so.
class SyncFlow : public Owner {
 public:
  static constexpr char kErrorTimesKey[] = "SyncErrorTimes";
  static constexpr int kMaxErrorTimes = 4;  // one more failure and the next tap logs the player out
  static constexpr double kScreenWaitSeconds = 0.5;

  SyncFlow(Owner& parent, SyncFlowScreen& screen);

  void SyncSet();
  // Uploads when the login and the grant hold; else counts a failure and says so.
  void DoSync();
  void CancelSyncLoading() { _screen.SyncLoading(false); }

 private:
  void LoginResult(SyncSDK sdk, bool ok);
  void FetchFromRemote(SyncSDK sdk, FileFetch outcome, std::string text);
  Routine YieldFetchFromRemote(SyncSDK sdk, FileFetch outcome, std::string text);
  void SyncToRemote(SyncSDK sdk, bool ok);
  void LogOut();
  void Toast(const char* term);

  SyncFlowScreen& _screen;
  Inject<IUsrDataModel> usrDataModel;
  Inject<ISyncModel> syncModel;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<PopSignal> popSignal;
};

}  // namespace marvolune
