/*
 * Ties materials to their shaders: authored values and keywords are applied after loading, and a
 * value the material lacks comes from the shader's defaults. An unknown shader name throws as soon
 * as it is looked up. Default hands out one shared material for each shader name, so a change to
 * it shows wherever it is used.
 */
#include "engine/render/material.h"

#include "engine/core/service.h"
#include "engine/render/shader.h"

namespace engine {
namespace {

struct DefaultMaterials : Service<DefaultMaterials> {
  // The transparent comparison lets a string_view be looked up without building a string. Map
  // nodes stay put, so references that Default returned survive later additions.
  std::map<std::string, std::shared_ptr<Material>, std::less<>> byShader;
};

/// A number, a colour, or up to four numbers.
Vec4 ReadValue(const Json& json) {
  if (json.IsNumber()) return {json.AsFloat(), 0, 0, 0};
  if (json.IsText()) {
    const std::optional<Color> color = Color::Parse(json.AsText());
    if (!color) throw JsonError(fmt::format("\"{}\" is no colour", json.AsText()));
    return color->ToVec4();
  }
  const Json::Array& numbers = json.AsArray();
  // Must come before the loop, which would otherwise write past the fourth component. Fewer
  // numbers leave zeros: [1, 2] gives (1, 2, 0, 0).
  if (numbers.size() > 4) throw JsonError("a value has four numbers at most");
  Vec4 value{};
  for (size_t index = 0; index < numbers.size(); ++index) value[index] = numbers[index].AsFloat();
  return value;
}

}  // namespace

REGISTER_TYPE(Material, Asset);

void Material::Describe(Type<Material>& type) {
  type.Fields<&Material::shader, &Material::values, &Material::keywords>();
  type.AfterLoad<&Material::TakeAuthoredValues>();
  type.Annotate(AssetKind{});
}

const std::shared_ptr<Material>& Material::Default(std::string_view shaderName) {
  auto& materials = DefaultMaterials::Instance().byShader;
  if (const auto known = materials.find(shaderName); known != materials.end()) return known->second;
  // The material is built before the map is touched, so one that throws leaves no entry behind.
  return materials.emplace(shaderName, std::make_shared<Material>(std::string(shaderName))).first->second;
}

Material::Material(std::string shaderName) : shader(std::move(shaderName)) { GetShader(); }

std::shared_ptr<Material> Material::Copy() const {
  auto copy = std::make_shared<Material>(shader);
  // Assigns only the ShaderValues part. The authored `values` and `keywords` are not copied, since
  // loading has already turned them into shader values.
  static_cast<ShaderValues&>(*copy) = *this;
  return copy;
}

const Shader& Material::FindShader() const {
  // Held in a member, so that the reference returned outlives this call.
  found = Shader::Find(shader);
  if (!found) throw std::runtime_error(fmt::format("There is no shader \"{}\"", shader));
  return *found;
}

Vec4 Material::GetVector(NameId name) const {
  const std::optional<Vec4> own = FindVector(name);
  return own ? *own : GetShader().defaults.FindVector(name).value_or(Vec4{});
}

Color Material::GetColor(std::string_view name) const {
  const Vec4 value = GetVector(name);
  return {value.x, value.y, value.z, value.w};
}

void Material::TakeAuthoredValues() {
  // Loading may have changed the shader's name, so what was found under the former one is dropped
  // first.
  found = nullptr;
  GetShader();
  for (const auto& [name, value] : values) SetVector(name, ReadValue(value));
  for (const std::string& keyword : keywords) SetKeyword(keyword, true);
}

}  // namespace engine
