#pragma once

#include <string>

#include "dungeon/elements/fixture.h"
#include "engine/scene/component.h"

namespace dungeon {

/// A standing stone that marks some floors, and speaks to the hero who comes near.
class RuneStone : public Component, public IDungeonItem, public IPersistentElement {
 public:
  static void Describe(Type<RuneStone>& type);

  /// Its chance to appear.
  float Random() const;
  /// It has been used.
  bool TriggerLocked() const { return triggerLocked; }
  void LockTrigger() { triggerLocked = true; }

  void EnterRoom() override { triggerLocked = false; }
  void ExitRoom() override { triggerLocked = false; }
  dungeon::ElementType ElementType() const override { return ElementType::Normal; }
  void SetElementOwner(const std::shared_ptr<Element>&) override {}

 private:
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter | TriggerPhase::Exit; }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void SetHeroNear(bool near) const;

  Ref<SceneObject> tooltip;
  std::string audioName;
  bool triggerLocked = false;
};

}  // namespace dungeon
