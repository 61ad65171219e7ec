#pragma once

#include "catalogue/level_rows.h"
#include "kit/prelude.h"

namespace engine {
class RecyclingList;
}

namespace marvolune {

// A component on a cell of a song list, which the list hands a row each time it uses the cell for one. `list` is
// none for a cell placed by hand.
class ISongListCell {
 public:
  virtual void UpdateContent(const LevelRow& row, RecyclingList* list) = 0;

 protected:
  ~ISongListCell() = default;
};

}  // namespace marvolune
