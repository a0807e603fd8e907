/*
 * Takes a breakable from entering the room to its removal. EnterRoom restores it, Damage wears
 * down its hit points, and Break plays the effects and drops the loot before Kill marks the room's
 * element dead and frees the object. Kill is also reached without Break, when the room is left or
 * a bomb has exploded, and then nothing is dropped here.
 */
#include "combat/breakables/breakable_element.h"

#include "data/config/game_data_set.h"
#include "dungeon/drops/drop_controller.h"
#include "dungeon/elements/element.h"
#include "enemies/info/enemy_info_item.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "foundation/values/math_utility.h"
#include "presentation/audio/game_audio_manager.h"
#include "screens/run/in_game_kpi_manager.h"
#include "screens/run/pops/damage_pop_controller.h"

namespace combat {
namespace {

// Compared with the angle between the sender's forward and the direction to the target: 90 passes,
// 120 is refused.
constexpr float kWidestBlow = 100;
// Hit points this close to zero count as none.
constexpr float kNoHp = 0.001f;

}  // namespace

REGISTER_TYPE(BreakableElement, Component, IDamageable, dungeon::IDungeonItem);

void BreakableElement::Describe(Type<BreakableElement>& type) {
  type.Fields<&BreakableElement::physicCollider, &BreakableElement::obstacle, &BreakableElement::brokenFx,
              &BreakableElement::hitFx, &BreakableElement::offset, &BreakableElement::hp,
              &BreakableElement::dropConfigID, &BreakableElement::audioName, &BreakableElement::infoItem>();
  type.Getters<&BreakableElement::HP, &BreakableElement::IsDead>();
}

// Blows that cover the whole area have no facing, and without a sender there is none to test; both
// pass.
bool BreakableElement::CheckDamageValid(const DamageArgs& args, const Ref<SceneObject>& sender, Vec3 direction) {
  if (args.attackType == GenericAttackType::AllArea || args.Has(AdditionalEffect::AllArea)) return true;
  return !sender || Angle(sender->Forward(), direction) < kWidestBlow;
}

bool BreakableElement::Accepts(const DamageArgs& args) const {
  const Vec3 direction = args.sender ? Flat(Self().Position() - args.sender->Position()) : Vec3{};
  return CheckDamageValid(args, args.sender, direction);
}

DamageFeedback BreakableElement::Damage(const SharedDamage& args) {
  // Another hit of the same blast may have broken it already.
  if (isDead) return DamageFeedback::Fail;
  // Tests the configured hp, not what is left. With none, any hit breaks it, without the facing
  // test, a number or a bar.
  if (!MathUtility::Approximately(hp, 0, kNoHp)) {
    if (!Accepts(*args)) return DamageFeedback::Fail;
    LoseHp(*args);
    // With an hp of 30 and blows of 10, the first two leave 20 and 10 and play hitFx; the third
    // leaves 0 and goes on to Break.
    if (currentHp > 0) {
      PlayAtOffset(hitFx);
      return DamageFeedback::IgnoreAttackFx;
    }
  }
  Break();
  return DamageFeedback::IgnoreAttackFx;
}

void BreakableElement::LoseHp(const DamageArgs& args) {
  currentHp -= args.damagePoint;
  if (const auto pops = screens::DamagePopController::Existing()) {
    pops->PopElement(args.damagePoint, Self().Position() + kUp, args.additionalEffect, false);
  }
  if (infoItem) {
    infoItem->SetFillAmount(HpAmount());
    // The bar shows from the first blow that it survives, and the last one hides it.
    if (currentHp > 0) {
      infoItem->ActiveInfo();
    } else {
      infoItem->HiddenInfo();
    }
  }
}

void BreakableElement::Break() {
  PlayAtOffset(brokenFx);
  presentation::PlaySound(audioName);
  DropLoot();
  // Last, because the effects, the sound and the loot still need the object.
  Kill();
}

// Needs both a DropController on the same object and a configured ID; otherwise it breaks without
// loot.
void BreakableElement::DropLoot() {
  const auto drops = GetComponent<dungeon::DropController>();
  if (!drops || dropConfigID.empty()) return;
  drops->Fill(data::GameDataSet::Instance().GetDropConfigData(dropConfigID));
  drops->DropWithoutDelay();
}

void BreakableElement::Kill() {
  screens::ReportKPI(data::KPIType::GPEDestroy);
  isDead = true;
  // The owner is held weakly, so the element may already be gone.
  if (const auto element = owner.lock()) element->markDead = true;
  FreeElement(Self());
}

// Undoes what an earlier use left behind: the disabled collider, lost hit points, the dead mark
// and the bar. SetEnablePhysic is virtual, so a derived class restores its own parts here too.
void BreakableElement::EnterRoom() {
  SetEnablePhysic(true);
  currentHp = hp;
  isDead = false;
  if (infoItem) {
    infoItem->SetFillAmount(1);
    infoItem->HiddenInfo();
    infoItem->SetEnableTenacity(false);
  }
}

void BreakableElement::SetEnablePhysic(bool flag) {
  physicCollider->SetEnabled(flag);
  if (obstacle) obstacle->SetEnabled(flag);
}

void BreakableElement::PlayAtOffset(const Ref<SceneObject>& fxTemplate) const {
  // The offset is in the object's own space, so the effect follows its rotation.
  SpawnFx(fxTemplate, Self().TransformPoint(offset));
}

void BreakableElement::OnCheckContent() {
  // SetEnablePhysic relies on this collider, while the obstacle is optional.
  if (!physicCollider) Log::Error(this, "A breakable needs its physicCollider");
}

}  // namespace combat
