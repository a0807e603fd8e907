#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace presentation {

/// Gives the mesh renderer beside it a unit quad that shows one rectangle of a packed texture.
class PackedUVLoader : public Component {
 public:
  static void Describe(Type<PackedUVLoader>& type);

 private:
  void OnWake() override;

  Rect uv{0, 0, 1, 1};
};

}  // namespace presentation
