/*
 * Gives bindings one way to count and index a list, asking on each call whether it is an
 * observable collection or a plain list.
 */
#include "foundation/binding/collections/items_source.h"

namespace foundation {

int ItemsSource::Count() const {
  const INotifyCollectionChanged* observable = Observable();
  return observable ? observable->Count() : static_cast<int>(list.Items().size());
}

Value ItemsSource::At(int index) const {
  const INotifyCollectionChanged* observable = Observable();
  return observable ? observable->BoxedItem(index) : list.Items().at(index);
}

Value::List ItemsSource::Items() const {
  // A snapshot: later changes to an observable collection do not reach it.
  Value::List items;
  for (int index = 0, count = Count(); index < count; ++index) items.push_back(At(index));
  return items;
}

}  // namespace foundation
