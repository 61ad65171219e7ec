#pragma once

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "catalogue/records/level_rows.h"
#include "data/config/prefabs_paths.h"
#include "engine/scene/node.h"
#include "popups/framework/pop_view.h"

namespace engine {
class Button;
class LayoutGroup;
class Text;
}  // namespace engine

namespace marvolune {

class IConfigModel;
class ILevelFtrModel;
class IUsrDataModel;
class LevelDynamicView;
struct DismissDailySongsPopSignal;

// A song's cell of the day, made for each song as the songs are drawn.
class DailySongCell : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("Tags") Ref<Object> tags;
  BIND_VIEW("LevelItemImg") Ref<LevelDynamicView> view;
};

// Today's five songs, as full song cells, and a limited number of redraws: the first of the day free, then by ad.
class DailySongsPopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::DailySongsPop;
  // The share of a song list's width that a cell takes here.
  static constexpr float kCellScale = 0.835f;

  Signal<> refreshSignal;

  BINDER_INJECT void Init() override;
  void Close() override;
  void UpdateSongData(const LevelRows& levelModels, const char* levelItemImgPath);
  void UpdateLeftRefreshCount(int left, int total);

 private:
  ON_CLICK("RefreshBtn") void OnRefresh() { refreshSignal.Dispatch(); }
  ON_CLICK("TipsBtn") void ActiveTips();
  ON_CLICK("CloseBtn") void OnClose() { Close(); }
  void HideTips();

  BIND_VIEW("RefreshBtn") Ref<Button> _refreshBtn;
  BIND_VIEW("LeftRefreshCountText") Ref<Text> _dailyRefreshCountText;
  BIND_VIEW("FreeRefreshImg") Ref<Object> _freeFlagObj;
  BIND_VIEW("AdRefreshImg") Ref<Object> _adFlagObj;
  BIND_VIEW("TipsImg") Ref<Object> _tipsImgObj;
  BIND_VIEW("Content") Ref<Object> _scrollContentRect;
  BIND_VIEW("ScrollView/Content") Ref<LayoutGroup> _songColumn;
};

class DailySongsMediator : public Mediator<DailySongsPopView> {
  void OnRegister() override;
  void Refresh();
  void DoFreshDailySongs();
  void UpdateRefreshCountUi();

  Inject<IConfigModel> configModel;
  Inject<ILevelFtrModel> levelFtrModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<DismissDailySongsPopSignal> dismissDailySongsPop;
};

Node DailySongsPopTemplate();

}  // namespace marvolune
