#pragma once

#include "data/config/config_records.h"
#include "engine/core/ordered_map.h"
#include "engine/inject/inject.h"
#include "engine/locale/lang.h"
#include "menu/tabs/list_page.h"

namespace marvolune {

class IConfigModel;
class ILevelConfigModel;
class IUsrDataModel;

enum class NoticeType { normal, weekSong, image, warning };
enum class PopTimesType { intoPage, dayOnce, once };

// An announcement that pops up in the menu.
struct Notice {
  int id = 0;
  int index = 0;  // its place in the order; of two with one index the first holds
  NoticeType type{};
  bool visiable = false;
  ListPage showPage{};
  PopTimesType popTimesType{};
  RangeTime rangeTime;
  std::string titleTerm;
  std::string closeTerm;
  std::string coverImagePath;
  std::string jumpUrl;
  std::vector<std::string> contentList;  // terms, which contain "Text", and pictures, which contain "Image"
  std::string rewardCode;                // a redeem code that closing it pays
  FIELDS(id, index, type, visiable, showPage, popTimesType, rangeTime, titleTerm, closeTerm, coverImagePath, jumpUrl,
         contentList, rewardCode)
};

struct NoticeConfig {
  bool isCommon = false;
  std::vector<Notice> noticeList;
  FIELDS(isCommon, noticeList)
};

// A notice as the popup gets it: here `coverImagePath` is a whole address.
struct NoticeData : Notice {
  std::string loadPath;  // the address of the pictures' folder
};

class INoticeConfigModel {
 public:
  virtual ~INoticeConfigModel() = default;

  // Merges the game's own notices with the server's, and lists those that this player should see.
  virtual void Init(const std::string& common, const std::string& downloaded) = 0;
  virtual void RemoveNotice(int id) = 0;
  // Lists again those of all the notices that this player should see and that aren't listed yet.
  virtual void FilterNoticeList() = 0;
  // Whether a notice waits for this page of the menu.
  virtual bool CurPageHadPop(ListPage curPage) const = 0;

  // The notices that are withheld from speakers of a language.
  static std::vector<int> GetBlockNoticeId(Lang lang);

  std::vector<std::shared_ptr<NoticeData>> NoticeList;  // in the order of showing
  OrderedMap<int, std::shared_ptr<NoticeData>> NoticeDic;
  // Both documents' notices in the order of showing, one for each place in it, before any is kept from this player.
  std::vector<NoticeData> AllNoticeList;
};

class NoticeConfigModel : public INoticeConfigModel {
 public:
  void Init(const std::string& common, const std::string& downloaded) override;
  void RemoveNotice(int id) override;
  void FilterNoticeList() override;
  bool CurPageHadPop(ListPage curPage) const override;

 private:
  bool IsDue(const NoticeData& notice);
  bool HasSongNews() const;

  Inject<IConfigModel> configModel;
  Inject<ILevelConfigModel> catalogue;
  Inject<IUsrDataModel> usrDataModel;
};

}  // namespace marvolune
