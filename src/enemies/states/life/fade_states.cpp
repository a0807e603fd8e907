/*
 * Fades an enemy out and in, either with a bare animation or as a pair of states that hide it and
 * bring it back beyond its target. The invisible material stays on when the first half ends, and
 * it is the exit of the second half that puts the default one back, so the two have to follow one
 * another. Protection from hits is shorter and ends with the first half.
 */
#include "dungeon/rooms/room_reach.h"
#include "enemies/ai/state_controller.h"
#include "enemies/body/pluggable_enemy.h"
#include "enemies/info/enemy_info_item.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/render/material.h"
#include "engine/render/renderers/renderer.h"

namespace enemies {
namespace {

/// An animation and a timeline, and nothing more.
class GeneralFadeStateController : public TimelineState, public EntryAnimation {
  void OnEnter() override {
    TimelineState::OnEnter();
    PlayEntryAnimation(*owner);
  }
};
REGISTER_TYPE(GeneralFadeStateController, TimelineState, EntryAnimation);

/// One half of vanishing and coming back.
class VanishingState : public TimelineState {
 public:
  static void Describe(Type<VanishingState>& type) {
    // This class has no REGISTER_TYPE line to name its base, so it is named here.
    type.Base<TimelineState>();
    type.Fields<&VanishingState::meshRenderer>();
  }

 protected:
  void Wear(const std::shared_ptr<Material>& material) const {
    // The one material goes onto all the listed renderers, whatever they wore before, and none of
    // them may be null.
    for (const Ref<Renderer>& renderer : meshRenderer) renderer->SetSharedMaterial(material);
  }

 private:
  combat::DamageCalculation TimelineDamage() override { return PlainDamage(); }

  std::vector<Ref<Renderer>> meshRenderer;
};

/// Vanishes, and cannot be hit meanwhile.
class InvisibleInStateController : public VanishingState {
 public:
  static void Describe(Type<InvisibleInStateController>& type) {
    type.Fields<&InvisibleInStateController::invisibleMaterial, &InvisibleInStateController::animationName>();
  }

 private:
  void OnEnter() override {
    TimelineState::OnEnter();
    owner->Animator().SetTrigger("Invisible");
    // An empty name leaves the animation to the trigger alone.
    if (!animationName.empty()) owner->Animator().Play(animationName, kActionLayer, 0);
    Wear(invisibleMaterial);
    owner->SetInvicinbleFlag(true);
  }
  void OnExit() override {
    // Without this the enemy would stay invincible after the state, as the flag sits on the owner.
    owner->SetInvicinbleFlag(false);
    TimelineState::OnExit();
  }

  std::shared_ptr<Material> invisibleMaterial;
  std::string animationName;
};
REGISTER_TYPE(InvisibleInStateController, VanishingState);

/// Comes back on the far side of its target.
class InvisibleOutStateController : public VanishingState {
 public:
  static void Describe(Type<InvisibleOutStateController>& type) {
    type.Fields<&InvisibleOutStateController::defaultMaterial, &InvisibleOutStateController::preferDistance>();
  }

 private:
  void OnEnter() override {
    constexpr float kReach = 1;
    TimelineState::OnEnter();
    // The point lies past the target as seen from the enemy. With the enemy at 0, the aim point at
    // 5 along a unit direction and a preferDistance of 2, it is 7.
    const Vec3 wanted = owner->AimPoint() + owner->DirectionToTarget() * preferDistance;
    const std::optional<Vec3> point = Navigation::NearestPoint(wanted, kReach);
    // The mesh goes on behind a locked door, where it would be out of reach and its room could never be cleared.
    if (point && dungeon::InReach(owner->AimPoint(), *point)) {
      // The enemy keeps its own height and takes the rest from the mesh point. If no point
      // qualifies, it reappears where it vanished.
      owner->Self().SetPosition(WithY(*point, owner->Self().Position().y));
    }
    owner->Animator().SetTrigger("InvisibleOver");
    owner->InfoItem().SetEnableAttackHint(true);
  }
  // The share of the duration gone by sets the strength of the turn, so it grows as the state runs
  // on.
  void Act() override { owner->TurnToward(owner->DirectionToTarget(), GetNormalizedTime(duration)); }
  void OnExit() override {
    Wear(defaultMaterial);
    owner->InfoItem().SetEnableAttackHint(false);
    TimelineState::OnExit();
  }

  std::shared_ptr<Material> defaultMaterial;
  float preferDistance = 0;
};
REGISTER_TYPE(InvisibleOutStateController, VanishingState);

}  // namespace
}  // namespace enemies
