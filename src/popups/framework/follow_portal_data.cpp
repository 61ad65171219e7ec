/*
 * Maps an item's id to a kind of link, and that kind to a label naming the pages. `OfficeLinkName`
 * in the header chains the two, so an unlisted id passes through `Null` to the default label.
 */
#include "popups/framework/follow_portal_data.h"

namespace marvolune {

FollowShowLink RedeemSetting::GetFollowType(const std::string& id) {
  if (id == "lanqiukuang") return FollowShowLink::TikFace;
  if (id == "SharkHat") return FollowShowLink::Discord;
  if (id == "maoererji") return FollowShowLink::YouTube;
  if (id == "rainbowflag") return FollowShowLink::TikTokYouTube;
  return FollowShowLink::Null;
}

std::string RedeemSetting::OfficeLinkNameByType(FollowShowLink type) {
  switch (type) {
    case FollowShowLink::TikFace: return "TikTok、FaceBook";
    case FollowShowLink::Discord: return "Discord";
    case FollowShowLink::YouTube: return "YouTube";
    case FollowShowLink::TikTokYouTube: return "TikTok、YouTube";
    default: return "";
  }
}

}  // namespace marvolune
