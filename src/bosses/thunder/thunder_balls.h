#pragma once

#include <string>
#include <vector>

#include "combat/damage/damage_args.h"

namespace bosses {

class BossThunderBall;

/// A state that sends thunder balls out, and hears what becomes of them.
class IThunderBallController {
 public:
  virtual ~IThunderBallController() = default;
  /// The player has stopped it.
  virtual void DoInteraction(BossThunderBall& ball) = 0;
  /// It has reached the boss.
  virtual void CollectAction(BossThunderBall& ball) = 0;
  virtual void Recycle(SceneObject& ball) = 0;
};

/// A ball of lightning that drifts backwards, and so toward the boss that it was made looking away from.
class BossThunderBall : public Component {
 public:
  static void Describe(Type<BossThunderBall>& type);

  void InitThunderBall(const Component& controller);
  void Kill();
  void SetEnableMove(bool value) { enableMove = value; }

 protected:
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter; }
  void OnTriggerEnter(Collider& other) override;
  void StopByPlayer(const Ref<SceneObject>& hitTemplate);

 private:
  void OnFrame() override;

  bool enableMove = false;
  float moveSpeed = 0;
  Ref<SceneObject> collectTemplate;
  Ref<IThunderBallController> ballController;
};

/// Nothing stops it.
class BlueThunderBall : public BossThunderBall {};

/// A touch stops it.
class GreenThunderBall : public BossThunderBall {
 public:
  static void Describe(Type<GreenThunderBall>& type);

 private:
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter; }
  void OnTriggerEnter(Collider& other) override;

  std::vector<std::string> targetTag;
  Ref<SceneObject> hitTemplate;
};

/// A blow stops it.
class RedThunderBall : public BossThunderBall, public combat::IDamageable {
 public:
  static void Describe(Type<RedThunderBall>& type);

  combat::DamageFeedback Damage(const combat::SharedDamage& args) override;

 private:
  Ref<SceneObject> hitTemplate;
};

}  // namespace bosses
