/*
 * Gives a framebuffer its attachments by kind: images where a later pass samples the result,
 * renderbuffers where none does. Sizes are fixed at construction, so another size needs another
 * Target. A multisampled target is read by way of CopyTo, which resolves it into a single-sampled
 * one.
 */
#include "engine/render/device/target.h"

#include <algorithm>

#include "engine/system/graphics_context.h"

namespace engine::gl {
namespace {

/// Every ES 3 device has this many.
constexpr int kSamples = 4;

}  // namespace

Target::Target(Kind kind, glm::ivec2 size) : size(size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  switch (kind) {
    case Kind::Deep:
      AttachBuffer(depthBuffer, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, 0);
      [[fallthrough]];
    case Kind::Flat:
      AttachImage(GL_COLOR_ATTACHMENT0, GL_RGBA8);
      break;
    case Kind::Smooth:
      AttachBuffer(colorBuffer, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples);
      AttachBuffer(depthBuffer, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, kSamples);
      break;
    case Kind::Shadow:
      AttachImage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16);
      // Sampling then yields the outcome of a depth comparison rather than the depth, as a shadow
      // sampler requires.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
      break;
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw GraphicsError("The device cannot draw a picture of this size");
  }
}

void Target::AttachImage(GLenum attachment, GLenum format) {
  BindImage(kUploadUnit, image);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, image, 0);
}

// With 0 samples the storage is single-sampled, which lets it stand beside a plain image in a Deep
// target.
void Target::AttachBuffer(GLuint buffer, GLenum attachment, GLenum format, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void Target::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

void Target::CopyTo(GLuint destination) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  // Only colour is copied, so the destination keeps its own depth. Resolving samples demands equal
  // rectangles on both sides.
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Texture Target::Read() const {
  std::vector<Pixel> pixels(static_cast<size_t>(size.x) * size.y);
  Bind();
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (Pixel& pixel : pixels) pixel.a = 255;
  const auto row = [&](int y) { return pixels.begin() + y * size.x; };
  // OpenGL gives the bottom row first, so rows trade places: of three, 0 and 2 swap and the middle
  // one stays.
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
  return {size.x, size.y, std::move(pixels)};
}

}  // namespace engine::gl
