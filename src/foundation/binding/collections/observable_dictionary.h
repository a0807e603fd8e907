/*
 * Wraps an ordered map so that changes to it go through methods that notify bindings. Each mutator
 * alters the map first and then calls Report, so listeners already read the new state. Typed
 * listeners use CollectionChanged directly, while Follow adapts the same event for those that know
 * only boxed values.
 */
#pragma once

#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/ordered_map.h"
#include "foundation/binding/collections/observable_collection.h"

namespace foundation {

/// An OrderedMap that announces "Count", "Item[]", "Keys" and "Values" at each change, and then reports the change.
template <class K, class V>
class ObservableDictionary final : public INotifyCollectionChanged {
 public:
  using Pair = std::pair<K, V>;
  using Change = NotifyCollectionChangedEventArgs<Pair>;
  using KeyView = typename OrderedMap<K, V>::KeyView;

  static void Describe(Type<ObservableDictionary>& type) {
    type.template Base<INotifyCollectionChanged>();
    type.template Getters<&ObservableDictionary::Keys, &ObservableDictionary::Values>();
    type.Annotate(CollectionItemShape{&ShapeOf<V>});
  }

  int Count() const override { return dictionary.Count(); }
  bool Contains(const KeyView& key) const { return dictionary.Contains(key); }
  /// Null when the key is missing.
  const V* Find(const KeyView& key) const { return dictionary.Find(key); }
  /// Throws when the key is missing.
  const V& At(const KeyView& key) const { return dictionary.At(key); }
  V GetOr(const KeyView& key, V fallback = V()) const { return dictionary.GetOr(key, std::move(fallback)); }
  std::vector<K> Keys() const { return dictionary.Keys(); }
  std::vector<V> Values() const { return dictionary.Values(); }
  auto begin() const { return dictionary.begin(); }
  auto end() const { return dictionary.end(); }

  /// Throws when the key is taken.
  void Add(const KeyView& key, V value) {
    // Stores a copy, as the notice below still needs the value. If the key is taken this throws
    // before anything is reported.
    dictionary.Add(key, value);
    Report({Action::Add, {Pair(key, std::move(value))}});
  }
  /// Adds or replaces; an equal value is no change.
  void Set(const KeyView& key, V value) {
    V* stored = dictionary.Find(key);
    // A missing key is reported as Add, not as Replace.
    if (!stored) return Add(key, std::move(value));
    if (IsSameValue(*stored, value)) return;
    // Keeps the old value for the notice: setting 5 to 7 reports 7 in NewItems and 5 in OldItems,
    // both under the same key.
    V replaced = std::exchange(*stored, value);
    Report({Action::Replace, {Pair(key, std::move(value))}, {Pair(key, std::move(replaced))}});
  }
  bool Remove(const KeyView& key) {
    if (!Contains(key)) return false;
    // Copied before the removal, because the notice carries the old value and the key may refer
    // into the entry that is about to go.
    const Pair removed(key, At(key));
    dictionary.Remove(removed.first);
    Report({Action::Remove, {}, {removed}});
    return true;
  }
  void Clear() {
    // Clearing an empty dictionary sends no notice.
    if (IsEmpty()) return;
    dictionary.Clear();
    Report({Action::Reset});
  }

  mutable Event<const Change&> CollectionChanged;

 private:
  using Action = NotifyCollectionChangedAction;

  // Drops the keys, since boxed listeners see the values as the items.
  static Value::List BoxValues(const std::vector<Pair>& pairs) {
    Value::List values;
    for (const Pair& pair : pairs) values.emplace_back(pair.second);
    return values;
  }

  Value BoxedItem(int index) const override {
    // Needed because std::next does no bounds check, and stepping past the end is undefined.
    if (index < 0 || index >= Count()) throw std::out_of_range("index");
    return std::next(begin(), index)->second;
  }
  void Follow(Object* owner, Callback<void(const BoxedChange&)> listener) override {
    // Boxes the pairs anew at each raise, so a typed change of {key, 7} reaches the listener as
    // just 7.
    CollectionChanged.Add(owner, [listener](const Change& change) {
      listener({change.Action, BoxValues(change.NewItems), BoxValues(change.OldItems)});
    });
  }
  void Unfollow(const Object* owner) override { CollectionChanged.RemoveAll(owner); }

  void Report(const Change& change) {
    // The properties come before the collection event, and IsNotifying does not hold them back.
    for (const char* property : {"Count", "Item[]", "Keys", "Values"}) NotifyPropertyChanged(property);
    if (IsNotifying) CollectionChanged.Raise(change);
  }

  OrderedMap<K, V> dictionary;
};

}  // namespace foundation
