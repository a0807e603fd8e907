#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace engine {
class Sprite;
}

namespace presentation {

/// Gives the mesh renderer beside it a unit quad that shows one rectangle of a packed texture. A sprite named in
/// content is found where the bake packed it, so the rectangle follows the atlas whenever a bake moves it.
class PackedUVLoader : public Component {
 public:
  static void Describe(Type<PackedUVLoader>& type);

 private:
  void OnWake() override;

  /// Bottom left corner and size; taken from `sprite` when there is one.
  Rect uv{0, 0, 1, 1};
  /// Also gives the renderer its atlas page, as `_MainTex`.
  std::shared_ptr<Sprite> sprite;
};

}  // namespace presentation
