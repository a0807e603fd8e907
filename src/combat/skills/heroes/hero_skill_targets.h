#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "foundation/namespaces.h"

// How the heroes' own skills choose what to aim at.
namespace combat::hero_skill_targets {

/// The objects of the colliders around `center`, nearest first, at most `count`; a tie keeps the order of the query.
std::vector<Ref<SceneObject>> Closest(Vec3 center, float range, LayerMask layers, size_t count);
/// The nearest of those around the player; null when there is none, or no player.
Ref<SceneObject> NearestToPlayer(float range, LayerMask layers);

}  // namespace combat::hero_skill_targets
