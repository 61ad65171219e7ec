#pragma once

#include <string>

#include "debug/panel/debug_view.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"
#include "platform/accounts/accounts.h"
#include "platform/billing/billing.h"

namespace marvolune {

class IBpModel;
class IConfigModel;
class IDataModel;
class IGiftModel;
class IIAPModel;
class ILevelConfigModel;
class INoticeConfigModel;
class IRunModel;
class ISessionModel;
class IStoreModel;
class IStoryModel;
class ISyncModel;
class IUsrDataModel;
class IAssemblyModel;
struct IDebugModel;
enum class SyncSDK;
struct CheckUsrDataSignal;
struct FetchFromRemoteSignal;
struct IAPProcessPurchasedSignal;
struct InjectSyncDataSignal;
struct LoadSceneSignal;
struct LoginSignal;
struct PopSignal;
struct ProductMetaDataUpdateSignal;
struct SyncToRemoteSignal;

// Joins the debug panel to the game's models: it answers the panel's events, and shows what the purchases, the
// logins and the cloud report while the panel is open. The view reaches the same models through it.
class DebugMediator : public Mediator<DebugView> {
 public:
  // A cloud save's text, as a download or the panel's text test hands it over. Text that isn't a cloud record
  // changes nothing and shows the failure.
  void FetchFromRemote(SyncSDK sdk, platform::FileFetch outcome, const std::string& data);

  Inject<IDebugModel> DebugModel;
  Inject<IRunModel> RunModel;
  Inject<ILevelConfigModel> LevelConfigModel;
  Inject<IIAPModel> IAPModel;
  Inject<IUsrDataModel> UsrDataModel;
  Inject<IConfigModel> ConfigModel;
  Inject<ISyncModel> SyncModel;
  Inject<ISessionModel> SessionModel;
  Inject<IStoreModel> StoreModel;
  Inject<IStoryModel> StoryModel;
  Inject<IAssemblyModel> AssemblyModel;
  Inject<IGiftModel> GiftModel;
  Inject<IBpModel> BpModel;
  Inject<IDataModel> DataModel;
  Inject<INoticeConfigModel> NoticeConfigModel;
  Inject<CheckUsrDataSignal> checkUsrData;

 private:
  void OnRegister() override;

  void Back();
  void ClearData();
  void ClearCache();
  void SetDelay(const std::string& text);
  void PlayDesignGame(const std::string& ip, const std::string& levelStr);
  void PerformanceRun();
  void AddCoin();
  void AddDiamond();
  void AddSCProps();
  void UnlockAllWeapon();
  void ShowRewardAdDebugView();
  void ShowInterstitialDebugView();
  void ClearAllStoryData();
  void UnlockAllStoryData();
  void UnlockStoryData(const std::string& key);
  void SyncLogin(int sdk);
  void DebugFetchRemoteData(int sdk);
  void LoginSync(SyncSDK sdk, bool success);
  void SyncToRemote(SyncSDK sdk, bool success);
  void IAPPurchased(const std::string& productId);
  void ProductMetaDataUpdate(const std::string& productId, const platform::ProductMetadata& metadata);
  void FollowPortal();

  Inject<LoadSceneSignal> loadScene;
  Inject<PopSignal> popSignal;
  Inject<ProductMetaDataUpdateSignal> productMetaDataUpdate;
  Inject<IAPProcessPurchasedSignal> iapProcessPurchased;
  Inject<LoginSignal> loginSignal;
  Inject<FetchFromRemoteSignal> fetchFromRemote;
  Inject<SyncToRemoteSignal> syncToRemote;
  Inject<InjectSyncDataSignal> injectSyncData;
};

}  // namespace marvolune
