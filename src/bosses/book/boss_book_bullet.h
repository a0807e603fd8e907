#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bosses/boss_parts.h"
#include "combat/skills/summoned_blade.h"
#include "engine/scene/layers.h"

namespace engine {
class Animator;
class Material;
class Renderer;
}  // namespace engine

namespace bosses {

/// A flying weapon that burns away at its end.
class DissolvingWeapon : public Summoned {
 public:
  static void Describe(Type<DissolvingWeapon>& type);

 protected:
  void HoldDissolve() const;
  void PlayDissolve(Renderer& renderer) const;

  float dissolveTime = 0;

 private:
  Ref<Animator> dissolveAnimator;
  std::shared_ptr<Material> dissolveMaterial;
};

/// A blade that homes in at a fixed height and glances off walls.
class BossBookBullet : public DissolvingWeapon, public combat::ISummonedBlade {
 public:
  static void Describe(Type<BossBookBullet>& type);

  void InitBookBullet(const Ref<SceneObject>& newTarget, SceneObject& sender, float damagePoint) override;
  /// For a page that the player summons.
  void Arm(float life, std::vector<std::string> reactsTo, std::vector<std::string> hurts,
           const combat::DamageArgs& hit) override {
    lifeTime = life;
    targetTag = std::move(reactsTo);
    damageTag = std::move(hurts);
    damage = hit;
  }

 private:
  void OnFrame() override;
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter; }
  void OnTriggerEnter(Collider& other) override;
  void Bounce();
  void Dissolve();

  float moveSpeed = 0;
  float lifeTime = 0;
  float lockSpeed = 0;
  /// What it reacts to, and among those what it hurts.
  std::vector<std::string> targetTag;
  std::vector<std::string> damageTag;
  LayerMask wallLayer;
  Ref<SceneObject> hitTemplate;
  combat::DamageArgs damage;
  float targetY = 0;
  Ref<Renderer> bookRenderer;
  /// Hidden when it dissolves.
  std::vector<Ref<SceneObject>> disableTarget;
  Ref<SceneObject> target;
  float timeElapsed = 0;
  bool isDissolving = false;
};

}  // namespace bosses
