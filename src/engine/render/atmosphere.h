#pragma once

#include "engine/core/math.h"

namespace engine {

template <class T>
class Type;

/// The light and air of a place: one key light, the ambient light, the rim on creatures, the fog.
struct Atmosphere {
  static void Describe(Type<Atmosphere>& type);

  /// The way that the key light travels.
  Vec3 keyDirection{0.45f, -0.8f, 0.4f};
  Color keyColor{0.85f, 0.82f, 0.76f};
  /// What lights faces that look up, and faces that look down.
  Color skyColor{0.62f, 0.63f, 0.72f};
  Color groundColor{0.44f, 0.41f, 0.47f};
  Color rimColor{0.7f, 0.78f, 0.9f};
  /// How much brighter than the scenery creatures are lit.
  float creatureBoost = 1;
  /// How much of the key light a shadow takes; at 0 no shadows are drawn.
  float shadowStrength = 0;
  /// How much upright faces darken where they meet the floor.
  float contactShade = 0;
  /// Its alpha is the most that the fog covers.
  Color fogColor = kClear;
  /// The distances from the floor point in the middle of the picture at which the fog begins and is full.
  Vec2 fogRange{8, 16};
  /// How far below the floor the fog is full.
  float fogDepth = 2;
};

/// A point light as one picture sees it.
struct LightPool {
  Vec3 position{};
  float range = 0;
  Color color;
  float intensity = 1;
};

}  // namespace engine
