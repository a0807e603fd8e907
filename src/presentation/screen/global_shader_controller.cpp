/*
 * Publishes a pivot, range, colours and ramp texture as global shader values, along with the
 * pivot's depth from the camera. UpdateShader compares each with the value it last sent and writes
 * only those that differ. The fog keyword is switched separately.
 */
#include "presentation/screen/global_shader_controller.h"

#include "engine/render/camera.h"
#include "engine/render/shader_values.h"
#include "engine/ui/sprites/sprite.h"
#include "presentation/camera/camera_effect_controller.h"

namespace presentation {
namespace {

constexpr std::string_view kFogKeyword = "CUSTOM_FOG_ON";

template <class T>
bool TakeChange(T& last, const T& current) {
  // Stores the new value and compares the old one with it: 3 followed by 5 gives true, and another
  // 5 gives false.
  return std::exchange(last, current) != current;
}

}  // namespace

REGISTER_TYPE(GlobalShaderController, Component);

void GlobalShaderController::Describe(Type<GlobalShaderController>& type) {
  using T = GlobalShaderController;
  type.Fields<&T::range, &T::pivotPoint, &T::texture, &T::startColor, &T::endColor>();
}

void GlobalShaderController::EnableShaderLight() { ShaderValues::Global().SetKeyword(kFogKeyword, true); }

void GlobalShaderController::DisableShaderLight() { ShaderValues::Global().SetKeyword(kFogKeyword, false); }

void GlobalShaderController::UpdateShader() {
  ShaderValues& global = ShaderValues::Global();
  const Vec3 pivot = PivotPosition();
  if (TakeChange(lastPivotPosition, pivot)) global.SetVector("_G_PivotPosition", {pivot, 0});
  if (TakeChange(lastRange, range)) global.SetFloat("_G_Range", range);
  if (TakeChange(lastStartColor, startColor)) global.SetColor("_G_ColorStart", startColor);
  if (TakeChange(lastEndColor, endColor)) global.SetColor("_G_ColorEnd", endColor);
  if (TakeChange(previousTex, texture)) global.SetTexture("_G_ColorRamp", texture ? texture->GetTexture() : nullptr);

  const auto rig = CameraEffectController::Existing();
  // Checked apart from the pivot's position, because a moving camera changes the depth of a still
  // pivot. Without a rig the last depth stays.
  if (rig && TakeChange(previousDepth, rig->MainCamera()->WorldToScreenPoint(pivot).z)) {
    global.SetFloat("_G_PlayerDepth", previousDepth);
  }
}

}  // namespace presentation
