#pragma once

#include <string>

#include "dungeon/dungeon_item.h"
#include "dungeon/floor/floor_minimap.h"
#include "engine/scene/component.h"
#include "foundation/states/hierarchical_state_machine.h"

namespace engine {
class ParticleSystem;
}

namespace dungeon {

/// A floor's exit. The hero steps on it, takes a rune, and stays while it charges.
class InGameLevelTeleporter : public Component, public IDungeonItem, public IMinimapItem {
 public:
  static void Describe(Type<InGameLevelTeleporter>& type);

  /// The rune has been taken.
  void GetCurrentRuneItemFinish();

  void EnterRoom() override;
  void ExitRoom() override;
  dungeon::ElementType ElementType() const override { return ElementType::Normal; }
  void SetElementOwner(const std::shared_ptr<Element>&) override {}
  Vec3 Position() const override { return Self().Position(); }
  std::shared_ptr<Sprite> IconSprite() const override { return minimapIcon; }

  /// Runs once.
  Callback<> LoadSceneAction;

 private:
  class IdleState;
  class WaitInputState;
  class TeleportChargeState;
  class LoadSceneState;

  void OnWake() override;
  void OnStart() override;
  void OnFrame() override { hsm.Update(); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OfferRunes();
  void OnEnterChooseRune();
  void OnExitChooseRune();

  Ref<ParticleSystem> chargeFx;
  Ref<SceneObject> tooltip;
  std::string audioName;
  float chargeDuration = 1;
  /// From the end of the charge to the leaving.
  float loadSceneDuration = 0;
  std::shared_ptr<Sprite> minimapIcon;
  bool enableDebug = false;

  HierarchicalStateMachine hsm{this};
};

}  // namespace dungeon
