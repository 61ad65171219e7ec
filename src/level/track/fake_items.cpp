/*
 * Keeps the fakes that are showing, in the order they were added, and hides one when its end
 * marker comes or all at once for a new run. Hidden ones are forgotten, not destroyed.
 */
#include "level/track/fake_items.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace marvolune {
namespace {

// A fake's end marker names it by its volume, within this much.
constexpr float kFakeVolumeTolerance = 0.1f;

}  // namespace

void FakeItems::Add(int key, float volume, Ref<Object> item) { _items.push_back({key, volume, std::move(item)}); }

void FakeItems::DisableFakeObject(int key, float volume) {
  Log("Try Fake Object{0},{1}", key, volume);
  // A marker with key 1 and volume 2.05 matches a start of key 1 and volume 2, but not one of 2.2.
  const auto found = std::ranges::find_if(_items, [&](const Item& item) {
    return std::abs(volume - item.distance) < kFakeVolumeTolerance && item.index == key;
  });
  if (found != _items.end()) {
    if (found->object) found->object->SetActive(false);
    _items.erase(found);
    LogWarning("Delete Fake Object{0},{1}", key, volume);
  }
  Log("Try Disable Fake");
}

void FakeItems::DisableAll() {
  for (const Item& item : _items) {
    if (item.object) item.object->SetActive(false);
  }
  _items.clear();
}

}  // namespace marvolune
