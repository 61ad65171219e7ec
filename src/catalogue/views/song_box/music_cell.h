#pragma once

#include <map>
#include <vector>

#include "binder/runtime/binder.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace marvolune {

struct Level;

// A song of the song box: a disc with its cover, and in a box's list its title, artist and a taste of it. At most one
// cell plays at a time.
class MusicCell : public Component {
 public:
  // Level 0 hides the cell.
  void Init(int level, bool isPlayAble, bool isShowText, bool isLocalThumb);
  void Play();
  void Pause();
  virtual void SetState(bool enable) { isEnable = enable; }

  // Pauses the cell that plays, if one does.
  static void CheckPause();
  // The cover from the unpacked thumbnails, kept for all cells; null if there is none.
  static SpritePtr GetLevelSpriteLocal(int level);
  static void ClearRuntimeThumbDic();
  static Ref<MusicCell> OnPlayCell;

  int level = 0;
  bool isEnable = true, isPlayAble = false, isPlaying = false, isLocalThumb = true, isShowText = false;

 protected:
  void OnAwake() override { BindParts(); }
  // A cell may be filled before it wakes, under a hidden parent.
  BINDER_INJECT void BindParts();

 private:
  void LoadLevelImage();
  void SetImage(const std::shared_ptr<Sprite>& sprite, int shownLevel);
  void SetShowText(bool show);
  void CheckOnPlayUI();
  void MoveName(bool move);

  BIND_VIEW("SongImg") Ref<Image> songImage;
  // The disc alone (MusicDiscTemplate) has none of the row's buttons and words.
  BIND_OPTIONAL_VIEW("PlayBtn") Ref<Button> playerBtn;
  BIND_OPTIONAL_VIEW("PauseBtn") Ref<Button> pauseBtn;
  BIND_OPTIONAL_VIEW("SongNameText") Ref<Text> SongNameText;
  BIND_OPTIONAL_VIEW("SingerText") Ref<Text> SingerText;
  BIND_OPTIONAL_VIEW("Words") Ref<Object> words;
  // Clips the title, which scrolls while its song plays when it is too long for its row.
  BIND_OPTIONAL_VIEW("NameMask") Ref<Object> nameMask;
  bool isInited = false;

  static std::map<int, SpritePtr> thumbDic;
};

// A row of a box's list, which also tells whether the player has the song yet.
class MusicCell_SongBox : public MusicCell {
 public:
  void SetState(bool enable) override;

 private:
  BINDER_INJECT void OnAwake() override;

  BIND_VIEWS("NewMark") std::vector<Ref<Object>> ActiveObjs;
  BIND_VIEWS("OwnedMark") std::vector<Ref<Object>> DisActiveObjs;
};

// The cells among the children of `content`, in order; none if it is missing.
std::vector<Ref<MusicCell>> ChildCells(const Ref<Object>& content);

// A disc alone, of `side` units.
Node MusicDiscTemplate(float side);
// A row of a box's list, this high.
inline constexpr float kMusicRowHeight = 96;
Node MusicRowTemplate();

}  // namespace marvolune
