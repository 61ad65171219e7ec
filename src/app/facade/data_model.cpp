/*
 * Puts one interface in front of the player's save, the catalogue, purchases, popups and
 * configuration. Balance setters clamp, store and then dispatch an update signal, while writing
 * the save is requested separately through DoSyncSignal. Rewards go to RewardGrants, which calls
 * back into this facade to change balances, and covers go to LevelPreviews. The remaining queries
 * combine the save with configuration and the game's clock.
 */
#include "app/state/data_model.h"

#include "app/clock/time_tool.h"
#include "app/facade/level_previews.h"
#include "app/facade/reward_grants.h"
#include "app/state/level_config_model.h"
#include "app/state/run_model.h"
#include "catalogue/level_mgr_model.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"
#include "engine/inject/context.h"
#include "popups/framework/pop_model.h"
#include "services/purchases/iap_model.h"

namespace marvolune {
namespace {

constexpr int64_t kSecondsADay = 86'400;

// Clamps in 64 bits before narrowing, so a sum beyond int can't wrap: -50 becomes 0, and
// 3,000,000,000 becomes 2,147,483,647.
int Balance(int64_t amount) { return std::clamp<int64_t>(amount, 0, std::numeric_limits<int>::max()); }

class DataModel final : public IDataModel {
 public:
  int UsrCoin() const override { return usr->Coin; }
  int UsrDiamond() const override { return usr->Diamond; }
  int UsrPower() const override { return usr->Power; }
  int UsrScProp() const override { return usr->PropSCNum; }

  void SetUsrCoin(int64_t coins) override {
    // Stored before the dispatch, so that a listener reading the balance gets the new one. The
    // setters don't dispatch the sync signal, so callers who want a save ask for it themselves.
    usr->Coin = Balance(coins);
    coinUpdate->Dispatch();
  }
  void SetUsrDiamond(int64_t diamonds) override {
    usr->Diamond = Balance(diamonds);
    coinUpdate->Dispatch();  // some wallets show both, and follow only the coins
    diamondUpdate->Dispatch();
  }
  void SetUsrPower(int64_t power) override {
    usr->Power = Balance(power);
    powerUpdate->Dispatch();
  }
  void SetUsrScProp(int64_t props) override {
    usr->PropSCNum = Balance(props);
    propUpdate->Dispatch();
  }
  void DoSyncSignal() override { syncUsrData->Dispatch(); }

  // Pass isSync as false when granting several rewards in a row, and sync once at the end.
  void GetReward(PassRewardType type, int count, bool isSync) override {
    _grants.ByCount(type, count);
    if (isSync) DoSyncSignal();
  }
  void GetReward(PassRewardType type, const std::string& itemID, bool isSync, bool purchased) override {
    _grants.ById(type, itemID, purchased);
    if (isSync) DoSyncSignal();
  }
  void GetRewards(const RewardQueue& rewardQueue) override {
    // Each cell is granted without a sync being asked for here, and the one below covers the
    // queue. A cell of memes still brings its own, through GetRewardMemeList.
    for (const RewardCellExtraDataModel& cell : rewardQueue) _grants.Grant(cell);
    DoSyncSignal();
  }
  void GetRewardMemeList(const std::vector<std::string>& memelist) override {
    for (const std::string& meme : memelist) usr->AddMeme(meme);
    DoSyncSignal();
  }

  void PopRewardPop(const RewardQueue& rewardQueue, Ref<Canvas> popCam) override {
    if (rewardQueue.empty()) return;
    // The popup gets its own shared copy of the queue, so the caller may change or drop the
    // original while the popup is open.
    const RewardCellExtraDataModel pages(std::make_shared<RewardQueue>(rewardQueue));
    popSignal->Open(PrefabsPaths::RewardCellPop, popCam ? popCam : GetPopCanvas(), pages, PopCaching::DontCache);
  }
  Ref<Canvas> GetPopCanvas() const override {
    // Other scenes get null, so a caller must be ready for that or bring its own canvas.
    if (runModel->CurScene() == GameScene::Menu || runModel->CurScene() == GameScene::Game) return runModel->PopCanvas;
    LogError("qwv no Can  ");
    return nullptr;
  }

  bool CheckOwned(PassRewardType type, const std::string& id) const override { return _grants.IsOwned(type, id); }
  bool CheckOwnedLevel(int level) const override { return usr->IsUnLockLevel(level); }
  bool IsVip() const override { return iapModel->IsVip(); }
  bool IsNoAllAD() const override { return usr->IsNoAllAD; }
  void SetIsNoAllAD(bool value, bool isSync) override {
    // Levels are unlocked only when the flag turns from false to true, so setting it again doesn't
    // repeat this. If the beginner guide isn't passed yet, the flag is set without unlocking them
    // here.
    if (value && !usr->IsNoAllAD) {
      Log("unlock {}", usr->IsNoAllAD);
      if (usr->PassBeginnerGuide) levelMgrModel->UnlockNoAdLevel(isSync);
    }
    // Changed after the unlocking, so UnlockNoAdLevel runs while the save still holds the old
    // value.
    usr->IsNoAllAD = value;
    if (isSync) DoSyncSignal();
  }

  // Never returns null. A caller unsure whether the level exists should ask SongEnable first,
  // which answers false instead of throwing.
  LevelPtr GetLevel(int level) const override {
    if (const LevelPtr song = catalogue->Find(level)) return song;
    throw std::out_of_range(fmt::format("There is no level {}", level));
  }
  bool SongEnable(int level) const override { return catalogue->Find(level) && catalogue->CheckLevel(level); }
  void UnlockLevel(int level, bool isSync) override { levelMgrModel->UnlockLevel(level, isSync); }
  void GetLevelPreview(int level, PreviewAction action) override { _previews.Request(level, std::move(action)); }
  void ClearRuntimeThumb() override { _previews.Clear(); }

  bool IsBeginnerPackEnable() const override {
    const BeginnerPack& pack = config->beginnerPack;
    // With showDay 3 the pack is offered for 259,200 s after BeginnerPackInitTime, the last second
    // included. Buying it ends the offer at once.
    return pack.isEnable && !usr->IsPurchasedBeginner &&
           usr->BeginnerPackInitTime >= TimeTool::CurTotleSecond() - pack.showDay * kSecondsADay;
  }
  const BeginnerPackContent& Normal() const override { return config->beginnerPack.normal; }
  const BeginnerPackContent& Deluxe() const override { return config->beginnerPack.deluxe; }
  bool IsInHalloween() const override { return IsInSeason(Theme::Halloween) || IsInSeason(Theme::Halloween2); }
  bool UseSpecial(int index) const override {
    const auto& looks = config->SpecialParkourList;
    // The range is checked before the list is indexed, so an index outside it simply means no
    // special look.
    return index >= 0 && index < std::ssize(looks) && looks[index].use && usr->PassBeginnerGuide &&
           usr->UseSpecialParkour && IsInHalloween();
  }
  OrderedMap<MusicStyle, RecommendStyle> RecommendDic() const override {
    OrderedMap<MusicStyle, RecommendStyle> byStyle;
    // When a style is listed twice, the later record replaces the earlier one.
    for (const RecommendStyle& record : config->recommendMusic.recommendStyles) byStyle[record.style] = record;
    return byStyle;
  }

  Lang CurLang() const override { return usr->SetLang(); }
  // Hands out a reference into the save's dictionary, so whoever changes the report changes the
  // player's data and must ask for the sync.
  ADReport& GetAdReport(ADRewardType adType) override { return usr->AdReportDictionary[static_cast<int>(adType)]; }

 private:
  // A theme's last record counts.
  bool IsInSeason(Theme theme) const {
    const auto& seasons = config->SeasonTimeList;
    const auto season = std::ranges::find(seasons.rbegin(), seasons.rend(), theme, &SeasonTime::theme);
    // Compared with 1 rather than through IsInTime, so that a season with no window counts as
    // closed. The test for rend must come first, as there is no record to read when the theme
    // isn't listed.
    return season != seasons.rend() && TimeTool::InTime(season->rangeTime) == 1;
  }

  Inject<IConfigModel> config;
  Inject<IIAPModel> iapModel;
  Inject<ILevelConfigModel> catalogue;
  Inject<ILevelMgrModel> levelMgrModel;
  Inject<IRunModel> runModel;
  Inject<IUsrDataModel> usr;
  Inject<PopSignal> popSignal;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<UsrCoinUpdateSignal> coinUpdate;
  Inject<UsrDiamondUpdateSignal> diamondUpdate;
  Inject<UsrPowerUpdateSignal> powerUpdate;
  Inject<UsrSCPropUpdateSignal> propUpdate;

  // Reaches balances through this model's own setters, so grants are clamped and signalled like
  // any other change.
  RewardGrants _grants;
  LevelPreviews _previews;
};

}  // namespace

// The class is local to this file, so the rest of the program can reach it only as IDataModel.
void BindDataModel(Context& context) { context.BindShared<IDataModel, DataModel>(); }

}  // namespace marvolune
