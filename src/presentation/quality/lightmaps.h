#pragma once

#include <memory>
#include <vector>

#include "foundation/singletons.h"

namespace engine {
class Renderer;
class Sprite;
}  // namespace engine

namespace presentation {

/// Lays a picture of light over the scenery below it, about a pivot. It changes the shared materials.
class CustomLightmapController : public Component {
 public:
  static void Describe(Type<CustomLightmapController>& type);

 private:
  void OnEnable() override { Switch(true); }
  void OnDisable() override { Switch(false); }
  void Switch(bool on);

  Ref<SceneObject> pivot;
  std::shared_ptr<Sprite> texture;
  /// In metres.
  float width = 1;
  float height = 1;
};

/// The lightmaps that the main scene's templates have brought along.
class SceneLightmaps : public Component, public SceneSingleton<SceneLightmaps> {
 public:
  struct Lightmap {
    std::shared_ptr<Sprite> color;
    std::shared_ptr<Sprite> direction;
  };

  /// Makes the table when the scene has none.
  static Ref<SceneLightmaps> Instance();

  /// The listed one with that colour map; it is appended when there is none.
  const Lightmap& Merge(const Lightmap& lightmap);
  int Count() const { return static_cast<int>(lightmaps.size()); }

 private:
  std::vector<Lightmap> lightmaps;
};

/// Gives a template's renderers the lightmaps that were painted for them.
class TemplateLightmapData : public Component {
 public:
  struct RendererInfo {
    static void Describe(Type<RendererInfo>& type);

    Ref<Renderer> renderer;
    int lightmapIndex = 0;
    /// From the mesh's x and z to the map's unit square: the scale, then the offset.
    Vec4 lightmapOffsetScale{1, 1, 0, 0};
  };

  static void Describe(Type<TemplateLightmapData>& type);

 private:
  void OnWake() override;

  std::vector<RendererInfo> rendererInfos;
  std::vector<std::shared_ptr<Sprite>> localLightmaps;
  /// The directional maps; there may be fewer.
  std::vector<std::shared_ptr<Sprite>> localLightmapsNear;
};

}  // namespace presentation
