#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/util/serialize.h"
#include "engine/core/ref.h"
#include "menu/tabs/list_page.h"

namespace engine {
class Canvas;
}

namespace marvolune {

class GameView;
class MenuView;
struct Level;
struct Tab;

enum class GameScene { Splash, Menu, Game, Story, Debug };
enum class ToPop { Null, SongBox };
enum class RenderQuality { Low, High, Ultra };

// What a story chapter adds to the live stream of its song.
struct ExtraStoryData {
  bool isReplaceDanMu = false;  // its comments replace the stock ones
  int xwatch = 0;               // multiplies the viewer count
  std::string extraDanMu;       // the resource folder of its comments
  FIELDS(isReplaceDanMu, xwatch, extraDanMu)
};

// The state of the moment: which scene and song are up, and what the menu, the run and the story hand each other.
class IRunModel {
 public:
  virtual ~IRunModel() = default;

  GameScene CurScene() const { return _curScene; }
  void SetCurScene(GameScene scene) { PreScene = std::exchange(_curScene, scene); }

  // Setting the song also chooses the scene look of its run.
  const std::shared_ptr<Level>& LevelEntry() const { return _levelEntry; }
  virtual void SetLevelEntry(std::shared_ptr<Level> entry) = 0;
  // The look as a theme number, and the folder of its pieces: "3" and "Android/scene_3".
  virtual std::string RunScene() = 0;
  virtual std::string ParkourType() = 0;
  virtual void SetRunModelScene(std::string scene) = 0;
  // The player's chosen look; -1 leaves it to the song. The choice is kept in the preferences.
  virtual int SelectScene() = 0;
  virtual void SetSelectScene(int scene) = 0;

  // Rewarded ads watched toward unlocking each song, kept in the preferences.
  virtual int GetAdSongTime(int levelId) = 0;
  virtual void AddAdSongTime(int levelId) = 0;
  virtual void RemovWatchAdKey(int levelId) = 0;
  virtual void RemoveAllWatchAdKey() = 0;

  // The scenes.
  GameScene PreScene = GameScene::Splash;
  bool IsLoadingScene = false;
  bool IsPressPlayed = false;  // play was pressed, and the run is about to load
  bool IsPlayAd = false;
  Ref<GameView> CurGameView;
  Ref<MenuView> CurMenuView;
  Ref<Canvas> MenuTopCanvas;
  Ref<Canvas> PopCanvas;  // for popups that name none: the menu's canvas for start-up popups, or the run's

  // The run.
  int level = 0;
  float Progress = 0;  // the share of the song played
  int CubeCount = 0;
  int ShowRevivePopCount = 0;
  bool IsAdPlayOnly = false;
  bool IsGamingUnlock = false;  // started from the result screen's offer
  bool HaveFC = false;          // before this run
  bool HavePass = false;        // five stars, before this run
  DateTime StartGameDateTime;
  int UsrInitialCoinAmount = 0;
  int PlayLevelTime = 0;  // runs started in this launch

  // The menu.
  ListPage MenuBackToListPage = ListPage::MainMenu;
  int MenuAutoScrollToBattlePassIdx = 0;
  std::shared_ptr<Tab> BeforeGameTab;
  ToPop toPop = ToPop::Null;  // opened when the menu next shows
  bool IsReStart = false;
  int ShowMenuTime = 0;  // visits in this launch

  // The story.
  std::string PreStoryStage, NextStoryStage, BackStoryStage;
  std::optional<ExtraStoryData> extraStoryData;

  // The device.
  RenderQuality renderQuality = RenderQuality::Low;
  RenderQuality DefaultRenderQuality = RenderQuality::Low;
  float PerformanceRunScore = 0;
  bool ShowFps = false;  // the frame rate shows over every scene

 protected:
  std::shared_ptr<Level> _levelEntry;

 private:
  GameScene _curScene = GameScene::Splash;

 public:
  // The values, for the debug inspector; the screens and canvases are handles to objects, not values, and stay out.
  FIELDS(Named("CurScene", _curScene), PreScene, IsLoadingScene, IsPressPlayed, IsPlayAd,
         Named("LevelEntry", _levelEntry), level, Progress, CubeCount, ShowRevivePopCount, IsAdPlayOnly, IsGamingUnlock,
         HaveFC, HavePass, StartGameDateTime, UsrInitialCoinAmount, PlayLevelTime, MenuBackToListPage,
         MenuAutoScrollToBattlePassIdx, BeforeGameTab, toPop, IsReStart, ShowMenuTime, PreStoryStage, NextStoryStage,
         BackStoryStage, extraStoryData, renderQuality, DefaultRenderQuality, PerformanceRunScore, ShowFps)
};

class RunModel final : public IRunModel {
 public:
  void SetLevelEntry(std::shared_ptr<Level> entry) override;
  std::string RunScene() override;
  std::string ParkourType() override;
  void SetRunModelScene(std::string scene) override { _runScene = std::move(scene); }
  int SelectScene() override;
  void SetSelectScene(int scene) override;
  int GetAdSongTime(int levelId) override;
  void AddAdSongTime(int levelId) override;
  void RemovWatchAdKey(int levelId) override;
  void RemoveAllWatchAdKey() override;

 private:
  using WatchAdDictionary = SerializeDictionary<int, int>;

  WatchAdDictionary& ReadWatchedAdDic();
  void SavaWatchedAdDic();

  std::string _runScene;
  std::optional<WatchAdDictionary> _watchedAdDic;
};

}  // namespace marvolune
