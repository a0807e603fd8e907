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

  void UseProgram(GLuint name);
  void Enable(Switch which, bool on);
  /// Adds what is drawn, or lays it over what is there.
  void BlendAdding(bool adds);
  void DepthMask(bool writes);
  void CullFace(GLenum face);
  void FrontFace(GLenum winding);

 private:
  static constexpr GLuint kUnknown = ~GLuint{0};
  static constexpr uint8_t kUnset = 0xff;

  GLuint program = kUnknown;
  GLenum cullFace = kUnknown;
  GLenum frontFace = kUnknown;
  std::array<uint8_t, 3> switches{kUnset, kUnset, kUnset};
  uint8_t blendAdds = kUnset;
  uint8_t depthWrites = kUnset;
};

}  // namespace engine::gl
