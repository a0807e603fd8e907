/*
 * Each late frame hands the camera the current material with the latest `blend`, or none while
 * `blend` is 0. The mode methods only choose which material that is.
 */
#include "presentation/screen/screen_gray_effect.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace presentation {

REGISTER_TYPE(ScreenGrayEffect, Component);

void ScreenGrayEffect::Describe(Type<ScreenGrayEffect>& type) {
  type.Fields<&ScreenGrayEffect::blend>();
  // After whoever drives the blend.
  type.Order(1000);
}

void ScreenGrayEffect::Init() {
  material = std::make_shared<Material>("Hidden/Grayscale");
  circleMaterial = std::make_shared<Material>("Hidden/CircleGrayscale");
  currentMaterial = circleMaterial;
}

void ScreenGrayEffect::ChangeToGray() {
  // Init also selects the circle material, so the plain one must be chosen after it.
  if (!material) Init();
  currentMaterial = material;
  SetEnabled(true);
}

// `currentMaterial` is null until Init has run.
void ScreenGrayEffect::OnLateFrame() {
  if (currentMaterial) currentMaterial->SetFloat("_Blend", blend);
  Show(blend != 0 ? currentMaterial : nullptr);
}

void ScreenGrayEffect::Show(std::shared_ptr<Material> effect) {
  if (const Ref<Camera> camera = GetComponent<Camera>()) camera->SetScreenEffect(std::move(effect));
}

}  // namespace presentation
