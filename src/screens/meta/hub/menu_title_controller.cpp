/*
 * Keeps a canvas title hovering over a world object by projecting the object's position through
 * the world camera and back through the canvas's camera in each late frame. EnableContent sets the
 * target and camera that this step needs, and DisableContent clears them and hides the title by
 * its alpha.
 */
#include "screens/meta/hub/menu_title_controller.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "foundation/binding/converters/value_converter.h"

namespace screens {

REGISTER_TYPE(MenuTitleController, Component);

void MenuTitleController::Describe(Type<MenuTitleController>& type) {
  using T = MenuTitleController;
  type.Fields<&T::converterName, &T::content, &T::titleName, &T::titleIcon, &T::offset>();
}

void MenuTitleController::OnWake() {
  // Without a parent, or a canvas on it, uiCamera stays empty and OnLateFrame leaves the title
  // where it is.
  if (const auto canvas = Self().Parent() ? Self().Parent()->GetComponent<engine::Canvas>() : nullptr) {
    uiCamera = canvas->GetCamera();
    planeDistance = canvas->PlaneDistance();
  }
  content->SetAlpha(0);
}

void MenuTitleController::EnableContent(const std::string& titleIconName, const Ref<SceneObject>& target,
                                        const Ref<engine::Camera>& camera) {
  LoadTitleIconByName(titleIconName);
  content->SetAlpha(1);
  currentTarget = target;
  worldCamera = camera;
}

void MenuTitleController::DisableContent() {
  content->SetAlpha(0);
  currentTarget = nullptr;
  worldCamera = nullptr;
}

void MenuTitleController::LoadTitleIconByName(const std::string& iconName) {
  const auto converter = foundation::ValueConverterProvider::Instance().GetValueConverter(converterName);
  const Value converted = converter->Convert(iconName, ShapeOf<std::shared_ptr<Sprite>>());
  // A name that converts to no sprite leaves the former icon in place.
  if (converted.TryObject<Sprite>()) titleIcon->SetSprite(converted.As<std::shared_ptr<Sprite>>());
  titleIcon->SetNativeSize();
}

void MenuTitleController::OnLateFrame() {
  if (!currentTarget || !worldCamera || !uiCamera) return;
  Vec3 screen = worldCamera->WorldToScreenPoint(currentTarget->Position());
  // The projected z is the depth from the world camera. The way back needs the distance from the
  // canvas's camera, so the plane distance replaces it.
  screen.z = planeDistance;
  content->Self().SetPosition(uiCamera->ScreenToWorldPoint(screen) + offset);
}

}  // namespace screens
