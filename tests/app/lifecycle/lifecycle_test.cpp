/*
 * Boots the game on a test host and drives it from outside with input events, links, signals and a
 * movable clock, then checks the signals heard, the save, the log and the active scene.
 * LifecycleTest covers focus, play time, saving, links and logging; SceneChangeTest loads between
 * two small scenes of its own. A Heard holds only what is dispatched after it is made, so the
 * tests create it after booting and before the step they check.
 */
#include <gmock/gmock.h>

#include "app/lifecycle/global_canvas_painter.h"
#include "app/signals/app_signals.h"
#include "app/signals/log_signal.h"
#include "app/start/start_up.h"
#include "app/state/run_model.h"
#include "data/save/usr_data_model.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "equipment/preview/load_mono.h"
#include "platform/storage/preferences.h"
#include "popups/framework/pop_model.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

using testing::ElementsAre;
using EventType = platform::InputEvent::Type;

class LifecycleTest : public GameTest {
 protected:
  // Asks for the model anew at each call, so that after Restart it is the running game's and not
  // one kept from before.
  static IUsrDataModel& Usr() { return Get<IUsrDataModel>(); }

  // Debug mode keeps the log on, and makes the game follow the device's clock.
  void BootInDebugMode() {
    platform::Preferences(profile.path).SetInt("enable_debug", 1);
    BootRoot();
  }
  void Send(EventType type, double secondsLater = 0) {
    // The clock moves on before the frame handles the event, so secondsLater belongs to the state
    // that the event ends: losing focus after 59.6 seconds counts them, gaining it after 1000 does
    // not.
    Input::Send({type});
    Frames(1, secondsLater);
  }
  void Open(std::string url) {
    Input::Send({.type = EventType::Link, .text = std::move(url)});
    Frames(1);
  }
};

TEST_F(LifecycleTest, StartUpRunsOnce) {
  BootRoot();
  const Heard again(Get<ImbeddingSignal>());
  Get<ZygoteStartSignal>().Dispatch();
  EXPECT_EQ(again.Count(), 0);
}

TEST_F(LifecycleTest, GoingToTheBackgroundIsToldOnce) {
  BootRoot();
  const Heard background(Get<ApplicationToBackgroundSignal>());
  // Four events make two changes: a window already out of focus that is then minimised sends no
  // second true, and coming back sends a single false.
  for (const EventType type : {EventType::FocusLost, EventType::Minimised, EventType::Restored, EventType::FocusGained})
    Send(type);
  EXPECT_THAT(background.Values(), ElementsAre(true, false));
}

TEST_F(LifecycleTest, OnlyTimeInFocusCountsAndLosingItSaves) {
  StoreSave(R"({"adCdTime":60,"beginnerNoAdTime":59})");
  BootRoot();
  Frames(1);
  // Play time keeps whole seconds, 59 of 59.6, while the countdowns lose the nearest whole number,
  // 60: 60 becomes 0, and 59 becomes -1, as nothing stops them at zero.
  Send(EventType::FocusLost, 59.6);
  const Json stored = Json::Parse(StoredSave());
  EXPECT_EQ(stored["playSecond"], Json(59));
  EXPECT_EQ(stored["adCdTime"], Json(0));
  EXPECT_EQ(stored["beginnerNoAdTime"], Json(-1));

  Usr().AdCdTime = 30;
  // The 1000 seconds away count for nothing. The next 10.2 bring play time from 59 to 69 and the
  // countdown from 30 to 20.
  Send(EventType::FocusGained, 1000);
  Send(EventType::FocusLost, 10.2);
  EXPECT_EQ(Usr().PlaySeconds, 69);
  EXPECT_EQ(Usr().AdCdTime, 20);
}

TEST_F(LifecycleTest, AClockSetBackTakesNoPlayTimeAway) {
  StoreSave(R"({"playSecond":500,"adCdTime":60})");
  BootInDebugMode();
  Frames(1);
  // Debug mode follows the device's clock, so the time in focus comes out at about minus an hour;
  // it must neither lower the play time nor lengthen the countdown.
  host->utcStart = host->utcStart.AddHours(-1);
  Send(EventType::FocusLost);
  EXPECT_EQ(Usr().PlaySeconds, 500);
  EXPECT_EQ(Usr().AdCdTime, 60);
}

TEST_F(LifecycleTest, QuittingSavesWithOrWithoutTheFocus) {
  BootRoot();
  Frames(2, 10.2);
  Usr().Coin = 1;
  Restart();
  EXPECT_EQ(Usr().Coin, 1);
  Frames(1);
  Send(EventType::FocusLost);
  // Set after losing the focus has already saved, so only the save on quitting can keep this 2.
  // The 100 seconds that follow are out of focus and leave the play time at 10.
  Usr().Coin = 2;
  host->Advance(100);
  Restart();
  EXPECT_EQ(Usr().Coin, 2);
  EXPECT_EQ(Usr().PlaySeconds, 10);
}

TEST_F(LifecycleTest, LevelLinksNeedAWholeNumber) {
  options.launchUrl = "marvolune://JumpLevel-9";
  BootRoot();
  EXPECT_EQ(Usr().LastPlayLevel, 9);
  const Heard jumps(Get<JumpToLevelSignal>());
  // The number may end at the text's end, a dot or a dash, which gives 57, 58 and 59. A missing
  // number, a letter, a second dash or a value too large for an int sends no jump and leaves the
  // last level at 59.
  for (const char* rest : {"-57", "-58.x", "-59-1", "", "-", "-x", "-5x", "--4", "-99999999999"}) {
    Open(std::string("marvolune://JumpLevel") + rest);
  }
  EXPECT_THAT(jumps.Values(), ElementsAre(57, 58, 59));
  EXPECT_EQ(Usr().LastPlayLevel, 59);
}

TEST_F(LifecycleTest, TheFirstKeywordRoutesALink) {
  BootRoot();
  const Heard rolling(Get<RollingDeepLinkSignal>());
  const Heard pages(Get<SwitchToListPageSignal>());
  const Heard weapons(Get<WeaponStoreWeaponSignal>());
  Usr().PassBeginnerGuide = true;
  // Rolling comes before JumpLevel in the link, so no level is set. Until the music style is
  // chosen too, the request is only remembered in a flag; after that the same link sends the
  // signal at once.
  Open("marvolune://Rolling?x=JumpLevel-3");
  EXPECT_TRUE(Usr().DeepLinkOpenRolling);
  EXPECT_EQ(Usr().LastPlayLevel, 0);
  EXPECT_EQ(rolling.Count(), 0);
  Usr().PassMusicStyleChoose = true;
  Open("marvolune://Rolling");
  EXPECT_EQ(rolling.Count(), 1);

  // Only the first and third give a page: an unknown name is dropped, and the dash after SwitchTo
  // may be missing. The weapon link does nothing yet, as the scene is not the menu.
  for (const char* url : {"SwitchTo-Story-BattlePass", "SwitchTo-Nowhere", "SwitchToMainMenu", "fanart_pencil"})
    Open(url);
  EXPECT_THAT(pages.Values(), ElementsAre(ListPage::BattlePass, ListPage::MainMenu));
  Get<IRunModel>().SetCurScene(GameScene::Menu);
  // In the first link discord_auth stands before the weapon and takes it, so just the second
  // reaches the weapon store.
  for (const char* url : {"discord_auth/fanart_pencil", "fanart_pencil"}) Open(url);
  EXPECT_THAT(weapons.Values(), ElementsAre("Pencil"));
}

TEST_F(LifecycleTest, ALinksSecretsStayOutOfTheLog) {
  BootInDebugMode();
  for (const char* url : {"marvolune://discord_auth?code=secret", "marvolune://x#secret", "JumpLevel?a-secret"})
    Open(url);
  EXPECT_TRUE(log.Contains("DeepLink marvolune://discord_auth"));
  EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(LifecycleTest, ALogLineIsAPatternOnlyWithArguments) {
  BootInDebugMode();
  // With no arguments the braces are kept as they stand, so a message that happens to hold some is
  // logged unchanged.
  Get<LogSignal>().Dispatch({LogType::Log, "plain {0}"});
  Get<LogSignal>().Dispatch({LogType::Exception, "filled {0}", std::vector<FormatArg>{7}});
  EXPECT_TRUE(log.Contains("plain {0}"));
  EXPECT_TRUE(log.Contains("filled 7"));
}

class SceneChangeTest : public GameTest {
 protected:
  void SetUp() override {
    BootRoot();
    // The name is captured by value because the scene is built later, when the loop's variable is
    // gone.
    for (const char* name : {"A", "B"}) Scenes::Add(name, [name] { return std::vector{Node(name)}; });
  }
  void Load(const char* name) {
    Get<LoadSceneSignal>().Dispatch(name);
    RunUntil([&] { return Scenes::ActiveName() == name; });
  }
};

TEST_F(SceneChangeTest, OneLoadRunsAtATimeAndTheRootOutlivesIt) {
  IRunModel& run = Get<IRunModel>();
  const Heard progress(Get<LoadSceneProgressSignal>());
  run.IsPressPlayed = true;
  // Nowhere was never added, so it starts nothing; A starts, and B is refused while A loads. That
  // is why progress shows one 0 and one 1.
  for (const char* name : {"Nowhere", "A", "B"}) Get<LoadSceneSignal>().Dispatch(name);
  EXPECT_TRUE(run.IsLoadingScene);
  EXPECT_FALSE(run.IsPressPlayed);
  RunFor(1);
  EXPECT_EQ(Scenes::ActiveName(), "A");
  EXPECT_THAT(progress.Values(), ElementsAre(0, 1));
  EXPECT_FALSE(run.IsLoadingScene);

  Load("B");
  for (const char* resident : {"Zygote", "app", "UtilsTime", "Sound", "NativeSoundTool"}) {
    EXPECT_TRUE(Object::FindInScene(resident)) << resident;
  }
}

TEST_F(SceneChangeTest, OnlyLeavingTheMenuDropsTheCachedPopupsAndPreviews) {
  const Heard dropped(Get<DestoryPopSignal>());
  auto& previews = LoadMono::Instance()->GridTupleDic;
  previews["Sword"] = std::make_shared<ModelCamera>();
  // What counts is the run model's current scene, not the name of the scene being left: the load
  // from Game keeps everything, the load from Menu clears it.
  Get<IRunModel>().SetCurScene(GameScene::Game);
  Load("A");
  EXPECT_EQ(dropped.Count(), 0);
  EXPECT_EQ(previews.size(), 1);
  Get<IRunModel>().SetCurScene(GameScene::Menu);
  Load("B");
  EXPECT_THAT(dropped.Values(), ElementsAre("All"));
  EXPECT_TRUE(previews.empty());
}

TEST_F(SceneChangeTest, TheCanvasShowsWholePercents) {
  Context::Root()->BindMediator<GlobalCanvasPainterView, GlobalCanvasPainterMediator>();
  const Ref<Object> canvas =
      Node("Canvas").With<Text>().With<GlobalCanvasPainterView>().Instantiate(Context::Root()->contextView);
  canvas->Get<GlobalCanvasPainterView>()->progressText = canvas->Get<Text>();
  // 0.899 is cut down to 89, not rounded up to 90.
  Get<LoadSceneProgressSignal>().Dispatch(0.899f);
  EXPECT_EQ(canvas->Get<Text>()->GetText(), "Loading...89%");
}

}  // namespace
}  // namespace marvolune
