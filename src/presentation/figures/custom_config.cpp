/*
 * Lists a figure's attachment points, mesh and roll effect as the type's fields, with no behaviour
 * of its own. A reference added to the class must be added to Describe as well.
 */
#include "presentation/figures/custom_config.h"

#include "engine/render/renderers/mesh_renderer.h"
#include "presentation/trails/vertex_particle.h"

namespace presentation {

REGISTER_TYPE(CustomConfig, Component);

void CustomConfig::Describe(Type<CustomConfig>& type) {
  using T = CustomConfig;
  type.Fields<&T::handPoint, &T::leftHandPoint, &T::focusItemHand, &T::swordPoint, &T::axePoint, &T::leftWeaponPoint,
              &T::shoulder, &T::spinePoint, &T::cloakPoint, &T::maskPoint, &T::stampPoint, &T::leftEye, &T::rightEye,
              &T::mask, &T::defaultStamp, &T::meshRenderer, &T::rollFx>();
}

}  // namespace presentation
