/*
 * Records the object's position on enabling and again on starting, for others to read as the
 * trail's beginning.
 */
#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace engine {
class TrailRenderer;
}  // namespace engine

namespace presentation {

/// Remembers where a trail began.
class BetterTrailEmitter : public Component {
 public:
  static void Describe(Type<BetterTrailEmitter>& type);

  Vec3 StartPosition() const { return startPosition; }

  Ref<TrailRenderer> trail;

 private:
  void OnEnable() override { startPosition = Self().Position(); }
  // Taken again, in case the object was moved after it was enabled.
  void OnStart() override { startPosition = Self().Position(); }

  Vec3 startPosition{};
};

}  // namespace presentation
