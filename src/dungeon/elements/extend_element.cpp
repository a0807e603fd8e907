/*
 * Describes the settings of moving elements and traps to the reflection system; a new setting must
 * be listed here too.
 */
#include "dungeon/elements/extend_element.h"

namespace dungeon {

void MoveElementEx::Describe(Type<MoveElementEx>& type) {
  type.Fields<&MoveElementEx::startPosition, &MoveElementEx::endPosition>();
}

void TrapElementEx::Describe(Type<TrapElementEx>& type) {
  type.Fields<&TrapElementEx::setupDuration, &TrapElementEx::relaxTime, &TrapElementEx::attackTime>();
}

}  // namespace dungeon
