/*
 * A tracked object and its refs share one cell, which destruction marks dead and the last holder
 * deletes.
 */
#include "engine/core/ref.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

void Life::Free() { delete _cell; }

Tracked::Tracked() { _life._cell = new Life::Cell; }

Tracked::~Tracked() { Tracked::Expire(); }

void Tracked::Expire() { _life._cell->alive = false; }

void ThrowEmptyRef(std::string_view type) { throw std::logic_error(fmt::format("Empty Ref<{}> was used", type)); }

}  // namespace engine
