/*
 * Passes each setting on to OpenGL only when it differs from the one last passed, which Change
 * both tests and records.
 */
#include "engine/render/device/pipeline.h"

namespace engine::gl {
namespace {

/// Whether `held` had to change; it then holds `value`.
template <class T, class U>
bool Change(T& held, U value) {
  if (held == static_cast<T>(value)) return false;
  held = static_cast<T>(value);
  return true;
}

// In the order of Switch, whose values index this table.
constexpr GLenum kCapabilities[] = {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE};

}  // namespace

void Pipeline::UseProgram(GLuint name) {
  if (Change(program, name)) glUseProgram(name);
}

void Pipeline::Enable(Switch which, bool on) {
  const auto index = static_cast<size_t>(which);
  if (!Change(switches[index], on)) return;
  on ? glEnable(kCapabilities[index]) : glDisable(kCapabilities[index]);
}

void Pipeline::BlendAdding(bool adds) {
  if (!Change(blendAdds, adds)) return;
  if (adds) {
    glBlendFunc(GL_ONE, GL_ONE);
  } else {
    // Colours come already multiplied by their alpha, hence GL_ONE. The stored alpha only shrinks:
    // 0.8 under a source alpha of 0.25 becomes 0.6.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
  }
}

void Pipeline::DepthMask(bool writes) {
  if (Change(depthWrites, writes)) glDepthMask(writes);
}

void Pipeline::CullFace(GLenum face) {
  if (Change(cullFace, face)) glCullFace(face);
}

void Pipeline::FrontFace(GLenum winding) {
  if (Change(frontFace, winding)) glFrontFace(winding);
}

}  // namespace engine::gl
