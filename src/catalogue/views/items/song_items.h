#pragma once

#include "binder/runtime/binder.h"
#include "catalogue/records/level.h"
#include "engine/inject/view.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace marvolune {

class IConfigModel;
struct BeginnerPackContent;
class IDataModel;
class ILevelConfigModel;
struct CloseBgnChooseSignal;
struct MenuJumpToPlaySongSignal;
struct NoticeCLoseSignal;
struct OpenBgnChooseSignal;
struct PausePreviewAudioSignal;
struct PreviewAudioSignal;
struct SetLevelItemBlackSignal;
struct SwitchToListPageSignal;

// A light song item for popups that only present songs: cover, title, artist, difficulty, a taste of it, and a way to
// the song in the list.
class BaseSongItemView : public View {
 public:
  Signal<int> previewAudioSignal, pauseAudioSignal;
  Signal<> jumpToLevelSignal, loadLevelImageSignal;

  virtual void Init();
  virtual void SetLevel(std::shared_ptr<marvolune::Level> thisLevel) { level = std::move(thisLevel); }
  void SetSongUi();
  void PauseSongUi();
  void SetItemWithImg(const SpritePtr& image);

  // The item whose song plays; at most one.
  static Ref<BaseSongItemView> OnPlayItem;
  std::shared_ptr<marvolune::Level> level;

 protected:
  // An item that never gets a song is still told to pause or to look chosen: it binds as it wakes.
  void OnAwake() override { BindParts(); }
  BINDER_INJECT void BindParts();

 private:
  void OnPreViewBtn();
  void OnPausedBtn();

  BIND_VIEW("NameMask") Ref<Object> _nameMaskObj;
  BIND_VIEW("LevelText") Ref<Text> _songNameText;
  BIND_VIEW("SingerText") Ref<Text> _singerNameText;
  BIND_VIEW("DiffText") Ref<Text> _diffText;
  BIND_VIEW("SongImg") Ref<Image> _songImage;
  BIND_VIEW("PreViewAudioBtn") Ref<Button> _preViewBtn;
  BIND_VIEW("PauseAudioBtn") Ref<Button> _pauseViewBtn;
  BIND_VIEW("PlayBtn") Ref<Button> _playBtn;
  bool _wired = false;
};

class BaseSongItemMediator : public MediatorBase {
 public:
  virtual BaseSongItemView& ItemView() = 0;

 protected:
  void OnRegister() override;
  virtual void PreViewAudio(int levelIndex);
  virtual void PauseAudio(int levelIndex);
  virtual void JumpToLevel();
  void LoadLevelImage();
  void PauseBaseSongUi(int level);

  Inject<IDataModel> dataModel;
  Inject<PreviewAudioSignal> previewAudio;
  Inject<PausePreviewAudioSignal> pausePreviewAudio;
  bool isPlayingMusic = false;
};

// A song that the player may pick for the beginner pack.
class BeginnerLevelItemView : public BaseSongItemView {
 public:
  Signal<> chooseCellSignal, disActiveCellSignal;

  void Init() override;
  void ReSetUi(bool isDeluxe);
  void SetIsChoose(bool isChoose, bool isDeluxe);

 private:
  void OnAwake() override {
    BaseSongItemView::OnAwake();
    BindChoice();
  }
  BINDER_INJECT void BindChoice();

  BIND_VIEW("NormalOutLine") Ref<Object> normalOutLine;
  BIND_VIEW("DeluxeOutLine") Ref<Object> deluxeOutLine;
  BIND_VIEW("NormalChooseOutLine") Ref<Object> normalChooseOutLine;
  BIND_VIEW("DeluxeChooseOutLine") Ref<Object> deluxeChooseOutLine;
  BIND_VIEW("BlackCover") Ref<Object> blackCover;
  BIND_VIEW("SongImg") Ref<Button> chooseCellBtn;
};

class BeginnerLevelItemMediator : public BaseSongItemMediator {
 public:
  BaseSongItemView& ItemView() override { return *view; }

 private:
  void OnRegister() override;
  void OpenChoose(bool deluxe);
  void CloseChoose();
  void ChooseCell();
  void SetLevelItemClose(int level);
  void DisActiveCell();
  std::vector<int>& chooseList() const;
  const BeginnerPackContent& Tier() const;
  void ShowSong();

  const Ref<BeginnerLevelItemView> view = object.Get<BeginnerLevelItemView>();
  Inject<IConfigModel> configModel;
  Inject<ILevelConfigModel> levelConfigModel;
  Inject<OpenBgnChooseSignal> openBgnChoose;
  Inject<CloseBgnChooseSignal> closeBgnChoose;
  Inject<SetLevelItemBlackSignal> setLevelItemBlack;
  bool preIsDeluxe = false, _isDeluxe = false;
  int _index = -1;
};

// A song of the notice board: a new one, one brought back, or one whose difficulty changed.
class NoticeLevelItemView : public BaseSongItemView {
 public:
  void Init() override;
  void SetDiffChange(int oldDiff) { _oldDiff = oldDiff; }

 private:
  void OnAwake() override {
    BaseSongItemView::OnAwake();
    BindDiff();
  }
  BINDER_INJECT void BindDiff();
  void SetOldDiffUi();

  BIND_VIEW("OldDiffText") Ref<Text> _oldDiffText;
  BIND_VIEW("RawImg") Ref<Object> _difRawImage;
  int _oldDiff = -1;
};

class NoticeLevelItemMediator : public BaseSongItemMediator {
 public:
  BaseSongItemView& ItemView() override { return *view; }

 private:
  void OnRegister() override;
  void JumpToLevel() override;

  const Ref<NoticeLevelItemView> view = object.Get<NoticeLevelItemView>();
  Inject<IConfigModel> configModel;
  Inject<ILevelConfigModel> levelConfigModel;
  Inject<NoticeCLoseSignal> noticeClose;
  Inject<SwitchToListPageSignal> switchToListPage;
};

// An item: cover, words and buttons. The beginner pack's has the frames of its choice, the notice board's the
// difficulty that was.
Node BeginnerLevelItemTemplate();
Node NoticeLevelItemTemplate();

}  // namespace marvolune
