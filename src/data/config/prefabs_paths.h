#pragma once

#include <array>
#include <string>

#include "catalogue/music_style.h"
#include "data/config/theme.h"
#include "engine/core/math.h"
#include "kit/prelude.h"

// The names of resources and terms that several features share.
namespace marvolune {

namespace PrefabsPaths {
inline constexpr const char* ChrismasSprite = "Prefabs/game/Chrismas";
inline constexpr const char* SettingPop = "Prefabs/pop/SettingPop";
inline constexpr const char* RewardCellPop = "Prefabs/pop/RewardCellPop";
// The store comes later: a caller checks that it exists before it opens it.
inline constexpr const char* StorePop = "Prefabs/pop/StorePop";
inline constexpr const char* FeedBackPanel = "Prefabs/pop/FeedBackPanel";
inline constexpr const char* AdRecommendPop = "Prefabs/pop/AdRecommendPop";
inline constexpr const char* BGEffect = "Prefabs/menu/Effect/";  // a folder
}  // namespace PrefabsPaths

// The templates of a theme's gift offer.
namespace GiftPaths {
inline std::string GetPopPath(Theme theme) { return "Prefabs/pop/" + NameOf(theme) + "_GiftPop"; }
}  // namespace GiftPaths

// Terms.
namespace LocalizedStrs {
inline constexpr const char* WatchToGet = "AdRecommend/WatchToGet";
inline constexpr const char* UpLoadSuccess = "SettingPop/UpLoadSuccess";
inline constexpr const char* OtherBoxSong = "SongBox/OtherBoxSong";
inline constexpr const char* RemainSong = "SongBox/RemainSong";
inline constexpr const char* HadGotAll = "SongBox/HadGotAll";
inline constexpr const char* IsCostBuy = "SongBox/IsCostBuy";
inline constexpr const char* ToStoreForBuy = "SongBox/ToStoreForBuy";
// Empty for a style without a song box.
std::string GetStyleBoxName(MusicStyle style);
}  // namespace LocalizedStrs

// Emotes.
namespace MemeNameStr {
inline constexpr std::array DefaultMemeList = {"meme_default_1", "meme_default_2", "meme_default_3"};
}  // namespace MemeNameStr

// The picture of the Christmas scene, and the background camera.
namespace SettingDatas {
inline constexpr Vec3 ChrismasStartScale{430.3406f, 258.0207f, 259.575f};
inline constexpr Vec3 ChrismasStartPos{-10, 427, 200};
inline constexpr Vec3 ChrismasStartAngle{-2.865f, 0, 0};
inline constexpr Vec3 ChrismasEndPos{-15.57f, 356, 0};  // the picture keeps its own depth
inline constexpr float SkyBoxCamReadyFov = 78;          // degrees
}  // namespace SettingDatas

}  // namespace marvolune
