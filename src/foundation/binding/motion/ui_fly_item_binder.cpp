#include "foundation/binding/motion/ui_fly_item_binder.h"

#include "engine/animation/animator.h"
#include "foundation/binding/model/cues.h"

namespace foundation {

REGISTER_TYPE(UIFlyItemBinder, Binder);

void UIFlyItemBinder::Describe(Type<UIFlyItemBinder>& type) {
  using T = UIFlyItemBinder;
  type.Fields<&T::sourcePath, &T::numberPath, &T::iconNamePath, &T::targetTypePath, &T::callbackPath,
              &T::powerUpItemNamePath, &T::itemTemplate, &T::targetType, &T::offset, &T::positionRange, &T::holdSpan,
              &T::moveSpeed>();
  type.Getters<&T::FlyDone>();
  type.Setters<&T::SetTriggerEvent, &T::SetNumber, &T::SetIconName, &T::SetTargetType, &T::SetPowerUpItemName,
               &T::SetFlyDone>();
}

void UIFlyItemBinder::CreateBindings() {
  Bind(sourcePath, this, "TriggerEvent");
  BindIfSet(numberPath, this, "Number");
  BindIfSet(iconNamePath, this, "IconName");
  BindIfSet(targetTypePath, this, "TargetType");
  callbackBinding = BindIfSet(callbackPath, this, "FlyDone", {.writesBack = true});
  BindIfSet(powerUpItemNamePath, this, "PowerUpItemName");
}

void UIFlyItemBinder::OnDestroy() {
  SetTriggerEvent(nullptr);
  Binder::OnDestroy();
}

void UIFlyItemBinder::SetTriggerEvent(const Ref<BooleanEvent>& value) {
  if (cue) cue->RemoveAll(this);
  cue = value;
  if (cue) cue->Add(this, &UIFlyItemBinder::OnCue);
}

void UIFlyItemBinder::SetFlyDone(bool value) {
  if (std::exchange(flyDone, value) != value) WriteBack(callbackBinding);
}

void UIFlyItemBinder::OnCue(bool fly) {
  if (!fly) return;
  // UNWIRED(UIItemFlyManager): the target is GetTarget(targetType, powerUpItemName) of the scene's manager, if any. Its
  // TargetType is an alias of FlyTargetType.
  const Ref<SceneObject> target;
  if (!target) return;
  SetFlyDone(false);
  for (int index = 0; index < number; ++index) Launch(index, *target);
}

void UIFlyItemBinder::Launch([[maybe_unused]] int index, SceneObject& target) {
  // UNWIRED(UIFlyItem): instantiate itemTemplate under the manager's flyItemParent at scale 1, within a sphere of
  // positionRange about this object; delayTime = holdSpan * index, indexOffset = index, duration = distance / moveSpeed
  // clamped to 0..maxFlyDuration; StartFlyingFromUI2UI(its position + offset, the target's + offset, OnItemLanded,
  // true); SetIcon(iconName) when iconNamePath is set.
  if (const Ref<Animator> animator = target.GetComponent<Animator>()) animator->SetTrigger("Enable");
}

void UIFlyItemBinder::OnItemLanded(const Ref<SceneObject>& target) {
  SetFlyDone(true);
  if (!target) return;
  // UNWIRED(UIItemFlyManager): PlayFlyDoneAudio(target).
  if (const Ref<Animator> animator = target->GetComponentInChildren<Animator>()) animator->SetTrigger("Scale");
}

}  // namespace foundation
