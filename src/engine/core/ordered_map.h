/*
 * Keeps the entries in a list, which gives the order, and a sorted index from each key to its list
 * position. Adding and erasing must touch both. List iterators survive changes to other entries,
 * which keeps the index valid.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <map>
#include <utility>

namespace engine {

// A map that is walked in the order of insertion. A reference to a value holds until its entry is erased.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<const Key, Value>;

  OrderedMap() = default;
  // Of entries with the same key, the first wins.
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) Add(key, value);
  }
  // Built anew, since copied iterators would still point into the other map's list.
  OrderedMap(const OrderedMap& other) {
    for (const auto& [key, value] : other) Add(key, value);
  }
  // Moving a list keeps iterators to its elements valid, so the index can move along with it.
  OrderedMap(OrderedMap&&) = default;
  OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
  OrderedMap& operator=(OrderedMap&&) = default;

  // Null when the key is absent.
  Value* Find(const Key& key) {
    auto found = _index.find(key);
    return found == _index.end() ? nullptr : &found->second->second;
  }
  // The cast only shares the search, which changes nothing.
  const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
  Value Get(const Key& key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }
  // Leaves a present entry alone, and then answers false.
  bool Add(const Key& key, Value value) {
    // Checked first, or a duplicate would enter the list without an index entry.
    if (contains(key)) return false;
    _index.emplace(key, _entries.emplace(_entries.end(), key, std::move(value)));
    return true;
  }

  Value& operator[](const Key& key) {
    if (Value* value = Find(key)) return *value;
    Add(key, Value{});
    // `Add` appends, so the new entry is the last.
    return _entries.back().second;
  }
  // Throws `std::out_of_range` for an absent key.
  Value& at(const Key& key) { return _index.at(key)->second; }
  const Value& at(const Key& key) const { return _index.at(key)->second; }
  bool contains(const Key& key) const { return _index.contains(key); }
  bool erase(const Key& key) {
    auto found = _index.find(key);
    if (found == _index.end()) return false;
    // The position comes from the index entry, so that entry must go second.
    _entries.erase(found->second);
    _index.erase(found);
    return true;
  }
  void clear() {
    _index.clear();
    _entries.clear();
  }

  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  std::list<value_type> _entries;
  std::map<Key, typename std::list<value_type>::iterator> _index;
};

}  // namespace engine
