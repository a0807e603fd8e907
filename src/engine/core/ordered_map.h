/*
 * Keeps each entry in a heap block of its own, listed by slot, beside a hash index from key to
 * slot number. A lookup goes through the index; a walk goes through the slots in order and skips
 * the empty ones. Removing empties a slot and notes its number as a gap, which later insertions
 * fill before the list grows.
 */
#pragma once

#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

/// The game's dictionary. It enumerates in insertion order, and a new key takes the place of the entry removed last.
/// Entries never move, and the map may change while it is being walked.
template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<const K, V>;
  /// Text keys are looked up without a copy.
  using KeyView = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, K>;

  template <class Item>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using pointer = Item*;
    using reference = Item&;

    Iterator() = default;
    Iterator(const OrderedMap* map, size_t slot) : map(map), slot(slot) { SkipGaps(); }

    Item& operator*() const { return *map->slots[slot]; }
    Item* operator->() const { return &**this; }
    // The slot list is read anew at each step, so an entry added further on during a walk is still
    // reached, while one put into a gap already passed is not.
    Iterator& operator++() { return *this = Iterator(map, slot + 1); }
    Iterator operator++(int) { return std::exchange(*this, Iterator(map, slot + 1)); }
    // Compares slots alone, so that a default-made iterator can stand for the end of a map.
    bool operator==(const Iterator& other) const { return slot == other.slot; }

   private:
    void SkipGaps() {
      while (slot < map->slots.size() && !map->slots[slot]) ++slot;
      if (slot >= map->slots.size()) slot = kEnd;
    }

    const OrderedMap* map = nullptr;
    size_t slot = kEnd;
  };

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) Add(key, value);
  }
  OrderedMap(const OrderedMap& other) {
    // Adding one by one closes the gaps: slots {A, empty, C} are copied as {A, C}.
    for (const auto& [key, value] : other) Add(key, value);
  }
  OrderedMap(OrderedMap&&) = default;
  OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
  OrderedMap& operator=(OrderedMap&&) = default;

  int Count() const { return static_cast<int>(index.size()); }
  bool IsEmpty() const { return index.empty(); }
  bool Contains(const KeyView& key) const { return index.contains(key); }

  /// Null when the key is missing.
  V* Find(const KeyView& key) { return Locate(key); }
  const V* Find(const KeyView& key) const { return Locate(key); }
  /// Throws when the key is missing.
  V& At(const KeyView& key) { return Require(key); }
  const V& At(const KeyView& key) const { return Require(key); }
  V GetOr(const KeyView& key, V fallback = V()) const {
    const V* value = Locate(key);
    return value ? *value : std::move(fallback);
  }
  /// Adds a default value when the key is missing.
  V& operator[](const KeyView& key) {
    V* value = Locate(key);
    return value ? *value : Insert(key, V());
  }

  /// Throws when the key is taken.
  V& Add(const KeyView& key, V value) {
    if (Contains(key)) throw std::invalid_argument("An item with the same key has already been added.");
    return Insert(key, std::move(value));
  }
  bool TryAdd(const KeyView& key, V value) {
    if (Contains(key)) return false;
    Insert(key, std::move(value));
    return true;
  }
  bool Remove(const KeyView& key) {
    const auto found = index.find(key);
    if (found == index.end()) return false;
    // Held until the function returns. The index views the text inside this entry, and `key` may
    // refer to it too, so it has to outlive the erase.
    const std::unique_ptr<Entry> removed = std::move(slots[found->second]);
    gaps.push_back(found->second);
    index.erase(found);
    return true;
  }
  // The old contents die as the discarded result of the exchange, when this map is already empty.
  void Clear() { std::exchange(*this, OrderedMap()); }

  std::vector<K> Keys() const {
    std::vector<K> keys;
    for (const Entry& entry : *this) keys.push_back(entry.first);
    return keys;
  }
  std::vector<V> Values() const {
    std::vector<V> values;
    for (const Entry& entry : *this) values.push_back(entry.second);
    return values;
  }

  Iterator<Entry> begin() { return {this, 0}; }
  Iterator<Entry> end() { return {}; }
  Iterator<const Entry> begin() const { return {this, 0}; }
  Iterator<const Entry> end() const { return {}; }

 private:
  static constexpr size_t kEnd = -1;

  // Const, yet it gives a mutable value, so that both forms of Find and At can share it; the const
  // forms add the const again.
  V* Locate(const KeyView& key) const {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : &slots[found->second]->second;
  }
  V& Require(const KeyView& key) const {
    V* value = Locate(key);
    if (!value) throw std::out_of_range("The given key was not present in the dictionary.");
    return *value;
  }
  // The key must be missing, which callers check first: the index would keep the old slot of a key
  // it already has.
  V& Insert(const KeyView& key, V value) {
    if (gaps.empty()) {
      gaps.push_back(slots.size());
      slots.emplace_back();
    }
    // The latest gap goes first: after slots 1 and then 3 were emptied, the next two keys land in
    // 3 and then 1.
    std::unique_ptr<Entry>& entry = slots[gaps.back()];
    entry = std::make_unique<Entry>(K(key), std::move(value));
    // Indexes the stored key and not the argument, since for text the index holds only a view,
    // which must last as long as the entry.
    index.emplace(entry->first, gaps.back());
    gaps.pop_back();
    return entry->second;
  }

  // Null where an entry was removed. The list may move its pointers as it grows, but not the
  // entries.
  std::vector<std::unique_ptr<Entry>> slots;
  std::vector<size_t> gaps;
  std::unordered_map<KeyView, size_t> index;
};

}  // namespace engine
