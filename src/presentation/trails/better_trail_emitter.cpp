/*
 * Registers the component and exposes its trail to content; the header holds its behaviour.
 */
#include "presentation/trails/better_trail_emitter.h"

#include "engine/render/renderers/ribbon.h"

namespace presentation {

REGISTER_TYPE(BetterTrailEmitter, Component);

void BetterTrailEmitter::Describe(Type<BetterTrailEmitter>& type) { type.Fields<&BetterTrailEmitter::trail>(); }

}  // namespace presentation
