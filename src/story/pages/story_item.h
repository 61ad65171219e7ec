#pragma once

#include <memory>
#include <string>
#include <vector>

#include "binder/runtime/binder.h"
#include "engine/inject/view.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace marvolune {

class IDataModel;
class ILevelConfigModel;
class IStoryModel;
class IUsrDataModel;
struct Level;
struct LoadSceneSignal;
struct MenuLoadSceneSignal;
struct PausePreviewAudioSignal;
struct PreviewAudioSignal;
struct RefreshStorySignal;
struct StopLoadThumbSignal;
struct StoryData;
struct SyncUsrDataSignal;

// The number of stars a song shows.
inline constexpr int kStoryItemStars = 5;

// One chapter on the story page: its key and lock, its song with cover, difficulty, edition and stars, a preview
// of the song, and the way into the chapter.
class StoryItemView : public View {
 public:
  Signal<int> previewAudioSignal, pauseAudioSignal;
  Signal<> startStorySceneSignal;

  BINDER_INJECT void Init();
  void SetNormalUi(bool unLock, const std::string& chapter, bool addlistener);
  void SetItemWithOutImg(const Level& level, bool isNew, bool addlistener);
  void SetItemWithImg(std::shared_ptr<Sprite> sprite);
  void ShowUnknownSong(bool unknown);
  // Only activates: a star once lit stays lit.
  void SetStepArea(int progress, bool fullCombo);
  void PreViewClick();
  void PauseClick();
  void CheckCurTextToMove();

 private:
  ON_CLICK("PlayBtn") void OnPlay();
  ON_CLICK("PreViewAudioBtn") void OnPreview();
  ON_CLICK("PauseAudioBtn") void OnPause();
  BIND_VIEW("NameMask") Ref<Object> _nameMask;
  BIND_VIEW("NameText") Ref<Text> _nameText;
  BIND_VIEW("SingerText") Ref<Text> _singerText;
  BIND_VIEW("ChapterText") Ref<Text> _chapterText;
  BIND_VIEW("DiffText") Ref<Text> _diffText;
  BIND_VIEW("VerText") Ref<Text> _verText;
  BIND_VIEW("VerBg") Ref<Object> _verBg;
  BIND_VIEW("SongImg") Ref<Image> _songImg;
  BIND_VIEW("UnknownSong") Ref<Object> _unknownSong;
  BIND_VIEW("PreViewAudioBtn") Ref<Object> _previewBtn;
  BIND_VIEW("PauseAudioBtn") Ref<Object> _pauseBtn;
  BIND_VIEW("PlayBtn") Ref<Object> _playBtn;
  BIND_VIEW("LockImg") Ref<Object> _lockImg;
  BIND_VIEW("NewImg") Ref<Object> _newImg;
  BIND_VIEW("LevelStepArea") Ref<Object> _levelStepArea;
  BIND_VIEW("FullComboBorderObj") Ref<Object> _fullComboBorder;
  // A star of each kind in each of the five places: unearned, earned, and earned with a full combo.
  BIND_VIEWS("Gray0", "Gray1", "Gray2", "Gray3", "Gray4") std::vector<Ref<Object>> _grayStars;
  BIND_VIEWS("Light0", "Light1", "Light2", "Light3", "Light4") std::vector<Ref<Object>> _lightStars;
  BIND_VIEWS("Combo0", "Combo1", "Combo2", "Combo3", "Combo4") std::vector<Ref<Object>> _comboStars;
  int _level = -1;
  bool _playHooked = false, _previewHooked = false;
};

class StoryItemMediator : public Mediator<StoryItemView> {
  void OnRegister() override;
  void SetStorySaveData(bool addlistener);
  void StartStoryScene();
  void RefreshStoryUi(const std::string& chaption);

  Inject<PreviewAudioSignal> previewAudio;
  Inject<PausePreviewAudioSignal> pausePreviewAudio;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<MenuLoadSceneSignal> menuLoadScene;
  Inject<LoadSceneSignal> loadScene;
  Inject<IStoryModel> storyModel;
  Inject<IDataModel> dataModel;
  Inject<ILevelConfigModel> levelConfigModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<RefreshStorySignal> refreshStory;
  Inject<StopLoadThumbSignal> stopLoadThumb;
  std::shared_ptr<StoryData> _storyData;
};

Node StoryItemTemplate();

}  // namespace marvolune
