#pragma once

#include <map>

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "catalogue/preview/song_preview.h"
#include "catalogue/records/music_style.h"
#include "data/config/prefabs_paths.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "popups/framework/pop_view.h"

namespace engine {
class Button;
class Image;
class LocalizedText;
class Text;
}  // namespace engine

namespace marvolune {

class IConfigModel;
class IDataModel;
class IUsrDataModel;
struct ChooseStyleCompleteSignal;

// A style's card, copied from the template's "Cell" for each style that the catalogue offers.
class RecommendStyleParts : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("PreViewAudio") Ref<Object> preview;
  BIND_VIEW("Loading") Ref<Object> loading;
  BIND_VIEW("OutLine") Ref<Image> outLine;
  BIND_VIEW("ChooseOutLine") Ref<Image> chooseOutLine;
  BIND_VIEW("Cover") Ref<Image> cover;
  BIND_VIEW("StyleText") Ref<LocalizedText> styleText;
  BIND_VIEW("Icon") Ref<Image> icon;
};

// The first question a new player is asked: which styles of music they like. The answer orders the catalogue and
// picks the first song they play.
class RecommendPopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::RecommendPop;

  // One style's card, copied from the template "Cell".
  class RecommendCell {
   public:
    RecommendCell(RecommendPopView& view, Object& cell, MusicStyle style);

    bool Choose() const { return _choose; }
    void SetChoose(bool choose);
    void SetCover(const SpritePtr& sprite);
    void SetPreViewActive(bool active);
    void SetLoadingActive(bool active);

   private:
    RecommendPopView& _view;
    RecommendStyleParts _parts;
    bool _choose = false;
    RoutineHandle _fade;
  };

  Signal<> confirmBtnSignal;
  Signal<MusicStyle, bool> pressStyleBtnSignal;

  BINDER_INJECT void Init() override;
  void StyleListInit(MusicStyle style);
  void SetRecommendChoose(MusicStyle style, bool choose);
  void SetCover(MusicStyle style, const SpritePtr& sprite);
  // Shows the mark on the cell of `style` alone; `Null` hides them all.
  void SetAllPreViewActive(MusicStyle style);
  void SetAllLoadingActive(MusicStyle style);
  void SetPreViewActive(MusicStyle style, bool active);
  void SetLoadingActive(MusicStyle style, bool active);
  void ActiveConfirmBtn(bool active);

  int CellCount() const { return static_cast<int>(_recommendDic.size()); }

 private:
  void OnConfirm();
  RecommendCell* CellOf(MusicStyle style);
  // Crosses the two frames of a cell over in five steps.
  static Routine OnChoose(Ref<Image> outLine, Ref<Image> chooseOutLine, bool choose);

  BIND_VIEW("StyleList") Ref<Object> _styleListTrans;
  BIND_VIEW("Cell") Ref<Object> _oriStyleCell;
  BIND_VIEW("ConfirmBtn") Ref<Button> _confirmBtn;
  BIND_VIEW("GrayImage") Ref<Object> grayImageObj;
  BIND_VIEW("ConfirmImage") Ref<Object> confirmImageObj;

  std::map<MusicStyle, std::unique_ptr<RecommendCell>> _recommendDic;
  bool _confirmActive = false;
};

class RecommendPopMediator : public Mediator<RecommendPopView> {
  void OnRegister() override;
  void OnRemove() override;

  void InitStyleList();
  void LoadCDSpriter(MusicStyle style, int level);
  void PressStyleBtn(MusicStyle style, bool choose);
  void PreviewAudio(MusicStyle style);
  void PausePreViewAudio(MusicStyle style);
  void ShowPreviewState(const PreviewCacheModel& state);
  void ConfirmSelect();

  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<ChooseStyleCompleteSignal> chooseStyleComplete;
  Inject<InjectPreviewStateSignal> injectPreviewState;

  // The chosen styles, in the order chosen.
  std::vector<MusicStyle> _chooseList;
  // Loads and plays one style's taste at a time; a load that fails shows the style as idle, and one that arrives
  // after its style was dropped or replaced doesn't play.
  SongPreview _preview{*this};
  MusicStyle _preViewStyle = MusicStyle::Null;
};

Node RecommendPopTemplate();

}  // namespace marvolune
