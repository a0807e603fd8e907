/*
 * Makes the list of collider pairs known to the type system, and on waking has each source ignore
 * its target; a later change to the list does nothing by itself.
 */
#include "foundation/sensors/collision_ignorer.h"

#include "engine/physics/collider.h"

namespace foundation {

REGISTER_TYPE(CollisionIgnorer, Component);

void CollisionIgnorer::CollisionPair::Describe(Type<CollisionPair>& type) {
  type.Fields<&CollisionPair::source, &CollisionPair::target>();
}

void CollisionIgnorer::Describe(Type<CollisionIgnorer>& type) { type.Fields<&CollisionIgnorer::pairs>(); }

void CollisionIgnorer::OnWake() {
  for (const CollisionPair& pair : pairs) pair.source->IgnoreCollision(*pair.target);
}

}  // namespace foundation
