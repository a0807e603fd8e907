#pragma once

#include "engine/core/ordered_map.h"
#include "foundation/namespaces.h"

namespace foundation {

/// A dictionary of dictionaries: `table[first][second]` makes whichever of the two is missing.
template <class K1, class K2, class V>
class MultiKeyDictionary : public OrderedMap<K1, OrderedMap<K2, V>> {
 public:
  bool ContainsKey(const K1& first, const K2& second) const {
    const OrderedMap<K2, V>* inner = this->Find(first);
    return inner && inner->Contains(second);
  }
};

}  // namespace foundation
