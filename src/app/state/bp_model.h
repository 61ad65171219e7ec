#pragma once

#include "data/config/data_assets.h"
#include "engine/core/ordered_map.h"
#include "engine/core/signal.h"

namespace engine {
class Context;
}

namespace marvolune {

struct UsrSeasonData;

// A song cell in the run asks for the pass's page, at this level of the pass.
struct BpClaimRewardSignal : Signal<int> {};
// The same in the menu: open the pass's page at this level of the pass.
struct BpMenuMoveSignal : Signal<int> {};
// A pass was bought and granted; true for the offers that also raise it by 20 levels.
struct BpPurchaseSuccessSignal : Signal<bool> {};

// The parts of a combined id, "season_pass_level_reward". A pass's key ends in "_0_0" and a level's in "_0".
struct PassId {
  int seasonId = 0;
  int battlePassId = 0;
  int passEntityId = 0;  // the level plus 1
  int rewardEntityId = 0;
  bool operator==(const PassId&) const = default;
};

std::string CombineId(int seasonId, int battlePassId, int passEntityId, int rewardEntityId);
// A part that is missing or no number reads as 0.
PassId SplitId(std::string_view combineId);

// The battle pass: its seasons, the pass of each, and the player's progress in them.
// The records that it points to are its own, and last until the next `Init`.
class IBpModel {
 public:
  // Every level has at least these two rewards; an empty cell is of the type `Null`.
  static constexpr size_t kPaidRow = 0, kFreeRow = 1;

  struct ExpData {
    int curExp = 0;
    int nxtLevelExp = 0;  // the largest int at the last level
    int nxtLevel = 0;     // the level itself there
  };
  struct RunExp {
    int exp = 0;
    bool addLeftExp = false;  // the daily limit had not been reached
  };

  virtual ~IBpModel() = default;

  // Chooses the current season, which then stays for as long as the game runs.
  virtual void Init(BattlePassConfig config) = 0;

  bool SeasonActive() const { return CurSeason.id > 0; }
  // The current season or, between seasons, the one that ran last. Its id is 0 if there are none at all.
  virtual const Season& LastActiveSeason() const = 0;
  // The levels of that season.
  virtual const std::vector<PassEntity>& CurSeasonPassEntities() const = 0;
  // Its songs, weapons, coins, energy and sting props, over both rows.
  virtual OrderedMap<PassRewardType, int> CountBpRewardNums() const = 0;

  // Null for what is unknown. Asking for a missing pass by key or season also logs an error.
  const BattlePass* CurBattlePass() const { return GetBattlePass(CurSeason); }
  const BattlePass* GetBattlePass(const Season& season) const {
    return GetBattlePass(CombineId(season.id, season.bpId, 0, 0));
  }
  virtual const BattlePass* GetBattlePass(const std::string& combinedId) const = 0;
  virtual const BattlePass* GetBattlePassById(int numId) const = 0;
  const PassEntity* GetPassEntity(const std::string& combinedId) const { return PassEntitiesDic.Get(combinedId); }
  const PassRewardEntity* GetPassRewardEntity(const std::string& combinedId) const {
    return PassRewardEntitiesDic.Get(combinedId);
  }

  // The last season and level that grant this reward; zeros if none does.
  virtual PassId PassRewardToUpData(PassRewardType type, const std::string& value) const = 0;
  bool PassRewardSeasonActive(PassRewardType type, const std::string& value) const {
    return SeasonActive() && PassRewardToUpData(type, value).seasonId == CurSeason.id;
  }
  // The songs of a season's paid or free row. Empty for an unknown season.
  virtual std::vector<int> SeasonBpSongList(int seasonId, bool isBp) const = 0;
  // The first season with this song in its paid row, or 0.
  virtual int BpSongsBelongWitchSeason(int level) const = 0;

  // Whether the store's product buys a pass, and the one that buys the current pass (empty between seasons).
  virtual bool BpProduct(const std::string& productId) const = 0;
  virtual std::string DefaultBattlePassProductId() const = 0;
  virtual bool BattlePassPurchased(int sId) const = 0;
  bool CurSeasonBattlePassPurchased() const { return SeasonActive() && BattlePassPurchased(CurSeason.id); }

  // The save's live record, made and saved if need be. An unknown season gives a blank that belongs to no save.
  virtual std::shared_ptr<UsrSeasonData> SeasonData(int seasonId) = 0;
  virtual ExpData GetExpData(int seasonId) = 0;
  // The position of the level reached in `CurSeasonPassEntities`.
  virtual int NextLevel() = 0;
  // These two save.
  virtual void SetSeasonData(int seasonId, int addExp) = 0;
  virtual void AddLevel(int seasonId, int addLv) = 0;
  // Counts a run's experience against the daily limit. The caller adds it to the season.
  virtual RunExp AddExp(int stars, bool isBattlePassUnlocked) = 0;
  // What is left of that limit.
  virtual int IdxLeftExp() const = 0;

  // The rewards that the player has reached, may have and hasn't claimed.
  virtual std::vector<const PassRewardEntity*> AvailablePassRewards(int seasonId) = 0;
  // Grants, marks and saves, without asking whether the player is entitled.
  virtual void RecvPassReward(const std::string& combinedId) = 0;
  // The same for the unclaimed paid rewards of all levels, of any season, up to this reward's.
  virtual void RecvPassRewardRange(const std::string& endCombinedId) = 0;
  virtual bool PassRewardRecved(const std::string& combinedId) const = 0;
  // Doesn't save.
  virtual void SetRewardState(const std::string& combinedId, bool isOwned) = 0;

  std::string Version;
  Season CurSeason;  // its id is 0 while none runs
  BattlePassConfig battlePassConfig;
  OrderedMap<int, const Season*> SeasonsDic;
  // By combined id.
  OrderedMap<std::string, const BattlePass*> BattlePassesDic;
  OrderedMap<std::string, const PassEntity*> PassEntitiesDic;
  OrderedMap<std::string, const PassRewardEntity*> PassRewardEntitiesDic;
  // The combined id of each reward, by type and value.
  OrderedMap<PassRewardType, OrderedMap<std::string, std::string>> PassRewardTypeDic;
};

void BindBpModel(Context& context);

}  // namespace marvolune
