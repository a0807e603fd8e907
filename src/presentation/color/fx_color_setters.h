#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/ordered_map.h"
#include "presentation/color/color_setter.h"

namespace engine {
class Material;
class ParticleSystem;
class Renderer;
class TrailRenderer;
}  // namespace engine

namespace presentation {

/// Colours layers of particles: those in `fxs`, or else all on and below its object.
class ParticleColorSetter : public Component, public IColorSetter {
 public:
  static void Describe(Type<ParticleColorSetter>& type);

 protected:
  std::vector<Ref<ParticleSystem>> Layers() const;

 private:
  std::vector<Ref<ParticleSystem>> fxs;
};

/// Particles are born in the given colour.
class FxStartColorSetter : public ParticleColorSetter {
 public:
  void SetColor(Color color, Color, std::string_view) override;
};

/// Particles are born in the colour that is listed for the tag.
class FxStartColorConfigSetter : public ParticleColorSetter {
 public:
  static void Describe(Type<FxStartColorConfigSetter>& type);

  void SetColor(Color, Color, std::string_view colorTag) override;

 private:
  Color defaultColor;
  OrderedMap<std::string, Color> configs;
};

/// Particles pass from the given colour to the end colour, with the times and alphas of `gradient`.
class GradientColorSetter : public ParticleColorSetter {
 public:
  static void Describe(Type<GradientColorSetter>& type);

  void SetColor(Color color, Color endColor, std::string_view) override;

 private:
  Gradient gradient = Gradient::Between(kWhite, kClear);
  /// Sets the colour at birth instead.
  bool setStartColor = false;
};

/// Particles whose colour changes over their life take the gradient that is listed for the tag.
class GradientConfigSetter : public ParticleColorSetter {
 public:
  static void Describe(Type<GradientConfigSetter>& type);

  void SetColor(Color, Color, std::string_view colorTag) override;

 private:
  Gradient defaultGradient;
  OrderedMap<std::string, Gradient> configs;
};

/// A trail takes the gradient that is listed for the tag.
class TrailGradientConfigSetter : public Component, public IColorSetter {
 public:
  static void Describe(Type<TrailGradientConfigSetter>& type);

  void SetColor(Color, Color, std::string_view colorTag) override;

 private:
  Gradient defaultGradient;
  Ref<TrailRenderer> trail;
  OrderedMap<std::string, Gradient> configs;
};

/// Particles take the material that is listed for the tag.
class MaterialConfigSetter : public Component, public IColorSetter {
 public:
  static void Describe(Type<MaterialConfigSetter>& type);

  void SetColor(Color, Color, std::string_view colorTag) override;

 private:
  Ref<ParticleSystem> fx;
  std::shared_ptr<Material> defaultMaterial;
  OrderedMap<std::string, std::shared_ptr<Material>> configs;
};

/// On a call, shows the given colour on a renderer and fades it along a curve.
class AnimateMaterialColor : public Component, public IColorSetter {
 public:
  static void Describe(Type<AnimateMaterialColor>& type);

  void SetColor(Color value, Color, std::string_view) override { color = value; }
  void StartEffect();

 private:
  void OnFrame() override;

  /// The name of the shader's colour.
  std::string path = "_TintColor";
  Ref<Renderer> currentRenderer;
  float length = 1;
  Curve alphaCurve = Curve::Linear(0, 1, 1, 0);
  Color color;
  float timer = 0;
  bool effectEnabled = false;
};

}  // namespace presentation
