#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace foundation {

/// Lets pairs of colliders pass through each other from the moment it wakes.
class CollisionIgnorer : public Component {
 public:
  struct CollisionPair {
    static void Describe(Type<CollisionPair>& type);

    Ref<Collider> source;
    Ref<Collider> target;
  };

  static void Describe(Type<CollisionIgnorer>& type);

 private:
  void OnWake() override;

  std::vector<CollisionPair> pairs;
};

}  // namespace foundation
