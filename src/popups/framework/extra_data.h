#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "data/config/pass_reward_type.h"
#include "engine/core/owner.h"
#include "kit/prelude.h"

// The arguments that requests carry to popups.
namespace marvolune {

struct Level;

struct HintExtraDataModel {
  std::string Title;    // not shown
  std::string Content;  // a term
};

struct SettingPopExtraDataModel {
  bool InGame = false;
  Action CloseAction;
};

// One reward to reveal, or a wrapper around a queue of them, one for each page.
struct RewardCellExtraDataModel {
  using Queue = std::deque<RewardCellExtraDataModel>;

  RewardCellExtraDataModel(PassRewardType kind, int amount) : type(kind), nums(amount) {}
  RewardCellExtraDataModel(PassRewardType kind, std::string id) : type(kind), objName(std::move(id)) {}
  explicit RewardCellExtraDataModel(std::shared_ptr<Level> song) : level(std::move(song)) {}
  explicit RewardCellExtraDataModel(std::vector<std::string> memes)
      : memeList(std::move(memes)), type(PassRewardType::Meme) {}
  explicit RewardCellExtraDataModel(std::shared_ptr<Queue> rewards) : rewardQueue(std::move(rewards)) {}

  std::shared_ptr<Level> level;
  std::vector<std::string> memeList;
  PassRewardType type = PassRewardType::Level;
  // The id of a weapon, decoration, season or offer, or the text of an `Others` reward.
  std::string objName;
  int nums = 0;
  std::shared_ptr<Queue> rewardQueue;
};

using RewardQueue = RewardCellExtraDataModel::Queue;

enum class AdRecommendType { Power_0, Power_10, Diamond, BpExp, Weapon, Decoration, Null };

// What the end of a level offers for watching an ad.
struct AdRecommendExtra {
  PassRewardType rewardType = PassRewardType::Level;
  AdRecommendType recommendType = AdRecommendType::Power_0;
  std::string value;  // an item's id, or an amount
};

struct VipExtraDataModel {
  enum class VipPopTypes { VipTitle, VipSong };
  // What the run was about to do; handed back when the popup closes.
  enum class InterAdTypes { ReviveGiveUp, ReviveTimesUp, Restart, BackToMenu, None };
  enum class VipShowPositons { MenuBtn, PlayBtn, GameCompletePanel, ColdStart, CloseInterad };

  VipPopTypes VipPopType = VipPopTypes::VipTitle;
  InterAdTypes InterAdType = InterAdTypes::ReviveGiveUp;
  VipShowPositons VipShowPositon = VipShowPositons::MenuBtn;
};

// The section that the store scrolls to.
enum class OpenStoreFor { none, coin, prop, diamond };

struct OpenStoreExtraDataModel {
  OpenStoreFor openFor = OpenStoreFor::none;
};

// One cell of the store's grids.
struct StoreCellModel {
  std::string ItemID;  // the product's key
  std::string Price;
  int Num = 0, RewardNum = 0;  // the amount, and the bonus on top
  bool IsBestValue = false, IsFirstPurchase = false, IsHot = false;
  int Logo = 0;
};
struct StoreCoinModel : StoreCellModel {};
struct StoreDiamondModel : StoreCellModel {};
struct StorePropModel : StoreCellModel {
  int PropType = 0;
};

}  // namespace marvolune
