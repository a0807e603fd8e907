#pragma once

#include <functional>
#include <utility>

#include "engine/core/event.h"
#include "engine/reflect/type.h"
#include "foundation/namespaces.h"

namespace foundation {

/// An item that wants to know its place in the sorted view, hidden items counted.
class ICollectionViewItem {
 public:
  virtual ~ICollectionViewItem() = default;

  virtual int Index() const = 0;
  virtual void SetIndex(int value) = 0;
};

/// The handle by which a view model filters and sorts the views of a list, leaving the list as it is.
class ICollectionView : public Object {
 public:
  /// How many views were visible at the last refresh.
  virtual int Count() const = 0;
  /// Asks the filter about each item in the order in which they came, then sorts. Every change of the list does it too.
  virtual void Refresh() = 0;

  /// False hides the item.
  std::function<bool(const Value&)> Filter;
  /// Negative puts the first item first; 0 keeps their order.
  std::function<int(const Value&, const Value&)> Sort;
  Event<> ViewChanged;
};

/// A view model's end of a collection view: its filter and its order, and the view that a list binder has handed over.
template <class Item>
class CollectionViewLink {
 public:
  using Filter = Callback<bool(Item&)>;
  using Sort = Callback<int(Item&, Item&)>;

  /// Either may be null.
  explicit CollectionViewLink(Filter filter, Sort sort = nullptr) : filter(std::move(filter)), sort(std::move(sort)) {}

  /// Takes the filter and the order off the previous view, puts them on this one, and refreshes it.
  void Attach(const Ref<ICollectionView>& value) {
    if (view) {
      view->Filter = nullptr;
      view->Sort = nullptr;
    }
    view = value;
    if (view && filter) view->Filter = [filter = filter](const Value& item) { return filter(Unbox(item)); };
    if (view && sort) view->Sort = [sort = sort](const Value& a, const Value& b) { return sort(Unbox(a), Unbox(b)); };
    Refresh();
  }

  /// Null while no list is bound.
  const Ref<ICollectionView>& View() const { return view; }
  int Count() const { return view ? view->Count() : 0; }
  void Refresh() const {
    if (view) view->Refresh();
  }

 private:
  static Item& Unbox(const Value& value) {
    Item* item = value.TryObject<Item>();
    if (!item) ThrowNullReference(typeid(Item*));
    return *item;
  }

  Filter filter;
  Sort sort;
  Ref<ICollectionView> view;
};

}  // namespace foundation
