#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "data/config/notice_config_model.h"
#include "data/config/prefabs_paths.h"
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
class NoticePageRow;
class IConfigModel;
class IDataModel;
class ILevelConfigModel;
class IRedeemModel;
class IUsrDataModel;
struct NoticeCLoseSignal;
struct UsrPopShow;

// The operator's notices for the menu page on show: a swipeable row of pages, each closed on its own.
// One page of the board, bound as it is made from its kind's template.
class NoticePageParts : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("TitleText") Ref<LocalizedText> title;
  BIND_VIEW("Loading") Ref<Object> loading;
  // The normal and the song pages scroll their entries; the image and the warning pages have no column.
  BIND_OPTIONAL_VIEW("AdapterContext") Ref<Object> viewport;
  BIND_OPTIONAL_VIEW("AdapterContext/Viewport/Content") Ref<Object> content;
  // Only the image page is its picture.
  BIND_OPTIONAL_VIEW("Content") Ref<Image> picture;
};

// The song page's sections, each filled with the songs that it names.
class NoticeSongSections : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("NewSong") Ref<Object> added;
  BIND_VIEW("ResumeSong") Ref<Object> resumed;
  BIND_VIEW("DiffChangeSong") Ref<Object> changed;
};

// A normal page's picture entry, made for the entry as the page is.
class NoticePictureEntry : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("Picture") Ref<Image> picture;
};

class NoticePopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::NoticePop;
  static constexpr float kDragThreshold = 4;  // pixels: a press that moved further is no tap

  struct Page {
    Ref<Object> object;
    Ref<LocalizedText> titleText;
    Ref<Image> contentImg;  // an image page's
    Ref<Object> loadingObj;
    Ref<Object> viewport, content;  // the scrolling column of a normal or a song page
    // The content child of each entry, by the entry's position; null for an entry that adds nothing.
    std::vector<Ref<Object>> entrySlots;
    std::vector<Ref<Image>> entryPictures;  // by the same position: the picture of an image entry
    std::shared_ptr<NoticeData> noticeData;
    bool loaded = false;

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
  const Page* CurrentPage() const;
  // Drags the row by so many canvas units, and lets go.
  void OnDragPage(float deltaX);
  void OnDragEnd();

  static bool isDraging;

 private:
  void BuildPage(const std::shared_ptr<NoticeData>& notice);
  void SetNormalPage(Page& page);
  void SwitchPageThing();
  void ToggleSet(bool on);
  void OnImageTap(const NoticeData& notice);
  void OnDrag(const PointerEvent& event);
  // The dots, the toggle and the button stand close under the page in the middle, whose height its content sets.
  void LateUpdate() override;
  Page* FindPage(int id);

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
  BIND_VIEW("CloseBtn/Text") Ref<LocalizedText> _closeLabel;
  BIND_VIEW("Controls") Ref<Object> _controls;

  Ref<NoticePageRow> _row;  // on PageParent
  std::vector<Page> _pageList;
  std::vector<Ref<Object>> _bulbList;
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
