#pragma once

#include <array>
#include <cstdint>

#include "engine/render/device/gl.h"

namespace engine::gl {

/// The switches of the pipeline that the device sets, as it last set them: draw after draw with one shader changes none
/// of them, so none is set again. Each setter stands for the call of the same name. Forgotten at every picture, since
/// the device does not see what happens between pictures.
class Pipeline {
 public:
  enum class Switch : uint8_t { Blend, DepthTest, CullFace };

  void Forget() { *this = {}; }
  /// The making of a program puts it in use.
  void ForgetProgram() { program = kUnknown; }

  void UseProgram(GLuint name) {
    if (Change(program, name)) glUseProgram(name);
  }
  void Enable(Switch which, bool on) {
    constexpr GLenum kCapabilities[] = {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE};
    const auto index = static_cast<size_t>(which);
    if (Change(switches[index], on)) on ? glEnable(kCapabilities[index]) : glDisable(kCapabilities[index]);
  }
  /// Adds what is drawn, or lays it over what is there.
  void BlendAdding(bool adds) {
    if (!Change(blendAdds, adds)) return;
    if (adds) {
      glBlendFunc(GL_ONE, GL_ONE);
    } else {
      glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    }
  }
  void DepthMask(bool writes) {
    if (Change(depthWrites, writes)) glDepthMask(writes);
  }
  void CullFace(GLenum face) {
    if (Change(cullFace, face)) glCullFace(face);
  }
  void FrontFace(GLenum winding) {
    if (Change(frontFace, winding)) glFrontFace(winding);
  }

 private:
  static constexpr GLuint kUnknown = ~GLuint{0};
  static constexpr uint8_t kUnset = 0xff;

  /// Whether `held` had to change; it then holds `value`.
  template <class T, class U>
  static bool Change(T& held, U value) {
    if (held == static_cast<T>(value)) return false;
    held = static_cast<T>(value);
    return true;
  }

  GLuint program = kUnknown;
  GLenum cullFace = kUnknown;
  GLenum frontFace = kUnknown;
  std::array<uint8_t, 3> switches{kUnset, kUnset, kUnset};
  uint8_t blendAdds = kUnset;
  uint8_t depthWrites = kUnset;
};

}  // namespace engine::gl
