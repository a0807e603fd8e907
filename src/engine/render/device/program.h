#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/device/gl.h"
#include "engine/render/shader_values.h"

namespace engine {
class Shader;
}

namespace engine::gl {

/// The stamps of the values that one draw takes its shader values from, in the order in which they are asked; 0 for
/// none. Two draws with the same stamps are given the same values.
struct SourceStamps {
  /// Compared at every draw, without a call.
  bool operator==(const SourceStamps& other) const {
    uint64_t differ = 0;
    for (size_t index = 0; index < of.size(); ++index) differ |= of[index] ^ other.of[index];
    return differ == 0;
  }

  std::array<uint64_t, 5> of{};
};

/// A shader, compiled with some of its keywords.
class Program {
 public:
  /// A uniform whose name starts with an underscore: one that ShaderValues supply.
  struct Input {
    std::string name;
    ShaderValues::NameId id = 0;
    GLint location = -1;
    GLenum type = 0;
    int textureUnit = 0;
  };

  /// Throws GraphicsError with the compiler's complaint.
  Program(const Shader& shader, std::span<const std::string> keywords);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(name); }

  GLuint Name() const { return name; }
  /// Sets the input's value unless the program holds it already: the driver's work for a value is far more than the
  /// comparison.
  void Set(size_t input, Vec4 value) {
    std::optional<Vec4>& holds = held[input];
    if (holds && SameBits(*holds, value)) return;
    holds = value;
    Supply(inputs[input], value);
  }
  /// The place in `inputs` of the input of that name.
  std::optional<size_t> InputOf(ShaderValues::NameId name) const {
    if (name >= inputOfName.size() || inputOfName[name] < 0) return std::nullopt;
    return inputOfName[name];
  }

  /// The inputs that take numbers, and those that take textures.
  std::vector<Input> inputs;
  std::vector<Input> textures;
  /// What the inputs were last supplied from; while a draw's sources have these stamps, the
  /// program holds its values already.
  std::optional<SourceStamps> suppliedFrom;
  /// What the sources after the first give each input, by its place in `inputs`, and their stamps (the first's as 0).
  std::vector<Vec4> fromLaterSources;
  std::optional<SourceStamps> fromLaterSourcesOf;
  GLint toWorld = -1;
  GLint pose = -1;
  GLint lights = -1;
  GLint lightCount = -1;

 private:
  void FindUniforms();
  static void Supply(const Input& uniform, Vec4 value);

  GLuint name = 0;
  /// By the input's place in `inputs`; none until it is first set.
  std::vector<std::optional<Vec4>> held;
  /// By the name's id; -1 for a name that no input has.
  std::vector<int> inputOfName;
};

}  // namespace engine::gl
