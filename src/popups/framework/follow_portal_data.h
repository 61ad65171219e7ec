#pragma once

#include <string>

#include "data/config/pass_reward_type.h"

namespace marvolune {

// Which link buttons the follow portal shows for an item.
enum class FollowShowLink { TikFace, Discord, YouTube, Null, TikTokYouTube };

// The items that following one of our pages unlocks, and which pages tell their codes.
namespace RedeemSetting {
FollowShowLink GetFollowType(const std::string& id);
std::string OfficeLinkNameByType(FollowShowLink type);
inline std::string OfficeLinkName(const std::string& id) { return OfficeLinkNameByType(GetFollowType(id)); }
}  // namespace RedeemSetting

// The follow portal's argument: the item on show, and its kind (`Weapon` or `Decoration`).
struct FollowPortalExtraData {
  FollowShowLink showLinkTpye = FollowShowLink::Null;
  PassRewardType redeemType = PassRewardType::Weapon;
  std::string id;
};

}  // namespace marvolune
