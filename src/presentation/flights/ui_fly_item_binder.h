#pragma once

#include <string>

#include "foundation/binding/binders/binder.h"
#include "foundation/binding/motion/fly_target_type.h"

namespace foundation {
class BooleanEvent;
}

namespace presentation {

/// On a view model's cue, sends a burst of icons from its object to a counter, and reports when the first has landed.
class UIFlyItemBinder final : public Binder {
 public:
  static void Describe(Type<UIFlyItemBinder>& type);

  void SetTriggerEvent(const Ref<BooleanEvent>& value);
  void SetNumber(int value) { number = value; }
  void SetIconName(std::string value) { iconName = std::move(value); }
  void SetTargetType(FlyTargetType value) { targetType = value; }
  void SetPowerUpItemName(std::string value) { powerUpItemName = std::move(value); }
  bool FlyDone() const { return flyDone; }
  void SetFlyDone(bool value);

 private:
  void CreateBindings() override;
  void OnDestroy() override;
  void OnCue(bool fly);
  void Launch(int index, SceneObject& target);
  void OnItemLanded(const Ref<SceneObject>& target);

  std::string sourcePath;
  std::string numberPath;
  std::string iconNamePath;
  std::string targetTypePath;
  std::string callbackPath;
  std::string powerUpItemNamePath;
  Ref<SceneObject> itemTemplate;
  FlyTargetType targetType = FlyTargetType::StelaChapterReward;
  Vec3 offset{};
  /// The radius within which the icons appear.
  float positionRange = 0;
  /// Seconds between the starts of two icons.
  float holdSpan = 0;
  float moveSpeed = 1;

  Ref<BooleanEvent> cue;
  Ref<Binding> callbackBinding;
  int number = 1;
  std::string iconName;
  std::string powerUpItemName;
  bool flyDone = false;
};

}  // namespace presentation
