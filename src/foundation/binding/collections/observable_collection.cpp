/*
 * Exposes the item count to reflection as a getter without a setter.
 */
#include "foundation/binding/collections/observable_collection.h"

namespace foundation {

void INotifyCollectionChanged::Describe(Type<INotifyCollectionChanged>& type) {
  type.Getters<&INotifyCollectionChanged::Count>();
}

}  // namespace foundation
