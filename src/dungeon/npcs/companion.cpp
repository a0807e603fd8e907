/*
 * Registers the fields of a companion's stored state for the reflection that handles them.
 */
#include "dungeon/npcs/companion.h"

namespace dungeon {

void ICompanion::StorageData::Describe(Type<StorageData>& type) {
  type.Fields<&StorageData::robotItemName, &StorageData::remainHp, &StorageData::rewardItemModelJson>();
}

}  // namespace dungeon
