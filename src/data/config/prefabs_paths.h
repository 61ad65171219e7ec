#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/records/music_style.h"
#include "data/config/theme.h"
#include "engine/core/math.h"
#include "kit/prelude.h"
#include "popups/framework/extra_data.h"
#include "popups/framework/follow_portal_data.h"
#include "popups/framework/pop_path.h"

// The names of resources and terms that several features share.
namespace marvolune {

struct GiftExtraData;
struct PassRewardEntity;
struct RedeemWeaponExtraData;
struct RemoteUsrData;

// The rewards of past seasons that were reached and never claimed, each with whether it is of the paid row.
using BpPassRewards = std::vector<std::pair<bool, const PassRewardEntity*>>;
struct SongBoxExtendDataModel;

namespace PrefabsPaths {
inline constexpr TemplatePath SceneSwitchCell{"Prefabs/menu/SceneSwitchCell", Opens::Nowhere};
inline constexpr TemplatePath ChrismasSprite{"Prefabs/game/Chrismas", Opens::Nowhere};
inline constexpr TemplatePath EquipmentPop{"Prefabs/pop/EquipmentPop", Opens::Menu};
// The season pass's page, among the menu's list pages.
inline constexpr TemplatePath BattlePassPage{"Prefabs/menu/BattlePassPage", Opens::Menu};
// A song of the notice board, the catalogue's.
inline constexpr TemplatePath NoticeLevelItem{"Prefabs/pop/NoticeLevelItem", Opens::Menu};
// A song of the beginner pack's choice, the catalogue's.
inline constexpr TemplatePath BeginnerLevelItem{"Prefabs/pop/BeginnerLevelItem", Opens::Menu};
inline constexpr TemplatePath FeedBackPanel{"Prefabs/pop/FeedBackPanel", Opens::Nowhere};
// The story's list page, under the menu's canvas of list pages.
inline constexpr TemplatePath StoryPage{"Prefabs/menu/StoryPage", Opens::Menu};
inline constexpr TemplatePath LoadTreasure{"Prefabs/zygote/LoadTreasure", Opens::Nowhere};
// The developers' panel, which the debug scene puts on screen and gives its view.
inline constexpr TemplatePath DebugCanvas{"Prefabs/debug/DebugCanvas", Opens::Nowhere};
// A song's cell as the features' lists show it, filled through `ISongCell` (catalogue/song_cell.h): in the menu's
// list, with room for the suggestions under a song; as a suggestion; among the songs offered after a run; and without
// a view, for a user that adds the one it needs.
inline constexpr TemplatePath LevelItemImgForMenu{"Prefabs/menu/LevelItemImgForMenu", Opens::Menu};
inline constexpr TemplatePath LevelItemImgForRecommend{"Prefabs/menu/LevelItemImgForRecommend", Opens::Menu};
inline constexpr TemplatePath LevelItemImgForResult{"Prefabs/menu/LevelItemImgForResult", Opens::Run};
inline constexpr TemplatePath LevelItemImg{"Prefabs/menu/LevelItemImg", Opens::Nowhere};
// A missed note's mark over the track.
inline constexpr TemplatePath MissIcon{"Prefabs/game/Parkour/MissIcon", Opens::Nowhere};
// What lives for the whole game, made at start-up in this order after the reporter.
inline constexpr TemplatePath UtilsTime{"Prefabs/zygote/UtilsTime", Opens::Root};
inline constexpr TemplatePath NativeSoundTool{"Prefabs/zygote/NativeSoundTool", Opens::Root};
inline constexpr TemplatePath Sound{"Prefabs/zygote/Sound", Opens::Root};
inline constexpr TemplatePath PlaySound{"Prefabs/zygote/PlaySound", Opens::Root};
inline constexpr TemplatePath Power{"Prefabs/zygote/Power", Opens::Root};
inline constexpr TemplatePath LoadMono{"Prefabs/zygote/LoadMono", Opens::Root};
inline constexpr TemplatePath ToastPop{"Prefabs/zygote/ToastPop", Opens::Root};
// The root's bootstraps, each of which starts its own context once: the game's, the popups', the ads', the purchases'
// and the season pass's; the reporter, made first of all, and the attribution's, made once if the edition has one.
inline constexpr TemplatePath Reporter{"Prefabs/zygote/Reporter", Opens::Root};
inline constexpr TemplatePath AppInject{"Prefabs/zygote/AppInject", Opens::Root};
inline constexpr TemplatePath PopInject{"Prefabs/zygote/PopInject", Opens::Root};
inline constexpr TemplatePath AdInject{"Prefabs/zygote/AdInject", Opens::Root};
inline constexpr TemplatePath IAP{"Prefabs/zygote/IAP", Opens::Root};
inline constexpr TemplatePath BpInject{"Prefabs/zygote/BpInject", Opens::Root};
inline constexpr TemplatePath Attribution{"Prefabs/zygote/Attribution", Opens::Root};
// The cloud save's sign-in helpers, made on first use and kept.
inline constexpr TemplatePath AppleSignInHelper{"Prefabs/zygote/AppleSignInHelper", Opens::Root};
inline constexpr TemplatePath DiscordBehaviour{"Prefabs/zygote/DiscordBehaviour", Opens::Root};
// Each scene's canvas, which its context puts on screen as it launches: the splash's with its view, the others' given
// theirs once made.
inline constexpr TemplatePath SplashCanvas{"Prefabs/splash/SplashCanvas", Opens::Splash};
inline constexpr TemplatePath MenuCanvasGroup{"Prefabs/menu/MenuCanvasGroup", Opens::Nowhere};
inline constexpr TemplatePath GameCanvas{"Prefabs/game/GameCanvas", Opens::Nowhere};
inline constexpr TemplatePath StoryCanvas{"Prefabs/story/StoryCanvas", Opens::Nowhere};
// The run's track, given its view once the run's loads are done, and its runner.
inline constexpr TemplatePath ParkourView{"Prefabs/game/ParkourView", Opens::Nowhere};
inline constexpr TemplatePath Player{"Prefabs/game/Player", Opens::Nowhere};
// A tab of the menu's strip.
inline constexpr TemplatePath TabButton{"Prefabs/menu/TabButton", Opens::Nowhere};
// The store's rows: a line between its sections, and the cells of its list, one for each kind of row.
inline constexpr TemplatePath StorePopLine{"Prefabs/menu/StorePopLinePrefab", Opens::Nowhere};
inline constexpr TemplatePath StoreListTitle{"Prefabs/store/StoreList/Title", Opens::Nowhere};
inline constexpr TemplatePath StoreListShort{"Prefabs/store/StoreList/Short", Opens::Nowhere};
inline constexpr TemplatePath StoreListLong{"Prefabs/store/StoreList/Long", Opens::Nowhere};
inline constexpr TemplatePath StoreListVertical{"Prefabs/store/StoreList/Vertical", Opens::Nowhere};
inline constexpr TemplatePath StoreListVerticalSix{"Prefabs/store/StoreList/VerticalSix", Opens::Nowhere};
inline constexpr TemplatePath StoreListArms{"Prefabs/store/StoreList/Arms", Opens::Nowhere};
// The developers' bench of item previews, opened from their panel.
inline constexpr TemplatePath TestBench{"Prefabs/debug/TestBench", Opens::Nowhere};
// Measures the machine while the splash plays; the developers' panel runs it again.
inline constexpr TemplatePath PerformanceRunScore{"Prefabs/zygote/PerformanceRunScore", Opens::Splash | Opens::Debug};
// The season pass's rows and their rewards, on its page and in its receive popup.
inline constexpr TemplatePath ContentCell{"Prefabs/menu/ContentCell", Opens::Nowhere};
inline constexpr TemplatePath NullContentCell{"Prefabs/menu/NullContentCell", Opens::Nowhere};
inline constexpr TemplatePath ItemCell{"Prefabs/menu/ItemCell", Opens::Nowhere};
inline constexpr TemplatePath LevelCell{"Prefabs/menu/LevelCell", Opens::Nowhere};
inline constexpr TemplatePath WeaponCell{"Prefabs/menu/WeaponCell", Opens::Nowhere};
// The prizes of the lucky draw, and the holiday draw's cell.
inline constexpr TemplatePath SlotGiftItem{"Prefabs/menu/SlotGiftCell/Item", Opens::Nowhere};
inline constexpr TemplatePath SlotGiftGoldenItem{"Prefabs/menu/SlotGiftCell/GoldenItem", Opens::Nowhere};
inline constexpr TemplatePath SlotGiftWeapon{"Prefabs/menu/SlotGiftCell/Weapon", Opens::Nowhere};
inline constexpr TemplatePath SlotGiftGoldenWeapon{"Prefabs/menu/SlotGiftCell/GoldenWeapon", Opens::Nowhere};
inline constexpr TemplatePath SlotGiftHeadItem{"Prefabs/menu/SlotGiftCell/HeadItem", Opens::Nowhere};
inline constexpr TemplatePath SlotGiftLevel{"Prefabs/menu/SlotGiftCell/Level", Opens::Nowhere};
inline constexpr TemplatePath SlotGiftCell{"Prefabs/menu/SlotGiftCell", Opens::Nowhere};
// The season pass's head panel, the same in every season, and each season's background and title panel.
inline constexpr TemplatePath BpHeadPanel{"Prefabs/BattlePass/Bp_HeadPanel_Season_1", Opens::Nowhere};
inline constexpr int BpSeasons = 4;  // the seasons that the configuration knows, each with its art
inline TemplatePath BpBackground(int season) {
  return {"Prefabs/BattlePass/Bp_Background_Season_" + std::to_string(season), Opens::Nowhere};
}
inline TemplatePath BpTitlePanel(int season) {
  return {"Prefabs/BattlePass/TitlePanel_Season_" + std::to_string(season), Opens::Nowhere};
}
// Each season's pass cell in the store.
inline TemplatePath StoreBpSeason(int season) {
  return {"Prefabs/BattlePass/Store_Bp_Season_" + std::to_string(season), Opens::Nowhere};
}

// The popups that other features open, each with the record that it reads.
inline constexpr PopPath<SettingPopExtraDataModel> SettingPop{"Prefabs/pop/SettingPop", Opens::Menu | Opens::Run};
// The emotes; its record says where it was opened from (`OpenMemeFrom`: 0 the settings, 1 the run).
inline constexpr PopPath<int> MemePop{"Prefabs/pop/MemePop", Opens::Menu | Opens::Run};
inline constexpr PopPath<RewardCellExtraDataModel> RewardCellPop{"Prefabs/pop/RewardCellPop",
                                                                 Opens::Menu | Opens::Run | Opens::Debug};
// Over the screen while a purchase runs; `CloseLoadingPanelPopSignal` takes it away.
inline constexpr PopPath<> LoadingPanelPop{"Prefabs/pop/LoadingPanelPop", Opens::Menu | Opens::Run};
// The season pass's: its purchase, the celebration of a pass bought, and the notice that the season is over.
inline constexpr PopPath<> BpPurchasePop{"Prefabs/pop/BpPurchasePop", Opens::Menu | Opens::Run};
inline constexpr PopPath<> GetBattlePassAnimPop{"Prefabs/pop/GetBattlePassAnimPop", Opens::Menu | Opens::Run};
inline constexpr PopPath<> SeasonEndedPop{"Prefabs/pop/SeasonEndedPop", Opens::Menu};
inline constexpr PopPath<BpPassRewards*> BpReceiveRewardPop{"Prefabs/pop/BpReceiveRewardPop", Opens::Menu};
// The lucky draw of the menu and the Gear page.
inline constexpr PopPath<> SlotMachinePop{"Prefabs/pop/SlotMachinePop", Opens::Menu | Opens::Run};
// Our pages, where the code for an item that following them unlocks is published.
inline constexpr PopPath<FollowPortalExtraData> FollowPortalPop{"Prefabs/pop/FollowPortalPop",
                                                                Opens::Menu | Opens::Run | Opens::Debug};
// The holiday draw of hats.
inline constexpr PopPath<> RollingMachinePop{"Prefabs/pop/RollingMachinePop", Opens::Menu};
inline constexpr PopPath<SongBoxExtendDataModel> SongBoxPop{"Prefabs/pop/SongBoxPop", Opens::Menu | Opens::Run};
inline constexpr PopPath<AdRecommendExtra> AdRecommendPop{"Prefabs/pop/AdRecommendPop", Opens::Run};
inline constexpr PopPath<> PowerPop{"Prefabs/pop/PowerPop", Opens::Menu | Opens::Run};
// Coins for an ad, a few times a day: the run's coin box opens it.
inline constexpr PopPath<> CoinPop{"Prefabs/pop/CoinPop", Opens::Run};
inline constexpr PopPath<> BeginnerPackPop{"Prefabs/pop/BeginnerPackPop", Opens::Menu | Opens::Run};
inline constexpr PopPath<> StatsBoardPop{"Prefabs/pop/StatsBoardPop", Opens::Menu};
inline constexpr PopPath<> NoticePop{"Prefabs/pop/NoticePop", Opens::Menu};
// Every story chapter, for testers.
inline constexpr PopPath<> StoryListPop{"Prefabs/pop/StoryListPop", Opens::Menu};
inline constexpr PopPath<> RecommendPop{"Prefabs/pop/RecommendPop", Opens::Splash};  // the choice of music styles
inline constexpr PopPath<> DailySongsPop{"Prefabs/pop/DailySongsPop", Opens::Menu};
inline constexpr PopPath<OpenStoreExtraDataModel> StorePop{"Prefabs/pop/StorePop", Opens::Menu | Opens::Run};
inline constexpr PopPath<VipExtraDataModel> VipPop{"Prefabs/pop/VipPop", Opens::Menu | Opens::Run};
// Its record is what follows once the offer closes.
inline constexpr PopPath<Action> NoAdPop{"Prefabs/pop/NoAdPop", Opens::Menu | Opens::Run};
inline constexpr PopPath<VipExtraDataModel> IapSuccessPop{"Prefabs/pop/IapSuccessPop",
                                                          Opens::Menu | Opens::Run | Opens::Debug};
// The run's stores of weapons and of head decorations, over its ready screen.
inline constexpr PopPath<> WeaponStorePop{"Prefabs/pop/WeaponStorePop", Opens::Run};
inline constexpr PopPath<> DecorationPop{"Prefabs/pop/DecorationPop", Opens::Run};
// The songs that a song box gave.
inline constexpr PopPath<SongBoxExtendDataModel> SongBoxRewardPop{"Prefabs/pop/SongBoxRewardPop",
                                                                  Opens::Menu | Opens::Run};

// The general popups: a message, the questions, the rating, the redeem codes.
inline constexpr PopPath<HintExtraDataModel> HintPop{"Prefabs/pop/HintPop", Opens::Menu | Opens::Run};
inline constexpr PopPath<> FaqPop{"Prefabs/pop/FaqPop", Opens::Menu | Opens::Run};
inline constexpr PopPath<> WarningPop{"Prefabs/pop/WarningPop", Opens::Menu};
inline constexpr PopPath<> RatePop{"Prefabs/pop/RatePop", Opens::Menu};
inline constexpr PopPath<> RedeemPop{"Prefabs/pop/RedeemPop", Opens::Menu};
inline constexpr PopPath<RedeemWeaponExtraData> RedeemWeaponPop{"Prefabs/pop/RedeemWeaponPop",
                                                                Opens::Menu | Opens::Run | Opens::Debug};
// The settings' own.
inline constexpr PopPath<> SensitivitySetPop{"Prefabs/pop/SensitivitySetPop", Opens::Menu | Opens::Run};
inline constexpr PopPath<> VolumeSetPop{"Prefabs/pop/VolumeSetPop", Opens::Menu | Opens::Run};
inline constexpr PopPath<> LanguageSetPop{"Prefabs/pop/LanguageSetPop", Opens::Menu};
// Its record, if any, is called once as it closes.
inline constexpr PopPath<Action> QualitySetPop{"Prefabs/pop/QualitySetPop", Opens::Menu | Opens::Run};
inline constexpr PopPath<> DelaySetPop{"Prefabs/pop/DelaySetPop", Opens::Menu};
// The cloud save's: the sign-in, and the save found in the cloud, to take or to leave.
inline constexpr PopPath<> SyncLoginPop{"Prefabs/pop/SyncLoginPop", Opens::Menu};
inline constexpr PopPath<RemoteUsrData> MergeDataPop{"Prefabs/pop/MergeDataPop", Opens::Menu};
inline constexpr const char* BGEffect = "Prefabs/menu/Effect/";  // a folder
// The menu's background in it, of the season or plain.
inline TemplatePath BGEffectOf(bool christmas) {
  return {std::string(BGEffect) + (christmas ? "ChristmasBGEffect" : "NormalBGEffect"), Opens::Nowhere};
}
}  // namespace PrefabsPaths

// The templates of a theme's gift offer.
namespace GiftPaths {
// The themes whose offers have their art.
inline constexpr Theme Themes[] = {Theme::Weapon, Theme::Summer, Theme::Halloween, Theme::Halloween2, Theme::Chrismas};
// An offer's theme comes from the configuration: one of another theme has no templates, and its offer stays off
// screen, with no popup and no button that opens one.
inline bool HasArt(Theme theme) { return std::ranges::find(Themes, theme) != std::end(Themes); }
// Its card on the store's shelves, and on the result of a run.
inline TemplatePath GetInStore(Theme theme) { return {"Prefabs/menu/" + NameOf(theme) + "_InStore", Opens::Menu}; }
inline TemplatePath GetInGamePath(Theme theme) { return {"Prefabs/menu/" + NameOf(theme) + "_InGame", Opens::Run}; }
inline PopPath<GiftExtraData> GetPopPath(Theme theme) {
  return PopPath<GiftExtraData>("Prefabs/pop/" + NameOf(theme) + "_GiftPop", Opens::Menu | Opens::Run);
}
}  // namespace GiftPaths

namespace SceneConfig {
inline std::string GetSceneImagePath(int index) { return "Sprite/ScenePreview/" + std::to_string(index); }
// The term of a scene's name; empty if it has none.
std::string GetSceneNameKey(int index);
}  // namespace SceneConfig

// Terms, except for the share text.
namespace LocalizedStrs {
inline constexpr const char* Diamond = "StorePop/Diamond";
inline constexpr const char* Power = "StorePop/Power";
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
inline constexpr std::array StoryMemeList = {"meme_liang_daqiang",    "meme_liang_dianzan",
                                             "meme_liang_shuashuai",  "meme_xiaojiejie_feiwen",
                                             "meme_xiaojiejie_weiqu", "meme_xiaojiejie_yihuo"};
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
