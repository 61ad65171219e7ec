#pragma once

#include "catalogue/records/level_rows.h"
#include "catalogue/views/cells/song_cell_template.h"
#include "engine/scene/component.h"
#include "engine/ui/recycling_list.h"
#include "kit/prelude.h"

namespace marvolune {

// The few songs suggested under the last played song, in a small list of their own inside its cell.
class RecommendScrollView : public Component, public IListSource {
 public:
  static constexpr float kLastPlayedHeight = 340, kCellHeight = kSuggestionCellHeight;

  // Back to the start.
  void UpdateData(LevelRows rows);
  // Redraws the cells in view.
  void RefreshCells();

  int CellCount() override { return static_cast<int>(items.size()); }
  float CellSize(int index) override;
  void FillCell(RecyclingList& list, int index) override;

  LevelRows items;

 private:
  void Start() override;

  Ref<RecyclingList> _list;
};

}  // namespace marvolune
