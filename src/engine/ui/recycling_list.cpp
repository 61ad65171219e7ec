/*
 * Shows a long list with cells for just the rows in view. A reload measures the rows into `_rows`
 * and moves the view; `OnViewChanged` then searches those rows for the ones in sight, and
 * `ShowRows` releases and fills cells until `_shown` matches them. A released cell waits in the
 * `spare` of its kind until `TakeCell` hands it out again. While the source fills a row,
 * `_filling` holds its index, which puts off reloads and ignores view changes.
 */
#include "engine/ui/recycling_list.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/resources.h"

namespace engine {

void RecyclingList::Reload() {
  // Asked for by a cell that is being filled, it has to wait for that to end.
  _reloadAsked = _filling >= 0;
  if (_reloadAsked) return;

  // Read before the rows are measured anew, as the range may change. `stretch` is the part of the
  // position that the fraction doesn't account for; it is added back to the new position.
  const float fraction = NormalizedPosition(), stretch = IsScrolling() ? Position() - fraction * Range() : 0;
  // Last first, and still active: a row then gets the very cell that it had, and a press on it lasts.
  for (; !_shown.empty(); _shown.pop_back()) Release(_shown.back(), false);
  MeasureRows();
  MoveTo(fraction * Range() + stretch);
  // Cells that are still spare here were released active and not taken again, so they have to be
  // hidden now.
  for (const Kind& kind : _kinds) {
    for (const Ref<Object>& cell : kind.spare) {
      if (cell) cell->SetActive(false);
    }
  }
}

void RecyclingList::ReloadAt(int index, float alignment) {
  // This also serves a reload that was asked for earlier; left set, the flag would make the next
  // `OnViewChanged` reload once more.
  _reloadAsked = false;
  for (; !_shown.empty(); _shown.pop_back()) Release(_shown.back(), false);
  MeasureRows();
  SetPosition(PositionOf(index, alignment));
  for (const Kind& kind : _kinds) {
    for (const Ref<Object>& cell : kind.spare) {
      if (cell) cell->SetActive(false);
    }
  }
}

float RecyclingList::PositionOf(int index, float alignment) const {
  if (_rows.empty()) return 0;
  const Row row = _rows[std::clamp(index, 0, Count() - 1)];
  // For a row from 400 to 500 in a view of 300 without padding, alignment 0 gives 400, 0.5 gives
  // 300 and 1 gives 200.
  return Mix(row.start - PaddingBefore(), row.end + PaddingAfter() - ViewSize(), alignment);
}

void RecyclingList::MeasureRows() {
  _rows.clear();
  float start = PaddingBefore();
  for (int index = 0, count = _source ? _source->CellCount() : 0; index < count; ++index) {
    // A negative size counts as 0, so no row ends before it starts. With padding 10, spacing 5 and
    // sizes 100 and 50, the rows run from 10 to 110 and from 115 to 165.
    _rows.push_back({start, start + std::max(_source->CellSize(index), 0.0f)});
    start = _rows.back().end + spacing;
  }
  // Taken from the last row's end, since `start` already includes a gap that no row follows.
  const float length = (_rows.empty() ? start : _rows.back().end) + PaddingAfter();
  content->SetAnchors(axis == kVertical ? anchor::kTopLeft : anchor::kBottomLeft,
                      axis == kVertical ? anchor::kTopRight : anchor::kTopLeft);
  content->SetPivot(anchor::kTopLeft);
  content->SetSizeDelta(axis == kVertical ? Vec2(0, length) : Vec2(length, 0));
}

void RecyclingList::RefreshCells() {
  for (int index = _firstShown; index < _firstShown + std::ssize(_shown); ++index) {
    const Ref<Object> cell = CellAt(index);
    if (const Ref<IListCell> view = cell ? cell->Get<IListCell>() : nullptr) view->RefreshCellView();
  }
}

Object& RecyclingList::TakeCell(std::string_view templatePath) {
  // A second cell would replace the first in `_taken`, and the first would then belong to no row.
  if (_filling < 0 || _taken.object) throw std::logic_error("TakeCell is for FillCell to call, once");
  auto kind = std::ranges::find(_kinds, templatePath, &Kind::templatePath);
  // Added at the end, because cells remember their kind by its index.
  if (kind == _kinds.end()) kind = _kinds.insert(kind, {std::string(templatePath), {}});

  _taken.kind = static_cast<int>(kind - _kinds.begin());
  // Drops entries whose cell is gone until it finds a live one, which leaves the spares as well.
  for (; !_taken.object && !kind->spare.empty(); kind->spare.pop_back()) _taken.object = kind->spare.back();
  if (!_taken.object) _taken.object = Resources::Instantiate(templatePath, content->object);
  Place(_taken.object->Rectangle(), _filling);
  _taken.object->SetActive(true);
  return *_taken.object;
}

Ref<Object> RecyclingList::CellAt(int index) const {
  const int slot = index - _firstShown;
  return slot >= 0 && slot < std::ssize(_shown) ? _shown[slot].object : nullptr;
}

void RecyclingList::JumpTo(int index, float alignment, float seconds, Ease ease, Action done) {
  ScrollTo(PositionOf(index, alignment), seconds, ease, std::move(done));
}

void RecyclingList::CopyFrom(const RecyclingList& source, const CopyMap& copies) {
  ScrollView::CopyFrom(source, copies);
  padding = source.padding;
  spacing = source.spacing;
  // The cells that were copied along with the list become its spare ones.
  _kinds = source._kinds;
  // These are still the source's cells; they join the spares so that the loop below swaps them for
  // their copies too.
  for (const Cell& cell : source._shown) Release(cell, false);
  for (Kind& kind : _kinds) {
    for (Ref<Object>& cell : kind.spare) {
      cell = copies(cell);
      if (cell) cell->SetActive(false);
    }
  }
}

void RecyclingList::OnViewChanged() {
  // Filling a cell may change the view, and `ShowRows` must not start again while it is halfway
  // through `_shown`.
  if (_filling >= 0) return;
  if (_reloadAsked) return Reload();
  const float from = Position(), to = from + ViewSize();
  // In a view from 100 to 300 over rows of 100 without gaps, row 0 ends at the edge and row 3
  // starts at it, so rows 1 and 2 are shown.
  const auto first = std::ranges::partition_point(_rows, [&](const Row& row) { return row.end <= from; });
  const auto end = std::partition_point(first, _rows.end(), [&](const Row& row) { return row.start < to; });
  ShowRows(static_cast<int>(first - _rows.begin()), static_cast<int>(end - _rows.begin()));
}

void RecyclingList::ShowRows(int first, int end) {
  auto shownEnd = [this] { return _firstShown + static_cast<int>(_shown.size()); };
  // Rows that left are released before new ones are filled, so that their cells can be used again
  // in the same pass.
  for (; !_shown.empty() && _firstShown < first; _shown.pop_front(), ++_firstShown) Release(_shown.front(), true);
  for (; !_shown.empty() && shownEnd() > end; _shown.pop_back()) Release(_shown.back(), true);
  // After a jump past all the shown rows nothing is left to extend, so the run starts afresh at
  // `first`.
  if (_shown.empty()) _firstShown = first;
  for (; _firstShown > first; --_firstShown) _shown.push_front(Fill(_firstShown - 1));
  while (shownEnd() < end) _shown.push_back(Fill(shownEnd()));

  // In row order, so that overlapping glows don't depend on which cell came from where.
  int place = 0;
  for (const Cell& cell : _shown) {
    if (cell.object) cell.object->SetSiblingIndex(place++);
  }
}

RecyclingList::Cell RecyclingList::Fill(int index) {
  _filling = index;
  // The source's rows may have shrunk since the last reload.
  if (_source && index < _source->CellCount()) Contain([&] { _source->FillCell(*this, index); });
  _filling = -1;
  // Without a cell taken this is an empty entry. It still goes into `_shown`, so that slots keep
  // matching rows.
  return std::exchange(_taken, {});
}

void RecyclingList::Release(const Cell& cell, bool deactivate) {
  if (!cell.object) return;
  _kinds[cell.kind].spare.push_back(cell.object);
  if (deactivate) cell.object->SetActive(false);
}

void RecyclingList::Place(RectTransform& rect, int index) const {
  const auto [start, end] = _rows[index];
  if (axis == kVertical) {
    rect.SetAnchors(anchor::kTopLeft, anchor::kTopRight);
    // Heights count upwards from the content's top, hence the minus signs: a row from 10 to 110
    // has its lower edge at -110 and its upper at -10.
    rect.SetOffsets({padding.left, -end}, {-padding.right, -start});
  } else {
    rect.SetAnchors(anchor::kBottomLeft, anchor::kTopLeft);
    rect.SetOffsets({start, padding.bottom}, {end, -padding.top});
  }
}

}  // namespace engine
