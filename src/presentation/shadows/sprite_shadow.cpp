/*
 * Casts a ray down from the object each late frame and lays the shadow where it hits.
 */
#include "presentation/shadows/sprite_shadow.h"

#include "engine/physics/physics.h"
#include "engine/render/renderers/renderer.h"

namespace presentation {

REGISTER_TYPE(SpriteShadow, Component);

void SpriteShadow::Describe(Type<SpriteShadow>& type) {
  using T = SpriteShadow;
  type.Fields<&T::shadow, &T::maxDistance, &T::offset, &T::layerMask, &T::followTarget>();
}

void SpriteShadow::OnLateFrame() {
  if (followTarget) {
    // Moved first, so that the ray starts from the target's current place.
    Self().SetPosition(followTarget->Position());
    Self().SetRotation(kNoRotation);
  }
  const std::optional<CastHit> hit = Physics::Raycast(Self().Position(), -kUp, maxDistance, layerMask);
  shadow->Self().SetActive(hit.has_value());
  if (!hit) return;
  // From height 3 with a hit 2 below, the shadow lies at height 1, plus `offset`.
  shadow->Self().SetPosition(Self().Position() - kUp * hit->distance + offset);
  shadow->Self().SetRotation(Euler(90, 0, 0));
}

}  // namespace presentation
