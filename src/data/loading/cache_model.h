#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace marvolune {

// Holds the values that were used last, up to a fixed number.
template <class Key, class Value>
class CacheModel {
 public:
  using Entry = std::pair<Key, Value>;

  explicit CacheModel(int capacity) : _capacity(capacity) {
    if (capacity <= 0) throw std::out_of_range("capacity");
  }

  // Counts as a use, and as a hit when the key is held. Null if it isn't.
  const Value* Get(const Key& key) {
    ++_accessCount;
    const Value* value = Touch(key);
    if (value) ++_hitCount;
    return value;
  }

  // Gives back the entry that had to make room, if any. A key that is held keeps its value unless `replace` is set.
  std::optional<Entry> AddAndReturn(const Key& key, Value value, bool replace) {
    if (Value* held = Touch(key)) {
      if (replace) *held = std::move(value);
      return std::nullopt;
    }
    std::optional<Entry> evicted;
    if (IsFull()) {
      evicted = std::move(_entries.back());
      _entries.pop_back();
      _index.erase(evicted->first);
    }
    _index[key] = _entries.emplace(_entries.begin(), key, std::move(value));
    return evicted;
  }

  // Gives back all that it held.
  std::list<Entry> Clear() {
    _index.clear();
    return std::exchange(_entries, {});
  }

  bool Contains(const Key& key) const { return _index.contains(key); }
  int GetSize() const { return static_cast<int>(_entries.size()); }
  bool IsFull() const { return GetSize() >= _capacity; }
  // Of all the calls to `Get`, and of those that found their key; neither is reset by `Clear`.
  int64_t GetAccessCount() const { return _accessCount; }
  int64_t GetHitCount() const { return _hitCount; }

 private:
  Value* Touch(const Key& key) {
    const auto found = _index.find(key);
    if (found == _index.end()) return nullptr;
    _entries.splice(_entries.begin(), _entries, found->second);
    return &found->second->second;
  }

  int _capacity;
  int64_t _hitCount = 0;
  int64_t _accessCount = 0;
  std::list<Entry> _entries;  // the one used last comes first
  std::unordered_map<Key, typename std::list<Entry>::iterator> _index;
};

}  // namespace marvolune
