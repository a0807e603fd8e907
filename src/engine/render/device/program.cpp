/*
 * Builds a program from one source text that serves both stages, then looks up its uniforms. The
 * constructor compiles and links, and FindUniforms sorts the uniforms whose names start with an
 * underscore into numbers and textures. Textures get their units once, here; numbers arrive later
 * through Set, which calls Supply when a value changes. A table from name id to place in `inputs`
 * lets a draw find an input without comparing strings.
 */
#include "engine/render/device/program.h"

#include <fmt/format.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/device/device.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/system/graphics_context.h"

namespace engine::gl {
namespace {

constexpr int kLongestLog = 2048;
constexpr int kLongestName = 128;

// The version must be the first line of a GLSL ES 3 shader, so the source that follows cannot have
// its own.
std::string Preamble(GLenum stage, std::span<const std::string> keywords) {
  std::string text = fmt::format(
      "#version 300 es\nprecision highp float;\nprecision highp int;\n#define MAX_JOINTS {}\n#define MAX_LIGHTS "
      "{}\n{}\n",
      Mesh::kMaxJoints, Device::kMaxLights,
      stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out" : "#define VARYING in");
  for (const std::string& keyword : keywords) text += fmt::format("#define {}\n", keyword);
  return text;
}

/// Returns the compiler's complaint, if it has one.
std::string AttachStage(GLuint program, GLenum kind, const std::string& source) {
  const GLuint stage = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(stage, 1, &text, nullptr);
  glCompileShader(stage);
  GLint compiled = 0;
  glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
  char log[kLongestLog] = "";
  if (!compiled) glGetShaderInfoLog(stage, kLongestLog, nullptr, log);
  glAttachShader(program, stage);
  // OpenGL only marks the stage here, and frees it once no program has it attached.
  glDeleteShader(stage);
  return log;
}

}  // namespace

Program::Program(const Shader& shader, std::span<const std::string> keywords) : name(glCreateProgram()) {
  std::string complaints;
  for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
    complaints += AttachStage(name, stage, Preamble(stage, keywords) + shader.source);
  }
  glLinkProgram(name);
  GLint linked = 0;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  // A stage that failed to compile makes the link fail too, so this one test covers both stages
  // and reports their complaints together.
  if (!linked) {
    char log[kLongestLog] = "";
    glGetProgramInfoLog(name, kLongestLog, nullptr, log);
    // The destructor does not run when a constructor throws, so the name is released here.
    glDeleteProgram(name);
    throw GraphicsError(fmt::format("Shader {}: {}{}", shader.name, complaints, log));
  }
  FindUniforms();
}

// Writes to the program in use, which must therefore be this one.
void Program::Supply(const Input& uniform, Vec4 value) {
  if (uniform.type == GL_FLOAT) glUniform1f(uniform.location, value.x);
  if (uniform.type == GL_FLOAT_VEC2) glUniform2fv(uniform.location, 1, glm::value_ptr(value));
  if (uniform.type == GL_FLOAT_VEC3) glUniform3fv(uniform.location, 1, glm::value_ptr(value));
  if (uniform.type == GL_FLOAT_VEC4) glUniform4fv(uniform.location, 1, glm::value_ptr(value));
}

void Program::FindUniforms() {
  glUseProgram(name);
  toWorld = glGetUniformLocation(name, "uToWorld");
  pose = glGetUniformLocation(name, "uPose");
  lights = glGetUniformLocation(name, "uLights");
  lightCount = glGetUniformLocation(name, "uLightCount");
  // A shader without one of these yields location -1, which OpenGL ignores.
  glUniform1i(glGetUniformLocation(name, "uPicture"), kPictureUnit);
  glUniform1i(glGetUniformLocation(name, "uGlow"), kGlowUnit);
  glUniform1i(glGetUniformLocation(name, "uNoise"), kNoiseUnit);
  glUniform1i(glGetUniformLocation(name, "uShadowMap"), kShadowUnit);

  GLint count = 0;
  glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
  int freeUnit = kFirstFreeUnit;
  for (GLint index = 0; index < count; ++index) {
    char uniform[kLongestName] = "";
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(name, index, kLongestName, nullptr, &size, &type, uniform);
    if (uniform[0] != '_') continue;
    const Input input{uniform, ShaderValues::Id(uniform), glGetUniformLocation(name, uniform), type};
    if (type != GL_SAMPLER_2D) {
      inputs.push_back(input);
      continue;
    }
    Input& texture = textures.emplace_back(input);
    texture.textureUnit = freeUnit++;
    glUniform1i(texture.location, texture.textureUnit);
  }
  held.resize(inputs.size());
  fromLaterSources.resize(inputs.size());
  for (size_t place = 0; place < inputs.size(); ++place) {
    const ShaderValues::NameId id = inputs[place].id;
    // Ids 3 and 7 give a table of eight entries, six of them -1. Textures are not entered.
    if (id >= inputOfName.size()) inputOfName.resize(id + 1, -1);
    inputOfName[id] = static_cast<int>(place);
  }
}

}  // namespace engine::gl
