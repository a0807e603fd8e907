/*
 * Registers the asset base of the rune effects; its strength is a described field, and releasing
 * it unloads the asset.
 */
#include "combat/runes/rune_effect.h"

#include "engine/assets/unload.h"

namespace combat {

REGISTER_TYPE(BaseRuneEffect, Asset);

void BaseRuneEffect::Describe(Type<BaseRuneEffect>& type) { type.Fields<&BaseRuneEffect::currentValue>(); }

void BaseRuneEffect::Release() { Assets::Unload(*this); }

}  // namespace combat
