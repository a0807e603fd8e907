#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "foundation/binding/collections/observable_collection.h"

namespace foundation {

/// A list that reports each change, and then announces "Count". Views tell items apart by identity, so the items of a
/// list that is shown are shared pointers.
template <class T>
class ObservableList final : public INotifyCollectionChanged {
 public:
  using Change = NotifyCollectionChangedEventArgs<T>;

  static void Describe(Type<ObservableList>& type) {
    type.template Base<INotifyCollectionChanged>();
    type.Annotate(CollectionItemShape{&ShapeOf<T>});
  }

  int Count() const override { return static_cast<int>(list.size()); }
  const T& operator[](int index) const { return list.at(index); }
  /// -1 when it is not there.
  int IndexOf(const T& item) const {
    const auto found = std::ranges::find(list, item);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  std::vector<T> GetRange(int index, int count) const {
    RequireRange(index, count);
    return {begin() + index, begin() + index + count};
  }
  /// A copy, for a loop that changes the list.
  std::vector<T> ToVector() const { return list; }
  auto begin() const { return list.begin(); }
  auto end() const { return list.end(); }

  void Add(T item) { Insert(Count(), std::move(item)); }
  template <class Range = std::vector<T>>
  void AddRange(const Range& range) {
    std::vector<T> added(range.begin(), range.end());
    list.insert(list.end(), added.begin(), added.end());
    Report({Action::Add, std::move(added)});
  }
  /// The notice carries no index, so a bound view of the item appears last until the list is sorted.
  void Insert(int index, T item) {
    RequireRange(index, 0);
    list.insert(begin() + index, item);
    Report({Action::Add, {std::move(item)}});
  }
  void Set(int index, T item) {
    T replaced = std::exchange(list.at(index), item);
    Report({Action::Replace, {std::move(item)}, {std::move(replaced)}});
  }

  /// Reports the removal even when the item was not there.
  bool Remove(T item) {
    const int index = IndexOf(item);
    if (index >= 0) list.erase(begin() + index);
    Report({Action::Remove, {}, {std::move(item)}});
    return index >= 0;
  }
  void RemoveAt(int index) { RemoveRange(index, 1); }
  void RemoveRange(int index, int count) {
    std::vector<T> removed = GetRange(index, count);
    list.erase(begin() + index, begin() + index + count);
    Report({Action::Remove, {}, std::move(removed)});
  }
  void Clear() {
    list.clear();
    NotifyCollectionReset();
  }

  /// Stable. `comesBefore` is a less-than, not a three-way comparison.
  template <class Less = std::less<>>
  void Sort(Less comesBefore = {}) {
    static_assert(std::same_as<std::invoke_result_t<Less&, const T&, const T&>, bool>);
    std::stable_sort(list.begin(), list.end(), std::move(comesBefore));
    NotifyCollectionMove();
  }
  void NotifyCollectionMove() { Report({Action::Move, list}); }
  void NotifyCollectionReset() { Report({Action::Reset}); }

  mutable Event<const Change&> CollectionChanged;

 private:
  using Action = NotifyCollectionChangedAction;

  static Value::List Box(const std::vector<T>& items) { return Value::List(items.begin(), items.end()); }

  Value BoxedItem(int index) const override { return list.at(index); }
  void Follow(Object* owner, Callback<void(const BoxedChange&)> listener) override {
    CollectionChanged.Add(owner, [listener](const Change& change) {
      listener({change.Action, Box(change.NewItems), Box(change.OldItems)});
    });
  }
  void Unfollow(const Object* owner) override { CollectionChanged.RemoveAll(owner); }

  void RequireRange(int index, int count) const {
    if (index < 0 || count < 0 || count > Count() - index) throw std::out_of_range("index");
  }
  void Report(const Change& change) {
    if (IsNotifying) CollectionChanged.Raise(change);
    NotifyPropertyChanged("Count");
  }

  std::vector<T> list;
};

}  // namespace foundation
