#pragma once

#include <string>

#include "dungeon/elements/fixture.h"
#include "foundation/states/hierarchical_state_machine.h"

namespace engine {
class ParticleSystem;
}

namespace dungeon {

/// A floor's exit. The hero steps on it, takes a rune, and stays while it charges.
class InGameLevelTeleporter : public Landmark {
 public:
  static void Describe(Type<InGameLevelTeleporter>& type);

  /// The rune has been taken.
  void GetCurrentRuneItemFinish();

  void EnterRoom() override;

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
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhases::All(); }
  void OnTriggerEnter(Collider& other) override;
  /// A hero who stood on it before the tutorial came to it is offered it as soon as the tutorial does.
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  /// The escorts that the hero on it has brought: they keep a step behind the hero, so they would stop short of it.
  void TakeOverEscorts() const;
  void OfferRunes();
  void OnEnterChooseRune();
  void OnExitChooseRune();

  Ref<ParticleSystem> chargeFx;
  Ref<SceneObject> tooltip;
  std::string audioName;
  float chargeDuration = 1;
  /// From the end of the charge to the leaving.
  float loadSceneDuration = 0;
  /// How near to its middle an escort must be while the hero stands on it, in metres.
  float escortReach = 4.5f;
  bool enableDebug = false;

  HierarchicalStateMachine hsm{this};
};

}  // namespace dungeon
