#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "kit/prelude.h"

namespace engine {
class Object;
}

namespace marvolune {

// The fakes on show: each rides ahead of the runner until its end marker.
class FakeItems {
 public:
  void Add(int key, float volume, Ref<Object> item);
  // The first with this key whose volume is within 0.1.
  void DisableFakeObject(int key, float volume);
  void DisableAll();
  int Count() const { return static_cast<int>(_items.size()); }

 private:
  struct Item {
    int index;       // the lane key of its start
    float distance;  // the volume of its start
    Ref<Object> object;
  };
  std::vector<Item> _items;
};

}  // namespace marvolune
