#pragma once

#include <span>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "kit/prelude.h"

namespace marvolune::Shuffle {

// Shuffles the elements where they are.
template <class T, size_t kSize>
std::span<T, kSize> ShuffleItem(std::span<T, kSize> items) {
  Engine::Get<Random>().Shuffle(items);
  return items;
}

// A shuffled copy of a vector or deque.
template <class List>
[[nodiscard]] List ShuffleItem(List items) {
  Engine::Get<Random>().Shuffle(items);
  return items;
}

}  // namespace marvolune::Shuffle
