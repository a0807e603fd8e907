#pragma once

#include <glm/vec2.hpp>

#include "engine/render/device/gl.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// A framebuffer to draw into.
class Target {
 public:
  enum class Kind {
    /// Colour that shaders can read.
    Flat,
    /// The same, with depth.
    Deep,
    /// Multisampled colour and depth, which can only be copied out.
    Smooth,
    /// Depth that shaders can compare against.
    Shadow,
  };

  Target(Kind kind, glm::ivec2 size);

  glm::ivec2 Size() const { return size; }
  GLuint Picture() const { return image; }
  void Bind() const;
  /// Copies the colour to a framebuffer of the same size; 0 is the window.
  void CopyTo(GLuint destination) const;
  void CopyTo(const Target& destination) const { CopyTo(destination.framebuffer); }
  /// The colour, made opaque.
  Texture Read() const;

 private:
  void AttachImage(GLenum attachment, GLenum format);
  void AttachBuffer(GLuint buffer, GLenum attachment, GLenum format, int samples);

  glm::ivec2 size;
  Framebuffer framebuffer;
  Image image;
  Renderbuffer colorBuffer;
  Renderbuffer depthBuffer;
};

}  // namespace engine::gl
