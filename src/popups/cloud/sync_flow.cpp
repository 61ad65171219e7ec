/*
 * Drives a cloud sync from the tap to its outcome. SyncSet chooses between an upload, a new
 * download and the login chooser; from there the injected signals carry it on, a login leading to
 * the download, and the download to an upload or to the merge popup. SyncSet turns the screen's
 * loading state on, and whichever step ends the chain has to turn it off. Uploads that can't start
 * are counted in the player prefs, so the count outlives a restart.
 */
#include "popups/cloud/sync_flow.h"

#include "app/util/player_prefs.h"
#include "app/widgets/toast_pop.h"
#include "data/cloud/remote_usr_data.h"
#include "data/cloud/sync_model.h"
#include "data/config/prefabs_paths.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"
#include "engine/locale/locale.h"
#include "popups/framework/pop_model.h"

namespace marvolune {

SyncFlow::SyncFlow(Owner& parent, SyncFlowScreen& screen) : Owner(parent), _screen(screen) {
  Listen(*Inject<LoginSignal>(), &SyncFlow::LoginResult);
  Listen(*Inject<FetchFromRemoteSignal>(), &SyncFlow::FetchFromRemote);
  Listen(*Inject<SyncToRemoteSignal>(), &SyncFlow::SyncToRemote);
  Listen(*Inject<LoginCancelSignal>(), &SyncFlow::CancelSyncLoading);
}

void SyncFlow::SyncSet() {
  IUsrDataModel& usr = *usrDataModel;
  _screen.SyncLoading(true);
  // DoSync sets the count to 0 whenever an upload starts, so it holds failures in a row. The fifth
  // stores 5, and the next tap finds 5 > 4, logs out and counts from 0 again.
  if (PlayerPrefsTool::GetIntKeyNum(kErrorTimesKey) > kMaxErrorTimes) {
    LogOut();
    PlayerPrefsTool::SetIntKeyNum(kErrorTimesKey, 0);
    _screen.RefreshSync();
  }
  if (usr.GrantAutoAsync && !usr.SyncUsrId.empty()) {
    if (usr.LoginSdk != static_cast<int>(SyncSDK::Google) || syncModel->IsLogin(SyncSDK::PlayFab)) return DoSync();
    // The games service's backend login lapses with every restart; its renewal answers later.
    syncModel->GoogleInit();
    DoSync();
    return CancelSyncLoading();
  }
  // Logged in but not yet granted: the download decides, so fetch it again.
  if (syncModel->IsLogin(SyncSDK::PlayFab)) return syncModel->PFFetchFile();
  // With the chooser open the loading state stays on, until a login result or LoginCancelSignal
  // ends it.
  if (const Ref<Canvas> canvas = _screen.SyncCanvas()) {
    popSignal->Open(PrefabsPaths::SyncLoginPop, canvas, PopCaching::DontCache);
  } else {
    CancelSyncLoading();
  }
}

void SyncFlow::DoSync() {
  if (syncModel->IsLogin(SyncSDK::PlayFab) && usrDataModel->GrantAutoAsync) {
    // Reset when the upload starts, not when it succeeds: a failure reported later to SyncToRemote
    // isn't counted.
    PlayerPrefsTool::SetIntKeyNum(kErrorTimesKey, 0);
    syncModel->UploadSave();
  } else {
    PlayerPrefsTool::SetIntKeyNum(kErrorTimesKey, PlayerPrefsTool::GetIntKeyNum(kErrorTimesKey) + 1);
    Toast("SplashCanvas/Network error");
    CancelSyncLoading();
  }
  syncUsrData->Dispatch();
}

void SyncFlow::LoginResult(SyncSDK sdk, bool ok) {
  // Only half of the login: the loading state stays on, since the PlayFab result is what starts
  // the download.
  if (ok && (sdk == SyncSDK::Facebook || sdk == SyncSDK::Apple || sdk == SyncSDK::Google)) return;
  if (ok && sdk == SyncSDK::PlayFab) return syncModel->PFFetchFile();
  Log("qwv pf LogOut ");
  if (sdk == SyncSDK::PlayFab) {
    LogOut();
    LogError("qwv pf ForgetAll ");
    _screen.RefreshSync();
  }
  CancelSyncLoading();
}

void SyncFlow::FetchFromRemote(SyncSDK sdk, FileFetch outcome, std::string text) {
  // The routine takes its arguments by value because it can resume long after the signal's
  // dispatch has ended.
  StartRoutine(YieldFetchFromRemote(sdk, outcome, std::move(text)));
}

Routine SyncFlow::YieldFetchFromRemote(SyncSDK sdk, FileFetch outcome, std::string text) {
  IUsrDataModel& usr = *usrDataModel;
  // A known account that has granted uploads replaces the cloud file, as does a new one with none.
  const bool replace = usr.GrantAutoAsync || outcome == FileFetch::Missing;
  std::optional<RemoteUsrData> remote;
  // A file that was found but can't be parsed leaves `remote` empty and so ends like a failed
  // download.
  if (!replace && outcome == FileFetch::Found) remote = RemoteFromJson(text);
  if (!replace && !remote) {
    // Whatever is in the cloud stays there until the player can be asked.
    LogWarning("The cloud save can't be read ({}): {}", static_cast<int>(sdk),
               outcome == FileFetch::Found ? "not a save" : text);
    Toast("SplashCanvas/Network error");
    CancelSyncLoading();
    co_return;
  }
  if (replace) {
    // Must precede DoSync, which without the grant would count a failure instead of uploading.
    usr.GrantAutoAsync = true;
    syncUsrData->Dispatch();
    DoSync();
    co_return;
  }
  while (!_screen.SyncCanvas()) co_await Seconds(kScreenWaitSeconds);
  // Nothing suspends between the loop's last check and this line, so the canvas is there.
  const Ref<Canvas> canvas = _screen.SyncCanvas();
  popSignal->Open(PrefabsPaths::MergeDataPop, canvas, std::move(*remote), PopCaching::DontCache);
  CancelSyncLoading();
}

void SyncFlow::SyncToRemote(SyncSDK, bool ok) {
  CancelSyncLoading();
  if (!ok) return;
  _screen.RefreshSync();
  Toast("SettingPop/UpLoadSuccess");
}

void SyncFlow::LogOut() {
  syncModel->LogOut();
  syncUsrData->Dispatch();
}

void SyncFlow::Toast(const char* term) { ToastPop::Instance()->PopToast(Translate(term)); }

}  // namespace marvolune
