#pragma once

#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class Material;

/// Looks along its object's forward and draws one layer of the picture. Screen points are pixels from the lower left
/// corner, viewport points run from 0 to 1; the z of either is the distance ahead of the camera.
class Camera : public Component {
 public:
  static void Describe(Type<Camera>& type);
  /// The enabled camera whose object is tagged "MainCamera".
  static Ref<Camera> Main();
  /// The enabled ones, in the order in which they draw.
  static std::vector<Ref<Camera>> All();

  bool Orthographic() const { return orthographic; }
  /// Half the height of what an orthographic camera sees on a screen at least as wide as its fitted aspect.
  float OrthographicSize() const { return orthographicSize; }
  void SetOrthographicSize(float value) { orthographicSize = value; }
  /// Vertical, for a perspective camera.
  float FieldOfView() const { return fieldOfView; }
  void SetFieldOfView(float value) { fieldOfView = value; }
  float NearClip() const { return nearClip; }
  float FarClip() const { return farClip; }
  LayerMask CullingMask() const { return cullingMask; }
  void SetCullingMask(LayerMask value) { cullingMask = value; }
  int Order() const { return order; }
  void SetOrder(int value) { order = value; }
  /// Without a background the camera draws over what earlier ones have drawn.
  std::optional<Color> Background() const { return background; }
  void SetBackground(std::optional<Color> value) { background = value; }
  float Glow() const { return glow; }
  float Vignette() const { return vignette; }
  void SetVignette(float value) { vignette = value; }
  /// The picture, as it stands when this camera has drawn, goes through this material. May be null.
  const std::shared_ptr<Material>& ScreenEffect() const { return screenEffect; }
  void SetScreenEffect(std::shared_ptr<Material> value) { screenEffect = std::move(value); }

  Vec2 PixelSize() const;
  float Aspect() const;
  /// Half the width and height of what it sees at that distance, after fitting to a narrow screen.
  Vec2 HalfSizeAt(float distance) const;
  View GetView() const;

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * Vec3(PixelSize(), 1); }
  Vec3 ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
  Vec3 ScreenToViewportPoint(Vec3 screen) const { return screen / Vec3(PixelSize(), 1); }
  /// Starts on the near plane.
  Ray ScreenPointToRay(Vec2 screen) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool orthographic = true;
  float orthographicSize = 5;
  /// On a screen narrower than this the view grows taller, so that it sees as much across as at this aspect; 0 keeps
  /// the height whatever the shape.
  float fittedAspect = 0;
  float fieldOfView = 60;
  float nearClip = 0.3f;
  float farClip = 200;
  LayerMask cullingMask = LayerMask::Everything();
  int order = 0;
  std::optional<Color> background;
  /// The strength of the halos around what glows.
  float glow = 0;
  /// How much the picture's corners are darkened.
  float vignette = 0;
  std::shared_ptr<Material> screenEffect;
};

}  // namespace engine
