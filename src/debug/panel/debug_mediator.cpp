/*
 * Joins the panel's signals to the game's models and writes the results back into the panel.
 * OnRegister hooks the listeners, then gives the view its pointer to the mediator and starts it,
 * and last fills the controls from the current state. Handlers that change the player's data
 * usually end with DataModel->DoSyncSignal(), after the last of their changes. Cloud text reaches
 * FetchFromRemote by two ways, the injected signal and a direct call from the view, and passes the
 * same checks on both. Reports from purchases, logins and syncs come in by signal and end in the
 * panel's texts.
 */
#include "debug/panel/debug_mediator.h"

#include "app/signals/app_signals.h"
#include "app/state/data_model.h"
#include "app/state/debug_model.h"
#include "app/state/gift_model.h"
#include "app/state/level_config_model.h"
#include "app/state/run_model.h"
#include "app/state/session_model.h"
#include "app/state/settings.h"
#include "app/util/player_prefs.h"
#include "catalogue/records/level.h"
#include "data/cloud/remote_usr_data.h"
#include "data/cloud/sync_model.h"
#include "data/cloud/sync_signals.h"
#include "data/config/flavor.h"
#include "data/config/pass_reward_type.h"
#include "data/config/prefabs_paths.h"
#include "data/loading/fetch.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "debug/whole_number.h"
#include "engine/core/log.h"
#include "engine/core/record.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas.h"
#include "popups/follow/follow_portal_pop.h"
#include "popups/framework/follow_portal_data.h"
#include "popups/framework/pop_model.h"
#include "services/purchases/iap_model.h"
#include "services/purchases/product_config.h"
#include "store/assembly_model.h"
#include "store/store_model.h"
#include "story/story_model.h"

namespace marvolune {
namespace {

// The coin button pays both of the first two amounts in one press; the diamond and prop buttons
// pay one amount each.
constexpr int kCoinGrant = 10000, kPowerGrant = 100, kDiamondGrant = 300, kStingPropGrant = 30;
constexpr const char* kPerformanceRun = PrefabsPaths::PerformanceRunScore;
// Weapons that the interstitial test grants by name, whether or not this version has them.
constexpr const char* kTestWeapons[] = {"xuegao", "jian", "doom", "huijinshizhe"};

// There is no default case, so the compiler can warn when an enumerator without a name is added.
// The value may be cast from a number in the save; one that matches no case leaves the switch and
// reads "None".
std::string NameOf(SyncSDK sdk) {
  switch (sdk) {
    case SyncSDK::None: return "None";
    case SyncSDK::PlayFab: return "PlayFab";
    case SyncSDK::Facebook: return "Facebook";
    case SyncSDK::Apple: return "Apple";
    case SyncSDK::Google: return "Google";
    case SyncSDK::Discord: return "Discord";
  }
  return "None";
}

}  // namespace

// The order matters: listeners first, so that nothing the view sends while it starts or fills is
// lost, then the pointer and Init, then the values. The purchase and login texts come last,
// because they replay news that may have come before the panel opened.
void DebugMediator::OnRegister() {
  RunModel->SetCurScene(GameScene::Debug);
  Listen(view->backClickSignal, &DebugMediator::Back);
  Listen(view->toggleSkipAdSignal, [this](bool on) { DebugModel->SkipAd = on; });
  Listen(view->toggleForDesignSignal, [this](bool on) { DebugModel->ForDesign = on; });
  Listen(view->clearSignal, &DebugMediator::ClearData);
  Listen(view->clearCacheSignal, &DebugMediator::ClearCache);
  Listen(view->showInterstitialDebugViewSignal, &DebugMediator::ShowInterstitialDebugView);
  Listen(view->showRewardDebugViewSignal, &DebugMediator::ShowRewardAdDebugView);
  // An index outside the three choices is pulled to the nearest one, -1 to 0 and 7 to 2, so the
  // cast gets a number from 0 to 2.
  Listen(view->renderQualityChangedSignal,
         [this](int index) { RunModel->renderQuality = static_cast<RenderQuality>(std::clamp(index, 0, 2)); });
  Listen(view->playDesignGameSignal, &DebugMediator::PlayDesignGame);
  Listen(view->purchaseVipSignal, [this] { IAPModel->Purchase(ProductConfig::Vip); });
  Listen(view->restoreIAPSignal, [this] { IAPModel->Restore(); });
  Listen(view->performanceRunSignal, &DebugMediator::PerformanceRun);
  Listen(view->addCoinSignal, &DebugMediator::AddCoin);
  Listen(view->addDiamondSignal, &DebugMediator::AddDiamond);
  Listen(view->syncLogin, &DebugMediator::SyncLogin);
  Listen(view->fetchRemoteDataSignal, &DebugMediator::DebugFetchRemoteData);
  Listen(view->submitDelayTimeSignal, &DebugMediator::SetDelay);
  Listen(view->toggleFpsSignal, [this](bool on) { RunModel->ShowFps = on; });
  Listen(view->addSCProsSignal, &DebugMediator::AddSCProps);
  Listen(view->unlockAllWeaponSignal, &DebugMediator::UnlockAllWeapon);
  Listen(view->clearAllStorySignal, &DebugMediator::ClearAllStoryData);
  Listen(view->unlockAllStorySignal, &DebugMediator::UnlockAllStoryData);
  Listen(view->unlockStorySignal, &DebugMediator::UnlockStoryData);
  // This goes one way: a press clears the flag, and a second press leaves it cleared.
  Listen(view->SwitchBoolSingal, [this] {
    UsrDataModel->HasShowNewGift = false;
    DataModel->DoSyncSignal();
  });
  // Nothing is captured here, because this switch lives in a setting reached through Get() and not
  // in one of the injected models.
  Listen(view->invertPlatformSignal, [](bool on) { PlatformSetting::Get().InvertPlatform = on; });
  Listen(view->followPortalSignal, &DebugMediator::FollowPortal);
  // These five are injected signals, not the view's: purchases, logins and cloud transfers report
  // through them whenever they finish, not as the direct answer to a press.
  Listen(*productMetaDataUpdate, &DebugMediator::ProductMetaDataUpdate);
  Listen(*iapProcessPurchased, &DebugMediator::IAPPurchased);
  Listen(*loginSignal, &DebugMediator::LoginSync);
  Listen(*fetchFromRemote, &DebugMediator::FetchFromRemote);
  Listen(*syncToRemote, &DebugMediator::SyncToRemote);

  // Init reads the save and the level catalogue through this pointer, so it must be set before the
  // call.
  view->mediator = this;
  view->Init();

  const IDebugModel& debug = *DebugModel;
  // A host remembered from an earlier design game wins over the one that the current flavour
  // names.
  const std::string server =
      debug.DesignServerHost.empty() ? FlavorConfig::Instance().CurFlavor().designServer : debug.DesignServerHost;
  // Numbers and switches are copied into the call before a control is set. If setting a control
  // makes a listener write to a model, the remaining arguments still hold what was read here.
  view->FillInitialValues(debug.SkipAd, debug.ForDesign, static_cast<int>(RunModel->renderQuality), debug.DesignLevel,
                          server, fmt::format("{}", UsrDataModel->SetDelay),
                          fmt::format("{}", SessionModel->WeaponDragOffset), RunModel->ShowFps);
  view->UpdateVip(IAPModel->IsVip(), "");
  view->SetPerformanceScore(RunModel->PerformanceRunScore);
  // The price may have arrived before this listener existed, so a product already in the list is
  // passed to the handler by hand. A product without store details is skipped, and the price text
  // stays as it was.
  if (const ProductWrapper* vip = IAPModel->Products.Find(ProductConfig::Vip); vip && vip->Product) {
    ProductMetaDataUpdate(vip->ProductId, vip->Product->metadata);
  }
  // The stored number names the service used last; its present login state is shown through the
  // same handler that later login signals use.
  const auto sdk = static_cast<SyncSDK>(UsrDataModel->SyncSdk);
  LoginSync(sdk, SyncModel->IsLogin(sdk));
}

// The drag offset is taken over when the panel is left by this button, not while it is typed. Text
// that WholeNumber can't read leaves the old offset in place.
void DebugMediator::Back() {
  loadScene->Dispatch("MenuScene");
  if (const std::optional<float> offset = WholeNumber<float>(view->LaserShakeText())) {
    SessionModel->WeaponDragOffset = *offset;
  }
}

// The models in memory keep their values: only what is stored goes, "enable_debug" with it.
void DebugMediator::ClearData() { PlayerPrefs().DeleteAll(); }

// Bundles in use keep what was taken from them; the downloaded copies go.
void DebugMediator::ClearCache() {
  ClearBundleCache();
  Log("qwv  ClearCache");
}

// Text that can't be read as a number ends here, with neither a change to the save nor a sync.
void DebugMediator::SetDelay(const std::string& text) {
  const std::optional<float> delay = WholeNumber<float>(text);
  if (!delay) return;
  UsrDataModel->SetDelay = *delay;
  DataModel->DoSyncSignal();
}

// A design level below 1, or an empty catalogue, is refused: there is no entry to play it with.
void DebugMediator::PlayDesignGame(const std::string& ip, const std::string& levelStr) {
  if (!DebugModel->ForDesign || ip.empty() || levelStr.empty()) return;
  const std::optional<int> level = WholeNumber<int>(levelStr);
  const Levels& entries = LevelConfigModel->Entities;
  if (!level || *level < 1 || entries.empty()) return;
  // Host and level are remembered in the debug model, from which OnRegister fills the two fields
  // when the panel opens again.
  DebugModel->DesignServerHost = ip;
  DebugModel->DesignLevel = *level;
  RunModel->level = *level;
  // Levels count from 1 and entries from 0, and a level past the end takes the last entry. With 20
  // entries, level 3 gives index 2, and level 50 gives min(50, 20) - 1 = 19, while both models
  // keep the 50 that was typed. The checks above ensure that the index is at least 0.
  RunModel->SetLevelEntry(entries[static_cast<size_t>(std::min<int64_t>(*level, std::ssize(entries)) - 1)]);
  loadScene->Dispatch("GameScene");
}

void DebugMediator::PerformanceRun() {
  Resources::Instantiate(kPerformanceRun, &view->object);
  view->SetPerformanceScore(RunModel->PerformanceRunScore);
}

// The sums are formed in 64 bits, so the addition can't overflow: a balance of 2147483647 plus
// 10000 reaches the setter as 2147493647. The diamond and prop grants do the same.
void DebugMediator::AddCoin() {
  DataModel->SetUsrCoin(int64_t{DataModel->UsrCoin()} + kCoinGrant);
  DataModel->SetUsrPower(int64_t{DataModel->UsrPower()} + kPowerGrant);
  DataModel->DoSyncSignal();
}

void DebugMediator::AddDiamond() {
  DataModel->SetUsrDiamond(int64_t{DataModel->UsrDiamond()} + kDiamondGrant);
  DataModel->DoSyncSignal();
}

void DebugMediator::AddSCProps() {
  DataModel->SetUsrScProp(int64_t{DataModel->UsrScProp()} + kStingPropGrant);
  DataModel->DoSyncSignal();
}

// Weapons and decorations are granted by the same call with a different reward type, and one sync
// after both loops covers them all.
void DebugMediator::UnlockAllWeapon() {
  for (const WeaponPtr& weapon : StoreModel->Weapons)
    DataModel->GetReward(PassRewardType::Weapon, weapon->id, false, true);
  for (const DecorationPtr& decoration : AssemblyModel->DecorationList) {
    DataModel->GetReward(PassRewardType::Decoration, decoration->id, false, true);
  }
  DataModel->DoSyncSignal();
}

// Grants the weapons as UnlockAllWeapon does, but with the third argument true, without the
// decorations and without a sync of its own.
void DebugMediator::ShowRewardAdDebugView() {
  for (const WeaponPtr& weapon : StoreModel->Weapons)
    DataModel->GetReward(PassRewardType::Weapon, weapon->id, true, true);
}

void DebugMediator::ShowInterstitialDebugView() {
  // The names are written straight into the owned weapons, past GetReward; the index operator adds
  // a name that has no entry yet.
  for (const char* weapon : kTestWeapons) UsrDataModel->UsrOwnedWeapon[weapon] = true;
  DataModel->DoSyncSignal();
}

void DebugMediator::ClearAllStoryData() {
  Log("clearAllStory");
  bool first = true;
  for (const auto& save : UsrDataModel->UsrStorySaves) {
    // std::exchange returns the old value of first and sets it to false, so the first save alone
    // gets true. Three saves end as unlocked, locked, locked.
    save->unlock = std::exchange(first, false);
    save->passed = save->gotReward = false;
    save->stageList.clear();
  }
  // A chapter's summary opens it again when the story is mapped at the next menu: only the first keeps one.
  auto& summaries = UsrDataModel->UsrStoryDataDictionary;
  // The keys are gathered first and erased in a second loop, because erasing an entry while the
  // range loop stands on it would invalidate its iterator.
  std::vector<std::string> others;
  for (const auto& [key, summary] : summaries) {
    // The test for emptiness must come first, since front() on an empty list is undefined. With no
    // saves at all, the summaries all go.
    if (UsrDataModel->UsrStorySaves.empty() || key != UsrDataModel->UsrStorySaves.front()->chaption) {
      others.push_back(key);
    }
  }
  for (const std::string& key : others) summaries.erase(key);
  // What is left belongs to the first chapter; its reward mark is cleared to agree with the save
  // above.
  for (auto& [key, summary] : summaries) summary.gotReward = false;
}

void DebugMediator::UnlockAllStoryData() {
  Log("unlockAllStory");
  // Stages and reward marks stay as they are; a chapter becomes open and passed, nothing more.
  for (const auto& save : UsrDataModel->UsrStorySaves) save->unlock = save->passed = true;
}

void DebugMediator::UnlockStoryData(const std::string& key) {
  Log("unlockStory");
  // A key that the story model doesn't know changes nothing. The loop below doesn't stop at its
  // first match, so saves that share the key are all opened.
  if (!StoryModel->StoryDataDic.contains(key)) return;
  for (const auto& save : UsrDataModel->UsrStorySaves) {
    if (save->chaption == key) save->unlock = save->passed = true;
  }
}

// One button does two jobs: without a login the press starts one, and a press once logged in
// uploads the save. What goes up is the JSON of the CloneRemote copy, not of the save itself.
void DebugMediator::SyncLogin(int sdk) {
  const auto kind = static_cast<SyncSDK>(sdk);
  if (kind != SyncSDK::PlayFab) return;
  if (SyncModel->IsLogin(kind)) {
    SyncModel->PFUploadFile(ToJson(CloneRemote(*UsrDataModel)));
  } else {
    SyncModel->FBLogin();
  }
}

// Starts the download and returns at once with nothing to show; without a login the press does
// nothing.
void DebugMediator::DebugFetchRemoteData(int sdk) {
  const auto kind = static_cast<SyncSDK>(sdk);
  if (kind == SyncSDK::PlayFab && SyncModel->IsLogin(kind)) SyncModel->PFFetchFile();
}

void DebugMediator::FetchFromRemote(SyncSDK sdk, platform::FileFetch outcome, const std::string& data) {
  // Read as the cloud sync reads it; every upload stamps its time, which an error's body or a blank object lacks.
  std::optional<RemoteUsrData> read = outcome == platform::FileFetch::Found ? RemoteFromJson(data) : std::nullopt;
  // Nothing has been written to the save so far, so leaving here keeps it whole; the panel shows
  // the text that was refused.
  if (!read || read->syncDateTimeStr.empty()) {
    LogWarning("qwv the fetched text is no cloud save, the save stays as it is: {}", data);
    view->SetRemoteDataText(fmt::format("Fetch data from remote failed, use sdk: {}, error: {}", NameOf(sdk), data));
    return;
  }
  const RemoteUsrData remote = std::move(*read);
  view->SetRemoteDataText("last sync date: " + remote.syncDateTimeStr);
  // The record goes into the save first. The gift step, the sync and the signal after it then work
  // on the merged save, not on the one from before the download.
  MappingRemote(*UsrDataModel, remote);
  GiftModel->RemoteGift();
  DataModel->DoSyncSignal();
  injectSyncData->Dispatch();
}

// Serves the login signal and also OnRegister, which calls it directly for the state at opening.
void DebugMediator::LoginSync(SyncSDK sdk, bool success) {
  view->SetSyncIdText(fmt::format("Login: {}, sync with sdk: {}, sync id: {}", success ? "True" : "False", NameOf(sdk),
                                  UsrDataModel->SyncUsrId));
}

// Writes to the same text as LoginSync, so the result of a sync replaces the login line.
void DebugMediator::SyncToRemote(SyncSDK sdk, bool success) {
  view->SetSyncIdText(fmt::format("Sync success: [{}] with sdk: {}", success ? "True" : "False", NameOf(sdk)));
}

// The signal says which product was bought, but the shown state is read again from the purchase
// model. Purchases other than VIP leave the text alone.
void DebugMediator::IAPPurchased(const std::string& productId) {
  if (ProductConfig::IsVipProduct(productId)) view->UpdateVip(IAPModel->IsVip(), "");
}

void DebugMediator::ProductMetaDataUpdate(const std::string& productId, const platform::ProductMetadata& metadata) {
  if (ProductConfig::IsVipProduct(productId)) view->SetVipPrice(metadata.localizedPriceString);
}

// The portal as the shop opens it for an item won by following our pages: its links, its words and its preview.
void DebugMediator::FollowPortal() {
  // The name is used twice, to choose the kind of follow and as the item that the portal offers,
  // so one constant keeps the two in step.
  constexpr const char* kFollowItem = "rainbowflag";  // a weapon, behind the TikTok and YouTube links
  popSignal->Open(
      FollowPortalPopView::kPath, view->object.Get<Canvas>(),
      FollowPortalExtraData{RedeemSetting::GetFollowType(kFollowItem), PassRewardType::Weapon, kFollowItem});
}

}  // namespace marvolune
