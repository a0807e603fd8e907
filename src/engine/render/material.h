#pragma once

#include "engine/assets/asset.h"
#include "engine/render/identity.h"
#include "engine/render/shader_values.h"

namespace engine {

class Shader;

/// A shader and values for it. Changing one changes all that is drawn with it; change a Copy to avoid that.
///
/// In content: `{"shader": "Creature", "values": {"_Outline": 0.02, "_TintColor": "#ffd0d0"}, "keywords": []}`.
class Material : public Asset, public ShaderValues {
 public:
  static void Describe(Type<Material>& type);
  /// The shared material that has nothing but the shader's own defaults.
  static const std::shared_ptr<Material>& Default(std::string_view shaderName);

  Material() = default;
  /// Throws when there is no such shader.
  explicit Material(std::string shaderName);

  std::shared_ptr<Material> Copy() const;
  /// Asked for at every draw, so the shader once found is at hand.
  const Shader& GetShader() const { return found ? *found : FindShader(); }
  /// The material's value, else the shader's default, else zero.
  Vec4 GetVector(std::string_view name) const { return GetVector(ShaderValues::Id(name)); }
  Vec4 GetVector(NameId name) const;
  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  Color GetColor(std::string_view name) const;
  uint64_t Id() const { return identity.Value(); }

 private:
  void TakeAuthoredValues();
  const Shader& FindShader() const;

  std::string shader = "Sprite";
  OrderedMap<std::string, Json> values;
  std::vector<std::string> keywords;
  mutable std::shared_ptr<const Shader> found;
  Identity identity;
};

}  // namespace engine
