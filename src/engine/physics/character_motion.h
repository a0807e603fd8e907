#pragma once

#include <span>

#include "engine/physics/volume.h"

namespace engine {

/// The sides on which a move was stopped or deflected.
struct Contacts {
  bool SidesOnly() const { return sides && !above && !below; }
  bool operator==(const Contacts&) const = default;

  bool sides = false;
  bool above = false;
  bool below = false;
};

/// Something in the way of a character.
struct Barrier {
  Barrier(const Volume& volume, bool isCharacter = false) : Barrier(volume, volume.WorldBounds(), isCharacter) {}
  Barrier(const Volume& volume, const Bounds& bounds, bool isCharacter)
      : volume(volume), bounds(bounds), isCharacter(isCharacter) {}

  Volume volume;
  /// Holds the volume, so that what lies far from a move is passed over without a test.
  Bounds bounds;
  bool isCharacter = false;
};

struct CharacterMotion {
  Vec3 displacement{};
  Contacts contacts;
};

/// Holds everything that the move could touch, however it slides.
Bounds ReachOfMove(const Volume& capsule, Vec3 displacement);
/// Frees an upright capsule from whatever it is stuck in, and slides it as far as it gets.
CharacterMotion SlideCharacter(const Volume& capsule, Vec3 displacement, std::span<const Barrier> barriers);

}  // namespace engine
