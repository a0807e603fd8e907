#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dungeon/elements/fixture.h"
#include "engine/core/curve.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine
namespace foundation {
class SensorController;
}

namespace dungeon {

class DropController;

/// A chest. It spills its loot a moment after it has been opened, and then fades.
class TreasureBox : public Fixture {
 public:
  static void Describe(Type<TreasureBox>& type);

  /// Lets it grow out of the floor. It cannot be opened until it is out.
  void EnableTreasureMove();
  void ExcuteAction() override;
  void EnterRoom() override;
  void ExitRoom() override;
  dungeon::ElementType ElementType() const override { return dungeon::ElementType::DropItem; }
  bool IsOpened() const { return isDead; }

  /// Rows of the drop table, by the run's treasure drop index.
  std::vector<std::string> dropConfigID;
  /// Closed to the hero for now.
  bool ignoreCollect = false;

 protected:
  /// Follows the opening.
  virtual void CollectTreasure() {}

  Ref<ParticleSystem> idleFx;
  bool isDead = false;

 private:
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhases::All(); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Routine Rise();
  void Greet();
  void DropLoot() const;
  /// For its clips.
  void PlayFx(const std::string& fxName) const;

  Ref<Animator> animator;
  Ref<DropController> dropController;
  std::vector<Ref<ParticleSystem>> effects;
  float delayKillTime = 1;
  float dropTreasureTime = 1;
  Curve treasureMoveCurve;
  Curve treasureScaleCurve;
  std::string openAudioName;
  /// A touch opens it, rather than the attack button.
  bool collideOpen = false;

  bool enableMove = false;
  /// The hero is in its trigger, and it has yet to react.
  bool heroWaits = false;
};

/// A chest that takes a key, and shows from a few steps away whether the hero has one.
class LockedTreasureBox : public TreasureBox {
 public:
  static void Describe(Type<LockedTreasureBox>& type);

  void ExcuteAction() override;
  void EnterRoom() override { Fixture::EnterRoom(); }
  /// Whether the hero carries the key that it takes, as its hint shows.
  bool HoldsKey() const;

 private:
  void OnStart() override;
  void CollectTreasure() override;
  void ShowHint() const;
  void HideHint() const;

  Ref<SensorController> sensor;
  std::string keyID;
  Ref<SceneObject> hintRoot, hasKey, noKey;
};

}  // namespace dungeon
