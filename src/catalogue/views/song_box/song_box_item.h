#pragma once

#include <vector>

#include "binder/runtime/binder.h"
#include "catalogue/records/music_style.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"
#include "store/store_model.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace marvolune {

class SongBoxPopMediator;

// One box on the overview: its style's banner, a few of its songs and its price.
class SongBoxItem : public Component {
 public:
  static constexpr int maxImgCount = 3;
  static constexpr float kDiscSide = 96;

  void Init(MusicStyle boxStyle, SongBoxPopMediator& mediator);
  int Price() const { return styleData ? styleData->price : 0; }
  MusicStyle style = MusicStyle::Null;

 private:
  BINDER_INJECT void OnAwake() override;
  void UpdateLevelItems();
  void UpdateStyleUI();

  BIND_VIEW("BoxImg") Ref<Image> boxImage;
  BIND_VIEW("BorderImg") Ref<Image> borderImage;
  BIND_VIEW("NoSongMask") Ref<Object> noSongMask;
  BIND_VIEW("BuyBtnText") Ref<Text> BuyBtnText;
  BIND_VIEW("BuyBtn") Ref<Button> buyBtn;
  BIND_VIEW("ShowBtn") Ref<Button> showBtn2;
  BIND_VIEW("BoxTitleText") Ref<Text> BoxTitleText;
  BIND_VIEW("Discs") Ref<Object> contentTF;

  const SongBoxStyleData* styleData = nullptr;
  std::vector<LevelState> levelStateList;
  SongBoxPopMediator* _mediator = nullptr;
  bool isInited = false;
};

// A box's card: banner, title, a few discs and the price; a mask once the player has all its songs.
Node SongBoxItemTemplate();

}  // namespace marvolune
