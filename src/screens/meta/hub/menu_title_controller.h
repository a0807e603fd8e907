#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/singletons.h"

namespace engine {
class Camera;
class CanvasGroup;
class Image;
class Label;
}  // namespace engine

namespace screens {

/// The title that floats over the hub's zone where the avatar stands. It lies directly under a canvas with a camera.
class MenuTitleController : public Component, public SceneSingleton<MenuTitleController> {
 public:
  static void Describe(Type<MenuTitleController>& type);

  void EnableContent(const std::string& titleIconName, const Ref<SceneObject>& target,
                     const Ref<engine::Camera>& camera);
  void DisableContent();
  void LoadTitleIconByName(const std::string& iconName);

  const Ref<SceneObject>& CurrentTarget() const { return currentTarget; }

 private:
  void OnWake() override;
  void OnLateFrame() override;

  std::string converterName = "IconNameConverter";
  Ref<engine::CanvasGroup> content;
  Ref<engine::Label> titleName;
  Ref<engine::Image> titleIcon;
  Ref<engine::Camera> uiCamera;
  float planeDistance = 0;
  Vec3 offset{};
  Ref<SceneObject> currentTarget;
  Ref<engine::Camera> worldCamera;
};

}  // namespace screens
