#pragma once

#include "engine/render/atmosphere.h"
#include "engine/render/drawable.h"

namespace engine {

/// Gives its atmosphere to the cameras that see its layer. Of several, the last in the scenes' order holds.
class Lighting : public Drawable, public Atmosphere {
 public:
  static void Describe(Type<Lighting>& type);

  void Draw(DrawList& list) override;
};

/// A pool of light around its object, such as a torch's. It casts no shadows.
class PointLight : public Drawable {
 public:
  static void Describe(Type<PointLight>& type);
  PointLight() { WatchPose(); }

  void SetColor(Color value) { color = value; }
  float Intensity() const { return intensity; }
  void SetIntensity(float value) { intensity = value; }
  /// A flash flares up again.
  void RestartFade() { enabledAt = Time::Game(); }
  void Draw(DrawList& list) override;

 private:
  void OnEnable() override;
  void OnPoseChanged() override;

  Color color;
  float range = 5;
  float intensity = 1;
  /// The share of its intensity by which it wavers.
  float flicker = 0;
  /// Above 0 the light is a flash, which dies away in this many seconds each time it is enabled.
  float fadeTime = 0;
  float enabledAt = 0;
  /// Where the last picture found it. Most of a floor's torches stand still out of sight: one that has stayed put for a
  /// picture waits for the sight of its pool until it moves.
  std::optional<Vec3> lastPlace;
  bool waits = false;
};

}  // namespace engine
