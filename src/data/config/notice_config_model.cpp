/*
 * Merges two notice documents into one list sorted by `index`, then picks from it what this player
 * should see now. `Init` rebuilds everything; `FilterNoticeList` only adds, so it can run again
 * when the save, the language or the time has changed. The picked notices sit in a list and in a
 * map by `id` that share their objects, and both have to change together.
 */
#include "data/config/notice_config_model.h"

#include "app/clock/time_tool.h"
#include "app/state/level_config_model.h"
#include "data/config/config_model.h"
#include "data/config/content_paths.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"

namespace marvolune {
namespace {

// Matched against a notice's `id`, not its `index`.
constexpr int color_flag_notice_index = 330;

std::map<int, NoticeData> ByIndex(std::initializer_list<std::string_view> documents) {
  const std::string folder = ByteConfigPath::NoticeImageDir();
  std::map<int, NoticeData> notices;
  for (const std::string_view text : documents) {
    if (text.empty()) continue;
    for (Notice& notice : FromJson<NoticeConfig>(text).noticeList) {
      notice.coverImagePath = folder + "/" + notice.coverImagePath;
      // The map sorts by `index`, and `emplace` keeps an existing entry: if both documents have
      // index 3, the one from the earlier document, `common` in `Init`, stays.
      notices.emplace(notice.index, NoticeData{notice, folder});
    }
  }
  return notices;
}

}  // namespace

std::vector<int> INoticeConfigModel::GetBlockNoticeId(Lang lang) {
  using enum Lang;
  const bool blocks = lang == Indonesian || lang == Russian || lang == Turkish || lang == Arabic || lang == Malay;
  return blocks ? std::vector{color_flag_notice_index} : std::vector<int>{};
}

void NoticeConfigModel::Init(const std::string& common, const std::string& downloaded) {
  NoticeList.clear();
  NoticeDic.clear();
  AllNoticeList.clear();
  for (auto& [index, notice] : ByIndex({common, downloaded})) AllNoticeList.push_back(std::move(notice));
  FilterNoticeList();
}

void NoticeConfigModel::FilterNoticeList() {
  for (const NoticeData& notice : AllNoticeList) {
    if (!IsDue(notice)) continue;
    // On a repeated call the notices that were listed before and are still due end up here, and
    // keep their object.
    if (NoticeDic.contains(notice.id)) {
      LogError("qwv  NoticeDic ");
      continue;
    }
    const auto listed = std::make_shared<NoticeData>(notice);
    NoticeDic.Add(notice.id, listed);
    NoticeList.push_back(listed);
  }
}

// Also gives the notice its entry in the save.
bool NoticeConfigModel::IsDue(const NoticeData& notice) {
  const std::vector<int> blocked = GetBlockNoticeId(usrDataModel->SetLang());
  if (std::find(blocked.begin(), blocked.end(), notice.id) != blocked.end()) return false;

  // The entry must exist before `at` reads it. Blocked notices have returned by now and get none;
  // hidden ones and those outside their time still do.
  usrDataModel->NoticePopDic.Add(notice.id, {.id = notice.id, .type = static_cast<int>(notice.popTimesType)});
  if (usrDataModel->NoticePopDic.at(notice.id).notPop) return false;
  if (notice.type == NoticeType::weekSong && !HasSongNews()) return false;
  if (!notice.visiable) {
    Log("qwv noticeData.visiable false {} {}", notice.id, notice.coverImagePath);
    return false;
  }
  if (!TimeTool::IsInTime(notice.rangeTime)) {
    Log("qwv no InTime ");
    return false;
  }
  return true;
}

bool NoticeConfigModel::HasSongNews() const {
  return !catalogue->NewLevelList.empty() || !configModel->ResumeSongList.empty() ||
         !configModel->DiffChangeSongList.empty();
}

void NoticeConfigModel::RemoveNotice(int id) {
  // Whoever still holds the shared pointer keeps the notice alive after this.
  std::erase_if(NoticeList, [&](const auto& notice) { return notice->id == id; });
  NoticeDic.erase(id);
}

bool NoticeConfigModel::CurPageHadPop(ListPage curPage) const {
  return std::any_of(NoticeList.begin(), NoticeList.end(),
                     [&](const auto& notice) { return notice->showPage == curPage; });
}

}  // namespace marvolune
