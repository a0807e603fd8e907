#pragma once

#include "foundation/binding/collections/observable_collection.h"

namespace foundation {

/// A list as a binding reads it from a property: an observable collection, or a copy of a plain list.
class ItemsSource {
 public:
  ItemsSource() = default;
  explicit ItemsSource(Value list) : list(std::move(list)) {}

  bool IsList() const { return Observable() || list.GetKind() == Value::Kind::List; }
  /// Null for a plain list.
  INotifyCollectionChanged* Observable() const { return list.TryObject<INotifyCollectionChanged>(); }
  /// 0 for what is no list.
  int Count() const;
  Value At(int index) const;
  Value::List Items() const;

  /// Two reads of a plain list are never the same.
  bool operator==(const ItemsSource&) const = default;

 private:
  Value list;
};

}  // namespace foundation
