/*
 * Turns a true cue from the view model into a burst of icons that fly to the target registered for
 * a reward kind. The cue reaches OnCue, which clears the done flag and launches the icons; each
 * landing comes back through OnItemLanded. The flag goes to the view model through the one binding
 * that writes back.
 */
#include "presentation/flights/ui_fly_item_binder.h"

#include "engine/animation/animator.h"
#include "engine/scene/templates.h"
#include "foundation/binding/model/cues.h"
#include "presentation/flights/ui_fly_item.h"
#include "presentation/flights/ui_item_fly_manager.h"

namespace presentation {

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
  // Kept because SetFlyDone needs it to write the flag back.
  callbackBinding = BindIfSet(callbackPath, this, "FlyDone", {.writesBack = true});
  BindIfSet(powerUpItemNamePath, this, "PowerUpItemName");
}

void UIFlyItemBinder::OnDestroy() {
  // Unsubscribes, so that the cue does not call a binder that is gone.
  SetTriggerEvent(nullptr);
  Binder::OnDestroy();
}

void UIFlyItemBinder::SetTriggerEvent(const Ref<BooleanEvent>& value) {
  // Leaving the old cue first keeps a single subscription, even when the same cue is set twice.
  if (cue) cue->RemoveAll(this);
  cue = value;
  if (cue) cue->Add(this, &UIFlyItemBinder::OnCue);
}

void UIFlyItemBinder::SetFlyDone(bool value) {
  // Writes back only on a change: when five icons land, the first sets the flag and the other four
  // write nothing.
  if (std::exchange(flyDone, value) != value) WriteBack(callbackBinding);
}

void UIFlyItemBinder::OnCue(bool fly) {
  if (!fly) return;
  const auto manager = UIItemFlyManager::Existing();
  const Ref<SceneObject> target = manager ? manager->GetTarget(targetType) : nullptr;
  if (!target) return;
  // Lowered before the launch, so that this burst's first landing counts as a change.
  SetFlyDone(false);
  for (int index = 0; index < number; ++index) Launch(index, *target);
}

void UIFlyItemBinder::Launch(int index, SceneObject& target) {
  const auto manager = UIItemFlyManager::Instance();
  const auto item = Instantiate(itemTemplate, manager->flyItemParent)->GetComponent<UIFlyItem>();
  const Vec3 start = Self().Position() + Random::InsideUnitSphere() * positionRange;
  item->Self().SetLocalScale(Vec3(1));
  item->indexOffset = static_cast<float>(index);
  // With a holdSpan of 0.1, the third icon has index 2 and waits 0.2 seconds after its tumble.
  item->delayTime = holdSpan * item->indexOffset;
  // A distance of 6 at a moveSpeed of 4 would take 1.5 seconds; a maxFlyDuration of 1 cuts that to
  // 1, so distant icons fly faster.
  item->duration = Clamp(glm::distance(start, target.Position()) / moveSpeed, 0, manager->maxFlyDuration);
  item->StartFlyingFromUI2UI(start + offset, target.Position() + offset,
                             {this, [this, goal = Ref(&target)] { OnItemLanded(goal); }}, true);
  if (!iconNamePath.empty()) item->SetIcon(iconName);
  if (const Ref<Animator> animator = target.GetComponent<Animator>()) animator->SetTrigger("Enable");
}

void UIFlyItemBinder::OnItemLanded(const Ref<SceneObject>& target) {
  SetFlyDone(true);
  // The flag is raised even when the target is null; only the animation needs it.
  if (!target) return;
  if (const Ref<Animator> animator = target->GetComponentInChildren<Animator>()) animator->SetTrigger("Scale");
}

}  // namespace presentation
