#pragma once

#include <memory>
#include <string>

#include "combat/damage/damage_args.h"
#include "combat/damage/spawned.h"
#include "combat/damage/targets.h"
#include "dungeon/dungeon_item.h"

namespace engine {
class NavObstacle;
}
namespace enemies {
class EnemyInfoItem;
}

namespace combat {

/// A pot or a crate: a room element that breaks under blows and drops what it held.
class BreakableElement : public Component,
                         public IDamageable,
                         public IDynamicGroupElement,
                         public IFirearmTarget,
                         public dungeon::IDungeonItem {
 public:
  static void Describe(Type<BreakableElement>& type);
  /// False for a blow whose sender has its back to where `direction` leads.
  static bool CheckDamageValid(const DamageArgs& args, const Ref<SceneObject>& sender, Vec3 direction);

  float HP() const { return currentHp; }
  float HpAmount() const { return InverseLerp(0, hp, currentHp); }

  Vec3 TargetPosition() const override { return Self().Position(); }
  bool ValidLockState() const override { return !isDead; }
  bool IsDead() const override { return isDead; }
  DamageFeedback Damage(const SharedDamage& args) override;
  /// For good: its room does not create it again.
  void Kill() override;

  void EnterRoom() override;
  void ExitRoom() override { Kill(); }
  dungeon::ElementType ElementType() const override { return dungeon::ElementType::Breakable; }
  void SetElementOwner(const std::shared_ptr<dungeon::Element>& element) override { owner = element; }

 protected:
  void OnWake() override { currentHp = hp; }
  virtual void SetEnablePhysic(bool flag);

  bool Accepts(const DamageArgs& args) const;
  /// Shows the number and the health bar.
  void LoseHp(const DamageArgs& args);
  void PlayAtOffset(const Ref<SceneObject>& fxTemplate) const;

  Ref<SceneObject> brokenFx;
  /// Sounds when it breaks.
  std::string audioName;
  bool isDead = false;

 private:
  void OnCheckContent() override;

  void Break();
  void DropLoot();

  Ref<Collider> physicCollider;
  Ref<NavObstacle> obstacle;
  Ref<SceneObject> hitFx;
  /// A health bar over it, for a sturdy one; none for most.
  Ref<enemies::EnemyInfoItem> infoItem;
  /// Where its effects appear.
  Vec3 offset{};
  /// With none it breaks at any touch of an attack.
  float hp = 0;
  std::string dropConfigID;
  float currentHp = 0;
  std::weak_ptr<dungeon::Element> owner;
};

}  // namespace combat
