#pragma once

#include <functional>
#include <string>

#include "app/state/reasons.h"
#include "catalogue/records/level_rows.h"
#include "data/config/config_records.h"
#include "engine/core/ordered_map.h"
#include "engine/locale/lang.h"
#include "menu/tabs/list_page.h"
#include "popups/framework/extra_data.h"

namespace engine {
class Canvas;
class Context;
struct Sprite;
}  // namespace engine

namespace marvolune {

struct ADReport;

// The one way to the player's currencies and rewards, with the rules that belong to no single model.
// Code that has no members to inject reaches it as `Inject<IDataModel>()`.
class IDataModel {
 public:
  // The cover is null if it can't be loaded.
  using PreviewAction = std::function<void(std::shared_ptr<Sprite> cover, int level)>;

  virtual ~IDataModel() = default;

  // A balance stays between 0 and the largest int, and every change is announced. None of these saves.
  virtual int UsrCoin() const = 0;
  virtual int UsrDiamond() const = 0;
  virtual int UsrPower() const = 0;
  virtual int UsrScProp() const = 0;
  virtual void SetUsrCoin(int64_t coins) = 0;
  virtual void SetUsrDiamond(int64_t diamonds) = 0;
  virtual void SetUsrPower(int64_t power) = 0;
  virtual void SetUsrScProp(int64_t props) = 0;
  // The reason and the item's id only say, at the call, what the change is for.
  void UseCoin(CoinComsume, int coinNum, std::string_view = {}) { SetUsrCoin(int64_t{UsrCoin()} - coinNum); }
  void GetCoin(CoinReceive, int coinNum, std::string_view = {}) { SetUsrCoin(int64_t{UsrCoin()} + coinNum); }
  void UseDiamond(DiamondConsume, int num, std::string_view = {}) { SetUsrDiamond(int64_t{UsrDiamond()} - num); }
  void GetDiamond(DiamondReceive, int num, std::string_view = {}) { SetUsrDiamond(int64_t{UsrDiamond()} + num); }
  // Stores the save.
  virtual void DoSyncSignal() = 0;

  // Grants a count of something, or a song by its number.
  virtual void GetReward(PassRewardType type, int count, bool isSync) = 0;
  // Grants by id. `purchased` is what a weapon or decoration is marked with.
  virtual void GetReward(PassRewardType type, const std::string& itemID, bool isSync, bool purchased) = 0;
  // These two save.
  virtual void GetRewards(const RewardQueue& rewardQueue) = 0;
  virtual void GetRewardMemeList(const std::vector<std::string>& memelist) = 0;
  // Only shows them: on `GetPopCanvas` unless a canvas is given.
  virtual void PopRewardPop(const RewardQueue& rewardQueue, Ref<Canvas> popCam = {}) = 0;
  // Where the menu or the run takes popups. None elsewhere.
  virtual Ref<Canvas> GetPopCanvas() const = 0;

  virtual bool CheckOwned(PassRewardType type, const std::string& id) const = 0;
  virtual bool CheckOwnedLevel(int level) const = 0;
  virtual bool IsVip() const = 0;
  virtual bool IsNoAllAD() const = 0;
  // Switching it on also unlocks the songs that ads would. Saves unless `isSync` is false, as in a purchase's grant,
  // whose checkout stores the goods with the transaction.
  virtual void SetIsNoAllAD(bool value, bool isSync = true) = 0;

  // Throws for an unknown level.
  virtual LevelPtr GetLevel(int level) const = 0;
  // Whether the song exists and is on display.
  virtual bool SongEnable(int level) const = 0;
  virtual void UnlockLevel(int level, bool isSync) = 0;
  // Calls back on a later frame, with one load for all who ask meanwhile. Hand it a `Bind`.
  virtual void GetLevelPreview(int level, PreviewAction action) = 0;
  // Forgets who is waiting for a cover.
  virtual void ClearRuntimeThumb() = 0;

  virtual bool IsBeginnerPackEnable() const = 0;
  virtual const BeginnerPackContent& Normal() const = 0;
  virtual const BeginnerPackContent& Deluxe() const = 0;
  virtual bool IsInHalloween() const = 0;
  // Whether track objects of the kind with this index wear their seasonal look.
  virtual bool UseSpecial(int index) const = 0;
  virtual OrderedMap<MusicStyle, RecommendStyle> RecommendDic() const = 0;

  virtual Lang CurLang() const = 0;
  // The save's own record, made if need be.
  virtual ADReport& GetAdReport(ADRewardType adType) = 0;

  ListPage CurPage = ListPage::MainMenu;
  // The songs picked for each kind of beginner pack.
  std::vector<int> BgnChooseNormalList;
  std::vector<int> BgnChooseDeluxeList;
};

// Preferences that tell analytics why a song or sting props were granted. Set one just before the grant.
namespace RewardCauseKey {
inline constexpr const char* Level = "level_path_unlock";
inline constexpr const char* ScProp = "obtain_sting";
}  // namespace RewardCauseKey

void BindDataModel(Context& context);

}  // namespace marvolune
