#pragma once

#include <string>

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace marvolune {

class GameView;

// The ready screen, where the player waits on the track: the song's name, the shop buttons, and the touch that starts
// the run. It also moves the whole HUD into place when the run starts, and out of the way of a popup.
class ReadyPanel : public binder::ObjectParts {
 public:
  explicit ReadyPanel(GameView& view);
  BINDER_INJECT void BindParts() override;

  void SetReadyActive(bool active);
  void SetGameUiLayerActive(bool active);
  void StartMove();
  void MoveForPopup(bool active);
  void MoveForPropStore(bool active);
  void SetStoreButtonsActive(bool active);
  void SetButtonsInteractable(bool active);
  void ShowSongInfo(bool active);
  void ShowBeginnerInfo(const std::string& songName, const std::string& singerName);
  void ShowLevelInfo(const std::string& songName, const std::string& difficulty, Color colour);
  void LoopMemeBreath(bool active);

 private:
  ON_CLICK("WeaponStoreBtn") void OpenWeaponStore();
  ON_CLICK("HeadDecBtn") void OpenDecorations();
  ON_CLICK("MemeBtn") void OpenEmotes();
  Routine FinishStartMove(Vec2 readyAt);

  GameView& _view;
  BIND_VIEW("GameReady") Ref<Object> _gameReadyPanel;
  BIND_VIEW("SlidePanel") Ref<Object> _sliderPanel;
  BIND_VIEW("WeaponStoreBtn") Ref<Button> _weaponStoreBtn;
  BIND_VIEW("HeadDecBtn") Ref<Button> _headDecBtn;
  BIND_VIEW("MemeBtn") Ref<Button> _memeBtn;
  BIND_VIEW("CutStingStoreBtn") Ref<Button> _gotoCutStingStoreBtn;
  BIND_VIEW("MemeBtn/BreathEffect") Ref<Object> _breathEffect_3;
  BIND_VIEW("GameReady/Hint") Ref<Object> _hint;
  BIND_VIEW("SongInfo") Ref<Object> _songInfo;
  BIND_VIEW("InGameSongName") Ref<Text> _inGameSongName;
  BIND_VIEW("InGameSingerName") Ref<Text> _inGameSingerName;
  BIND_VIEW("InGameSongDiffculty") Ref<Text> _inGameSongDiffculty;
  BIND_VIEW("SetBtn") Ref<Object> _setBtn;
  BIND_VIEW("ProgressSlider") Ref<Object> _progressSlider;
  BIND_VIEW("Combo") Ref<Object> _comboPanel;
  BIND_VIEW("CutStingState") Ref<Object> _cutStingState;
  BIND_VIEW("CoinAreaBtnInGame") Ref<Object> _coinArea;
};

// "GameReady", then "SlidePanel" with the shop buttons and the sting-prop store, and "SongInfo".
Node GameReadyTemplate();
Node SlidePanelTemplate(Node propStore);
Node SongInfoTemplate();

}  // namespace marvolune
