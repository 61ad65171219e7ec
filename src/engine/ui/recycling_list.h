#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace engine {

class RecyclingList;

// What a list shows.
class IListSource {
 public:
  virtual int CellCount() = 0;
  // Along the list. Asked of every row at each reload, so it has to be cheap.
  virtual float CellSize(int index) = 0;
  // Takes one cell with `list.TakeCell` and fills it for the row.
  virtual void FillCell(RecyclingList& list, int index) = 0;

 protected:
  ~IListSource() = default;
};

// A component on a cell's top object that `RefreshCells` should reach.
class IListCell {
 public:
  virtual void RefreshCellView() = 0;

 protected:
  ~IListCell() = default;
};

// A scroll view in which only the rows in view have cells; one that leaves is deactivated and used for another row.
// It sizes and places its content and its cells, which fill it across. A frame's cost doesn't depend on the row count.
class RecyclingList : public ScrollView {
 public:
  // Both count from the next reload.
  Insets padding;
  float spacing = 0;

  // The list shows nothing more once the source has gone.
  template <class Source>
  void SetSource(Source& source) {
    _source = {&source, source.GetLife()};
    Reload();
  }
  // As `SetSource`, with the list standing where `JumpTo(index, alignment)` puts it: only the rows in view there are
  // filled, and not first those at its start.
  template <class Source>
  void SetSourceAt(Source& source, int index, float alignment) {
    _source = {&source, source.GetLife()};
    if (_filling >= 0) return Reload();
    ReloadAt(index, alignment);
  }
  // Asks the source for everything again. It keeps the normalised position, and any drag or throw goes on.
  void Reload();
  void RefreshCells();

  // For `FillCell`: an active cell of the template at this path, already in its place.
  Object& TakeCell(std::string_view templatePath);
  template <class T>
  T& TakeCell(std::string_view templatePath) {
    return *TakeCell(templatePath).Get<T>();
  }

  int Count() const { return static_cast<int>(_rows.size()); }
  // None unless the row is in view.
  Ref<Object> CellAt(int index) const;

  // `alignment` 0 puts the row at the start of the viewport (inside the padding), 0.5 in its middle, 1 at its end.
  void JumpTo(int index, float alignment = 0, float seconds = 0, Ease ease = Ease::OutCubic, Action done = {});

  void CopyFrom(const RecyclingList& source, const CopyMap& copies);

 private:
  struct Row {
    float start, end;
  };
  struct Cell {
    Ref<Object> object;
    int kind = 0;
  };
  struct Kind {
    std::string templatePath;
    std::vector<Ref<Object>> spare;
  };

  void OnViewChanged() override;
  void ReloadAt(int index, float alignment);
  float PositionOf(int index, float alignment) const;
  void MeasureRows();
  void ShowRows(int first, int end);
  Cell Fill(int index);
  void Release(const Cell& cell, bool deactivate);
  void Place(RectTransform& rect, int index) const;
  float PaddingBefore() const { return axis == kVertical ? padding.top : padding.left; }
  float PaddingAfter() const { return axis == kVertical ? padding.bottom : padding.right; }

  Ref<IListSource> _source;
  std::vector<Row> _rows;
  std::vector<Kind> _kinds;
  // The cells of the rows from `_firstShown` on.
  std::deque<Cell> _shown;
  int _firstShown = 0;
  // While the source is at work: its row, and the cell that it took.
  int _filling = -1;
  Cell _taken;
  bool _reloadAsked = false;
};

}  // namespace engine
