#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "binder/runtime/binder.h"
#include "data/config/notice_config_model.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "popups/framework/pop_view.h"

namespace engine {
class Image;
class LocalizedText;
class Toggle;
struct PointerEvent;
}  // namespace engine

namespace marvolune {

class IAssetLoader;
class IConfigModel;
class IDataModel;
class ILevelConfigModel;
class IRedeemModel;
class IUsrDataModel;
struct NoticeCLoseSignal;
struct UsrPopShow;

// The operator's notices for the menu page on show: a swipeable row of pages, each closed on its own.
class NoticePopView : public PopView {
 public:
  static constexpr const char* kPath = "Prefabs/pop/NoticePop";
  static constexpr float kPageDistance = 590;  // between the middles of neighbouring pages
  static constexpr float kPageMaxScale = 0.8f;
  static constexpr float kPageMinScale = 0.7f;
  static constexpr float kDragThreshold = 4;  // pixels: a press that moved further is no tap
  static constexpr float kSwitchFactor = 0.5f;

  // Where a page stands in a slot, and how large it is there.
  struct Rect {
    float posx = 0;
    float size = 0;
  };

  struct Page {
    Ref<Object> object;
    Ref<LocalizedText> titleText;
    Ref<Image> contentImg;
    Ref<Object> loadingObj;
    // The content child of each entry, by the entry's position; null for an entry that adds nothing.
    std::vector<Ref<Object>> entrySlots;
    std::shared_ptr<NoticeData> noticeData;
    int index = 0;  // the slot
    Vec3 oriSize{kPageMaxScale};
    bool loaded = false;

    void SetSize(float parentPos);
    void SetLoadComplete();
    void SetText();
  };

  Signal<int> closePageSignal, setNextPageSignal, initImagePageSignal, initSongPageSignal, initNormalPageSignal;
  Signal<int, bool> toggleSetSignal;
  Signal<> closeAllSignal;

  BINDER_INJECT void Init() override;
  void InitPage(const std::vector<std::shared_ptr<NoticeData>>& notices);
  void SetSongPage(int id, int newLevelCount, int resumeCount, int diffChangeCount);
  // The picture of an image page.
  void SetPageContent(int id, SpritePtr sprite);
  // The picture of a normal page's entry at `index`.
  void SetPageContent(int id, int index, SpritePtr sprite);
  void SetToggle(bool on);
  void CloseAll();
  void Close() override;

  int PageCount() const { return static_cast<int>(_pageList.size()); }
  const Page* CurrentPage() const { return _pageList.empty() ? nullptr : &_pageList[_curPageIndex]; }
  // Drags the row by so many canvas units, and lets go.
  void OnDragPage(float deltaX);
  void OnDragEnd();

  static bool isDraging;

 private:
  void BuildPage(const std::shared_ptr<NoticeData>& notice, int i);
  void SetNormalPage(Page& page);
  void SwitchPageThing();
  void RemovePage();
  void ReSetMaxMin();
  void ResizeAll();
  void ToggleSet(bool on);
  void OnImageTap(const NoticeData& notice);
  void OnDrag(const PointerEvent& event);
  Page* FindPage(int id);
  Routine AutoSize(float target);
  Routine RectMoveToTargetPos(Ref<Object> page, Rect target);

  BIND_VIEW("normalPageObj") Ref<Object> normalPageObj;
  BIND_VIEW("imagePageObj") Ref<Object> imagePageObj;
  BIND_VIEW("songPageOriObj") Ref<Object> songPageOriObj;
  BIND_VIEW("warningPageObj") Ref<Object> warningPageObj;
  BIND_VIEW("levelItemObj") Ref<Object> levelItemObj;
  BIND_VIEW("textObj") Ref<Object> textObj;
  BIND_VIEW("imageObj") Ref<Object> imageObj;
  BIND_VIEW("bulb") Ref<Object> bulb;
  BIND_VIEW("PageParent") Ref<Object> PageParent;
  BIND_VIEW("BulbParent") Ref<Object> BulbParent;
  BIND_VIEW("Toggle") Ref<engine::Toggle> _toggle;
  BIND_VIEW("CloseBtn") Ref<Object> CloseBtn;

  std::vector<Page> _pageList;
  std::vector<Ref<Object>> _bulbList;
  std::map<int, Rect> allRectDic;
  std::vector<float> settlePosList;
  float minX = 0, maxX = 0;
  int _curPageIndex = 0;
  bool _settling = false;
};

class NoticePopMediator : public Mediator<NoticePopView> {
  void OnRegister() override;
  void LoadNormalPage(int id);
  void LoadImagePage(int id);
  void InitSongPage(int id);
  void ClosePage(int id);
  void SetPage(int id);
  void ToggleSet(int id, bool notPop);
  void WeekSongClose();
  void SetPopShow(const NoticeData& notice);
  void PopReward(const NoticeData& notice);
  // Loads the picture of a folder in the player's language, or else in English.
  void LoadPicture(const std::string& folder, std::function<void(SpritePtr)> loaded);
  std::shared_ptr<NoticeData> Find(int id) const;

  Inject<INoticeConfigModel> noticeConfigModel;
  Inject<IRedeemModel> redeemModel;
  Inject<IAssetLoader> assetLoader;
  Inject<IDataModel> dataModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<ILevelConfigModel> levelConfigModel;
  Inject<IConfigModel> configModel;
  Inject<NoticeCLoseSignal> noticeClose;

  std::vector<std::shared_ptr<NoticeData>> _notices;
};

Node NoticePopTemplate();

}  // namespace marvolune
