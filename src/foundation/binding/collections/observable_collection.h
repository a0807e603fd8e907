#pragma once

#include <vector>

#include "foundation/binding/model/bindable.h"

namespace foundation {

enum class NotifyCollectionChangedAction { Add, Remove, Replace, Move, Reset };

/// What has happened to a collection. Move carries every item, in the new order, as its new items; Reset carries none.
template <class Item>
struct NotifyCollectionChangedEventArgs {
  NotifyCollectionChangedAction Action;
  std::vector<Item> NewItems;
  std::vector<Item> OldItems;
};

/// An observable collection as bindings see it, whatever its items' type. A dictionary's items are its values.
class INotifyCollectionChanged : public BindableObject {
 public:
  using BoxedChange = NotifyCollectionChangedEventArgs<Value>;

  static void Describe(Type<INotifyCollectionChanged>& type);
  /// It would replace the items without a notice.
  INotifyCollectionChanged& operator=(const INotifyCollectionChanged&) = delete;

  virtual int Count() const = 0;
  bool IsEmpty() const { return Count() == 0; }
  virtual Value BoxedItem(int index) const = 0;
  /// Listens to CollectionChanged. The owner of `listener` is `owner`.
  virtual void Follow(Object* owner, Callback<void(const BoxedChange&)> listener) = 0;
  virtual void Unfollow(const Object* owner) = 0;

  /// While false, CollectionChanged is silent; PropertyChanged goes on.
  bool IsNotifying = true;

 protected:
  INotifyCollectionChanged() : BindableObject(BindingEvent::Delivery::Snapshot) {}
  INotifyCollectionChanged(const INotifyCollectionChanged&) = default;
};

/// The annotation by which an observable collection's class tells the content check what its items are.
struct CollectionItemShape {
  const Shape& (*get)();
};

}  // namespace foundation
