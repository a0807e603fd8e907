#pragma once

#include "engine/render/batch.h"
#include "engine/render/drawable.h"

namespace engine {

class ShaderValues;

/// Shows something in the world through a material.
class Renderer : public Drawable {
 public:
  static void Describe(Type<Renderer>& type);

  /// The material as it is, shared with all others that were given it. Never null.
  const std::shared_ptr<Material>& SharedMaterial() const;
  /// Null brings back the default of the renderer's kind.
  void SetSharedMaterial(std::shared_ptr<Material> value);
  /// Makes the material a copy that is this renderer's alone, the first time, and returns it.
  Material& OwnMaterial();
  /// Values that hold for this renderer alone, ahead of its material's.
  ShaderValues& Values();

  // The common ones of those values, as properties that clips and bindings can drive.
  Color Tint() const;
  void SetTint(Color value);
  /// The alpha of the tint.
  float Alpha() const { return Tint().a; }
  void SetAlpha(float value) { SetTint(Tint().WithAlpha(value)); }
  /// At 1 a solid surface is all white, as when it is hit.
  float Flash() const { return ValueOf("_Flash").x; }
  void SetFlash(float value);
  /// At 1 a creature has burnt away.
  float Dissolve() const { return ValueOf("_Dissolve").x; }
  void SetDissolve(float value);
  float Glow() const { return ValueOf("_Glow").x; }
  void SetGlow(float value);

 protected:
  /// Null until a value has been set.
  std::shared_ptr<const ShaderValues> OwnValues() const { return values; }
  /// Adds the batch with this renderer's material, values and sorting order.
  void Submit(DrawList& list, Batch& batch, const Mat4& toWorld = Mat4{1}) const;

 private:
  virtual std::string_view DefaultShader() const { return "Sprite"; }
  Vec4 ValueOf(std::string_view name) const;

  std::shared_ptr<Material> material;
  /// The default of the renderer's kind, once it has been asked for.
  mutable std::shared_ptr<Material> fallback;
  bool ownsMaterial = false;
  std::shared_ptr<ShaderValues> values;
};

}  // namespace engine
