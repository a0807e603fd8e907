/*
 * Ties the lifetime of OpenGL objects to C++ values and gathers the texture calls and unit numbers
 * that the device code shares. Handles are made and destroyed through OpenGL, so its context must
 * be current at both times.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace engine::gl {

/// Owns one object of OpenGL's.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
 public:
  Handle() { Generate(1, &name); }
  // The source is left with name 0, which OpenGL's delete calls ignore.
  Handle(Handle&& other) noexcept : name(std::exchange(other.name, 0)) {}
  Handle& operator=(Handle&& other) noexcept {
    // The object held until now passes to `other` and is deleted with it.
    std::swap(name, other.name);
    return *this;
  }
  ~Handle() { Delete(1, &name); }

  operator GLuint() const { return name; }

 private:
  GLuint name = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Image = Handle<glGenTextures, glDeleteTextures>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

/// For the texture that is bound.
inline void SetSampling(GLint minifying, GLint wrapping) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifying);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapping);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapping);
}

// Leaves the unit active, so a SetSampling that follows acts on this image.
inline void BindImage(int unit, GLuint image) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, image);
}

/// Texture units. Those of a shader's own samplers follow the last.
enum Unit { kUploadUnit, kPictureUnit, kGlowUnit, kNoiseUnit, kShadowUnit, kFirstFreeUnit };

}  // namespace engine::gl
