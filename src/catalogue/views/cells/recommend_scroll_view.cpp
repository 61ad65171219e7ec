/*
 * Supplies the rows, heights and filled cells of the suggestion list, which asks for them through
 * the source set in Start.
 */
#include "catalogue/views/cells/recommend_scroll_view.h"

#include "catalogue/song_cell.h"
#include "catalogue/views/cells/base_level_view.h"
#include "data/config/prefabs_paths.h"
#include "data/save/usr_data_model.h"
#include "engine/inject/inject.h"

namespace marvolune {

void RecommendScrollView::Start() {
  _list = object.Get<RecyclingList>();
  if (_list) _list->SetSource(*this);
}

void RecommendScrollView::UpdateData(LevelRows rows) {
  items = std::move(rows);
  // Before Start there is no list yet, so the rows are only kept in items.
  if (!_list) return;
  _list->SetNormalizedPosition(0);
  _list->Reload();
}

void RecommendScrollView::RefreshCells() {
  if (_list) _list->RefreshCells();
}

float RecommendScrollView::CellSize(int index) {
  const LevelRow& row = items[index];
  // Content is tested first because a row may carry no song; such a row gets the ordinary height.
  const bool lastPlayed = row->Content && row->Content->level == Inject<IUsrDataModel>()->LastPlayLevel;
  return lastPlayed ? kLastPlayedHeight : kCellHeight;
}

void RecommendScrollView::FillCell(RecyclingList& list, int index) {
  list.TakeCell<BaseLevelView>(PrefabsPaths::LevelItemImgForRecommend).UpdateContent(items[index], &list);
}

}  // namespace marvolune
