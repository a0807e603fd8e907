#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/device/gl.h"
#include "engine/render/shader_values.h"

namespace engine {
class Shader;
}

namespace engine::gl {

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

  void Use() const { glUseProgram(name); }

  std::vector<Input> inputs;
  GLint toWorld = -1;
  GLint pose = -1;
  GLint lights = -1;
  GLint lightCount = -1;

 private:
  void FindUniforms();

  GLuint name = 0;
};

}  // namespace engine::gl
