#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace presentation {

/// Destroys its object a while after its start.
class DestroyAfterTime : public Component {
 public:
  static void Describe(Type<DestroyAfterTime>& type);

 private:
  void OnStart() override;
  void DestroyMe() { Destroy(Self()); }

  float lifetime = 1;
};

}  // namespace presentation
