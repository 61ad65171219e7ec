#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "app/start/game_context.h"
#include "app/start/menu_context.h"
#include "app/start/story_context.h"
#include "data/config/prefabs_paths.h"
#include "data/splash/splash_context.h"
#include "debug/debug_context.h"
#include "engine/inject/view.h"
#include "engine/scene/resources.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

// A context with the scene's bindings that starts nothing, so that it can be asked what it mediates.
template <class C>
class Quiet : public C {
  void Launch() override {}
};
template <class C>
class QuietBootstrap : public ContextView {
  void OnAwake() override { StartContext<Quiet<C>>(); }
};

struct Screen {
  std::string path;
  // The contexts that may open it (a popup, as its path says) or make it (a page, a cell, a panel with a view); none
  // for a template without a view of its own.
  unsigned where;
  // One of what lives for the whole game, which the root has made already: a second would be refused, so only its
  // template is required.
  bool resident = false;
};

// A popup, in the contexts that its path names.
template <class Extra>
Screen Pop(const PopPath<Extra>& path) {
  return {std::string(path.Name()), path.OpenedIn()};
}
// A page, a cell or a panel in the contexts that its path names, or one of what the root makes.
Screen Made(const TemplatePath& path) {
  return {path.Name(), path.MadeIn() & ~Opens::Root, (path.MadeIn() & Opens::Root) != 0};
}

// Every path of PrefabsPaths; scripts/check-layers sees that none is left out.
std::vector<Screen> Screens() {
  std::vector<Screen> screens = {
      Made(PrefabsPaths::SceneSwitchCell),
      Made(PrefabsPaths::ChrismasSprite),
      Made(PrefabsPaths::EquipmentPop),
      Made(PrefabsPaths::BattlePassPage),
      Made(PrefabsPaths::NoticeLevelItem),
      Made(PrefabsPaths::BeginnerLevelItem),
      Made(PrefabsPaths::FeedBackPanel),
      Made(PrefabsPaths::StoryPage),
      Made(PrefabsPaths::LoadTreasure),
      Made(PrefabsPaths::DebugCanvas),
      Made(PrefabsPaths::LevelItemImgForMenu),
      Made(PrefabsPaths::LevelItemImgForRecommend),
      Made(PrefabsPaths::LevelItemImgForResult),
      Made(PrefabsPaths::LevelItemImg),
      Made(PrefabsPaths::MissIcon),
      Made(PrefabsPaths::UtilsTime),
      Made(PrefabsPaths::NativeSoundTool),
      Made(PrefabsPaths::Sound),
      Made(PrefabsPaths::PlaySound),
      Made(PrefabsPaths::Power),
      Made(PrefabsPaths::LoadMono),
      Made(PrefabsPaths::ToastPop),
      Made(PrefabsPaths::PerformanceRunScore),
      Made(PrefabsPaths::ContentCell),
      Made(PrefabsPaths::NullContentCell),
      Made(PrefabsPaths::ItemCell),
      Made(PrefabsPaths::LevelCell),
      Made(PrefabsPaths::WeaponCell),
      Made(PrefabsPaths::SlotGiftItem),
      Made(PrefabsPaths::SlotGiftGoldenItem),
      Made(PrefabsPaths::SlotGiftWeapon),
      Made(PrefabsPaths::SlotGiftGoldenWeapon),
      Made(PrefabsPaths::SlotGiftHeadItem),
      Made(PrefabsPaths::SlotGiftLevel),
      Made(PrefabsPaths::SlotGiftCell),
      Made(PrefabsPaths::BpHeadPanel),
      Made(PrefabsPaths::Reporter),
      Made(PrefabsPaths::AppInject),
      Made(PrefabsPaths::PopInject),
      Made(PrefabsPaths::AdInject),
      Made(PrefabsPaths::IAP),
      Made(PrefabsPaths::BpInject),
      Made(PrefabsPaths::Attribution),
      Made(PrefabsPaths::AppleSignInHelper),
      Made(PrefabsPaths::DiscordBehaviour),
      Made(PrefabsPaths::SplashCanvas),
      Made(PrefabsPaths::MenuCanvasGroup),
      Made(PrefabsPaths::GameCanvas),
      Made(PrefabsPaths::StoryCanvas),
      Made(PrefabsPaths::ParkourView),
      Made(PrefabsPaths::Player),
      Made(PrefabsPaths::TabButton),
      Made(PrefabsPaths::BGEffectOf(true)),
      Made(PrefabsPaths::BGEffectOf(false)),
      Made(PrefabsPaths::StorePopLine),
      Made(PrefabsPaths::StoreListTitle),
      Made(PrefabsPaths::StoreListShort),
      Made(PrefabsPaths::StoreListLong),
      Made(PrefabsPaths::StoreListVertical),
      Made(PrefabsPaths::StoreListVerticalSix),
      Made(PrefabsPaths::StoreListArms),
      Made(PrefabsPaths::TestBench),
      Pop(PrefabsPaths::SettingPop),
      Pop(PrefabsPaths::MemePop),
      Pop(PrefabsPaths::RewardCellPop),
      Pop(PrefabsPaths::LoadingPanelPop),
      Pop(PrefabsPaths::BpPurchasePop),
      Pop(PrefabsPaths::GetBattlePassAnimPop),
      Pop(PrefabsPaths::SeasonEndedPop),
      Pop(PrefabsPaths::BpReceiveRewardPop),
      Pop(PrefabsPaths::SlotMachinePop),
      Pop(PrefabsPaths::FollowPortalPop),
      Pop(PrefabsPaths::RollingMachinePop),
      Pop(PrefabsPaths::SongBoxPop),
      Pop(PrefabsPaths::AdRecommendPop),
      Pop(PrefabsPaths::PowerPop),
      Pop(PrefabsPaths::CoinPop),
      Pop(PrefabsPaths::BeginnerPackPop),
      Pop(PrefabsPaths::StatsBoardPop),
      Pop(PrefabsPaths::NoticePop),
      Pop(PrefabsPaths::StoryListPop),
      Pop(PrefabsPaths::RecommendPop),
      Pop(PrefabsPaths::DailySongsPop),
      Pop(PrefabsPaths::StorePop),
      Pop(PrefabsPaths::VipPop),
      Pop(PrefabsPaths::NoAdPop),
      Pop(PrefabsPaths::IapSuccessPop),
      Pop(PrefabsPaths::WeaponStorePop),
      Pop(PrefabsPaths::DecorationPop),
      Pop(PrefabsPaths::SongBoxRewardPop),
      Pop(PrefabsPaths::HintPop),
      Pop(PrefabsPaths::FaqPop),
      Pop(PrefabsPaths::WarningPop),
      Pop(PrefabsPaths::RatePop),
      Pop(PrefabsPaths::RedeemPop),
      Pop(PrefabsPaths::RedeemWeaponPop),
      Pop(PrefabsPaths::SensitivitySetPop),
      Pop(PrefabsPaths::VolumeSetPop),
      Pop(PrefabsPaths::LanguageSetPop),
      Pop(PrefabsPaths::QualitySetPop),
      Pop(PrefabsPaths::DelaySetPop),
      Pop(PrefabsPaths::SyncLoginPop),
      Pop(PrefabsPaths::MergeDataPop),
  };
  // Each season's art on the pass's page and in its purchase popup, and its cell in the store.
  for (int season = 1; season <= PrefabsPaths::BpSeasons; ++season) {
    screens.push_back(Made(PrefabsPaths::BpBackground(season)));
    screens.push_back(Made(PrefabsPaths::BpTitlePanel(season)));
    screens.push_back(Made(PrefabsPaths::StoreBpSeason(season)));
  }
  // A theme's offer: its card in the store and on the result, and its popup.
  for (const Theme theme : GiftPaths::Themes) {
    screens.push_back(Made(GiftPaths::GetInStore(theme)));
    screens.push_back(Made(GiftPaths::GetInGamePath(theme)));
    screens.push_back(Pop(GiftPaths::GetPopPath(theme)));
  }
  return screens;
}

// The wiring between screens, checked before the game runs: the template of every path is registered, and the
// contexts that open a screen mediate its view, so that no opener needs to ask whether its screen is there.
class ScreenPathsTest : public GameTest {
 protected:
  ScreenPathsTest() { BootRoot(); }

  template <class C>
  static Ref<Context> Quietly() {
    return Node("Quiet").With<QuietBootstrap<C>>().Instantiate()->template Get<ContextView>()->GetContext();
  }
};

TEST_F(ScreenPathsTest, EveryPathHasItsTemplateAndItsMediatorInTheContextsThatOpenIt) {
  struct Where {
    unsigned bit;
    const char* name;
    Ref<Context> context;
  };
  const Where contexts[] = {{Opens::Splash, "the splash", Quietly<SplashContext>()},
                            {Opens::Menu, "the menu", Quietly<MenuContext>()},
                            {Opens::Run, "the run", Quietly<GameContext>()},
                            {Opens::Debug, "the debug scene", Quietly<DebugContext>()}};
  std::vector<std::string> faults;
  for (const Screen& screen : Screens()) {
    const std::shared_ptr<Node> made = Resources::Load<Node>(screen.path);
    if (!made) {
      faults.push_back(screen.path + " has no template");
      continue;
    }
    if (screen.resident) continue;
    Injection::Survey survey;  // what the screen's own components require of the context that opens it
    const Ref<Object> object = made->Instantiate();
    const Ref<View> view = object->Get<View>();
    if (screen.where && !view) faults.push_back(screen.path + " has no view to mediate");
    for (const auto& [bit, name, context] : contexts) {
      if (!(screen.where & bit)) continue;
      if (view && !context->Mediates(*view)) faults.push_back(screen.path + " has no mediator in " + name);
      for (const Injection::Survey::Made& made : survey.made) {
        if (!made.optional && !context->Binds(made.type))
          faults.push_back(fmt::format("{} needs {} in {}", screen.path, made.type->name, name));
      }
    }
    object->DestroyNow();
  }
  EXPECT_THAT(faults, testing::IsEmpty());
}

// The openers of a theme's offer ask HasArt, not the templates: the two must agree for every theme there is, so that
// no offer opens a popup that isn't there and none with its art goes unshown.
TEST_F(ScreenPathsTest, AThemeHasArtExactlyWhenItsOfferHasItsTemplates) {
  for (int n = static_cast<int>(Theme::BadApple); n <= static_cast<int>(Theme::Null); ++n) {
    const Theme theme = static_cast<Theme>(n);
    const bool made = Resources::Load<Node>(GiftPaths::GetPopPath(theme)) &&
                      Resources::Load<Node>(GiftPaths::GetInStore(theme)) &&
                      Resources::Load<Node>(GiftPaths::GetInGamePath(theme));
    EXPECT_EQ(GiftPaths::HasArt(theme), made) << NameOf(theme);
  }
}

// A required injection fails where it is used, so each context must bind, or find in the root, all that its mediators
// require: only one that some context really leaves unbound is optional, with its reason beside it.
TEST_F(ScreenPathsTest, EveryMediatorFindsWhatItRequiresInItsContext) {
  const std::pair<const char*, Ref<Context>> contexts[] = {{"the root", Context::Root()},
                                                           {"the splash", Quietly<SplashContext>()},
                                                           {"the menu", Quietly<MenuContext>()},
                                                           {"the run", Quietly<GameContext>()},
                                                           {"the story", Quietly<StorySceneContext>()},
                                                           {"the debug scene", Quietly<DebugContext>()}};
  std::vector<std::string> faults;
  for (const auto& [name, context] : contexts) {
    for (const std::string& line : context->UnboundForMediators()) faults.push_back(line + " in " + name);
  }
  EXPECT_THAT(faults, testing::IsEmpty());
}

}  // namespace
}  // namespace marvolune
