#pragma once

#include "binder/runtime/binder.h"
#include "catalogue/records/music_style.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace marvolune {

class NoEnoughDiamondUI;
class SongBoxPopMediator;

// The detail of one box: every song it holds, those owned marked, and the way to draw one.
class SongBoxShowPanel : public Component {
 public:
  void Show(MusicStyle musicStyle);
  void Hide();
  bool Shown() const { return object.ActiveSelf(); }

  Ref<NoEnoughDiamondUI> p2;  // the popup's, handed over as it starts
  SongBoxPopMediator* mediator = nullptr;
  MusicStyle Style = MusicStyle::Null;

 private:
  BINDER_INJECT void OnAwake() override;
  void UpdateLevelItems();
  void OnBuyBtn();
  void OnAdBtn();

  BIND_VIEW("TopImg") Ref<Image> topImage;
  BIND_VIEW("ShowBorderImg") Ref<Image> borderImage;
  BIND_VIEW("ShowBuyBtn") Ref<Button> buyBtn;
  BIND_VIEW("ShowAdBtn") Ref<Button> adBtn;
  BIND_VIEW("ShowCloseBtn") Ref<Button> closeBtn;
  BIND_VIEW("ShowBuyBtnText") Ref<Text> buyBtnText;
  BIND_VIEW("ShowTitleText") Ref<Text> titleText;
  BIND_VIEW("Rows") Ref<Object> contentTF;
  BIND_VIEW("List") Ref<ScrollView> rowList;
  bool isInited = false;
};

// The detail's own canvas, so that it covers the boxes.
Node SongBoxShowPanelTemplate();

}  // namespace marvolune
