#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/shader_values.h"

namespace engine {

/// The text of a file in content/shaders and what its `#pragma` lines ask for. The device compiles it on first use.
class Shader {
 public:
  enum class Blend { Solid, Alpha, Additive };

  static constexpr int kMaxKeywords = 30;

  /// By its resource path, such as "Hidden/Grayscale". Null when there is no such file; throws for a faulty one.
  static std::shared_ptr<const Shader> Find(std::string_view name);

  std::string name;
  /// Small, and given in the order in which shaders are first asked for; compiled programs are kept by it.
  int id = 0;
  /// Both stages, with the includes expanded.
  std::string source;
  Blend blend = Blend::Solid;
  bool testsDepth = true;
  bool twoSided = false;
  /// A blended mesh shows only its nearest surface, not those inside or behind it.
  bool skinOnly = false;
  /// Draws no colour: its faces count on the stencil whether what is drawn lies inside the mesh, which is then shaded.
  bool shadowVolume = false;
  /// The keywords that the text tests, at most `kMaxKeywords`; each combination in use becomes a program of its own.
  std::vector<std::string> keywords;
  /// The same, as ShaderValues name them.
  std::vector<ShaderValues::NameId> keywordIds;
  ShaderValues defaults;
};

}  // namespace engine
