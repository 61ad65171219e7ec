#pragma once

#include <utility>

#include "engine/core/owner.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
}

namespace binder {

// The parts of one object that is made at run time (a row of a list, a cell cloned from the first, a panel made
// once the season is known), or of one panel of a larger screen. A class names the parts with BIND_VIEW and friends
// and marks its own `BindParts()` with BINDER_INJECT; the search goes below `object`, and a miss is reported as a
// view's is.
//
//   StorePackCell cell;
//   cell.BindTo(StoreGridCellTemplate(kind).Instantiate(grid));
//
// A field that was bound once is kept, so an instance serves one object: make another for the next.
class ObjectParts : public engine::Owner {
 public:
  ObjectParts() = default;
  // Parts that end with `parent`, as its collaborator: a panel of a screen.
  explicit ObjectParts(engine::Owner& parent) : Owner(parent) {}

  // Binds the fields, lists and hooks below `object`. Each class marks its own with BINDER_INJECT.
  virtual void BindParts() = 0;
  // Takes the object, then binds below it.
  void BindTo(engine::Ref<engine::Object> root) {
    object = std::move(root);
    BindParts();
  }

  engine::Ref<engine::Object> object;  // what the parts are found below
};

}  // namespace binder
