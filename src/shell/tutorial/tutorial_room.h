#pragma once

#include <vector>

#include "foundation/singletons.h"
#include "shell/tutorial/tutorial_enums.h"

namespace shell {

/// Something that gives way when a condition of the tutorial's room is met.
class IConditionAction {
 public:
  virtual ~IConditionAction() = default;
  virtual void AchiveConditionAction() = 0;
};

/// Opens the barriers of the tutorial's room.
class TutorialRoomDoorConditionManager : public Component, public SceneSingleton<TutorialRoomDoorConditionManager> {
 public:
  void RegisterConditionItem(ConditionConfig type, const Ref<IConditionAction>& conditionItem);
  void AchiveCondition(ConditionConfig type);

 private:
  OrderedMap<ConditionConfig, std::vector<Ref<IConditionAction>>> conditionItems;
};

}  // namespace shell
