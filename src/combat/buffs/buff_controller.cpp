/*
 * Keeps the list of buffs on one character. AddBuff either merges the newcomer into a buff of the
 * same name or spawns it below the character and attaches it. The ways of removing by name, by
 * kind or all at once go through RemoveWhere to the one RemoveBuff that tells the buff and the
 * icons. ApplyDamage lets the protective buffs change a hit, and the free functions at the end are
 * shortcuts that accept targets without a controller.
 */
#include "combat/buffs/buff_controller.h"

#include "combat/buffs/buff_data_model.h"
#include "combat/buffs/protection_buffs.h"
#include "combat/damage/spawned.h"
#include "engine/scene/templates.h"
#include "foundation/sensors/tag.h"
#include "screens/run/in_game_kpi_manager.h"

namespace combat {

REGISTER_TYPE(BuffController, Component);

void BuffController::Describe(Type<BuffController>& type) {
  type.Fields<&BuffController::debugBuff>();
  type.Methods<&BuffController::AddDebugBuff>();
}

Ref<IBuff> BuffController::AddBuff(const Ref<SceneObject>& buffTemplate, const std::function<void(IBuff&)>& init) {
  const Ref<IBuff> proto = buffTemplate->GetComponent<IBuff>();
  if (!proto) throw std::invalid_argument(buffTemplate->Name() + " is no buff");
  // Judged by the template before any merging, so renewed invincibility cures debuffs as well.
  if (proto->BuffName() == InvicinbleBuff::Invicinble) ClearDebuff();

  // A merge spawns nothing and doesn't run Attach, so OnAddBuff isn't called again and no second
  // icon appears.
  if (const Ref<IBuff> first = FirstNamed(proto->BuffName()); first && first->SurpportCombine()) {
    first->CombineBuff(*proto);
    if (init) init(*first);
    return first;
  }

  const Ref<SceneObject> object = Instantiate(buffTemplate, Self().Position(), Self().Rotation(), Self());
  object->SetActive(true);
  const Ref<IBuff> buff = object->GetComponent<IBuff>();
  // Comes before Attach, so OnAddBuff and the icon already see what `init` has set. A new buff has
  // no owner yet at this point.
  if (init) init(*buff);
  Attach(*buff);
  return buff;
}

void BuffController::Attach(IBuff& buff) {
  buff.SetOwner(this);
  buff.OnAddBuff();
  if (buff.IsDebuff() && IsPlayer()) screens::ReportKPI(data::KPIType::GotDebuff);
  // The newcomer isn't listed yet, or it would remove itself by its own tag. Its OnAddBuff has
  // already run when the older buff's OnRemoveBuff does.
  if (!buff.BuffTag().empty()) RemoveWhere([&](const IBuff& other) { return other.BuffTag() == buff.BuffTag(); });
  buffs.push_back(buff);
  if (const Ref<IBuffContext> icons = DataContext()) icons->AddBuff(buff);
}

void BuffController::RemoveBuff(IBuff& buff) {
  // Taken off the list before it is told, so a second removal of the same buff ends here.
  if (std::erase(buffs, Ref<IBuff>(buff)) == 0) return;
  buff.OnRemoveBuff();
  if (const Ref<IBuffContext> icons = DataContext()) icons->RemoveBuff(buff);
}

void BuffController::RemoveBuff(std::string_view buffName) {
  RemoveWhere([&](const IBuff& buff) { return buff.BuffName() == buffName; });
}

void BuffController::ConfirmBuffRemoved(const Ref<IBuff>& buff) {
  if (buff) RemoveBuff(*buff);
}

void BuffController::ClearDebuff() {
  RemoveWhere([](const IBuff& buff) { return buff.IsDebuff(); });
}

void BuffController::ClearBuff() {
  RemoveWhere([](const IBuff&) { return true; });
}

void BuffController::RemoveWhere(FunctionRef<bool(const IBuff&)> isToGo) {
  // Walks a copy, because RemoveBuff erases from `buffs`. An entry that went in the meantime is
  // ignored there.
  for (const Ref<IBuff>& buff : std::vector(buffs)) {
    if (buff && isToGo(*buff)) RemoveBuff(*buff);
  }
}

Ref<IBuff> BuffController::FirstNamed(std::string_view buffName) const {
  for (const Ref<IBuff>& buff : buffs) {
    if (buff && buff->BuffName() == buffName) return buff;
  }
  return nullptr;
}

bool BuffController::ApplyDamage(float& damage, GenericAttackType attackType) {
  // The shield comes first, and while there is one invincibility isn't asked.
  if (const Ref<ShieldBuff> shield = FirstNamed(ShieldBuff::Shield).As<ShieldBuff>()) {
    shield->ApplyDamage(damage);
  } else if (ContainsBuff(InvicinbleBuff::Invicinble)) {
    damage = 0;
    return true;
  }
  // A blow brought down to 0 is cancelled, but a control attack still goes through for its effect.
  // Invincibility above cancels both.
  return damage <= 0 && !IsControlAttack(attackType);
}

Ref<IBuffContext> BuffController::DataContext() const { return GetComponent<IBuffContext>(); }

bool BuffController::IsEnemy() const { return Self().HasTag(Tag::Enemy); }

bool BuffController::IsPlayer() const { return Self().HasTag(Tag::Player); }

Ref<IBuff> ApplyBuff(const SceneObject& target, const Ref<SceneObject>& buffTemplate) {
  if (!buffTemplate) return nullptr;
  const Ref<BuffController> controller = target.GetComponent<BuffController>();
  return controller ? controller->AddBuff(buffTemplate) : nullptr;
}

void InflictBuff(const SceneObject& target, const Ref<SceneObject>& buffTemplate, const Ref<SceneObject>& sender) {
  // Only buffs that are also an IProjectile take a sender. After a merge it is the older buff that
  // gets the new one.
  if (const Ref<IProjectile> harm = ApplyBuff(target, buffTemplate).As<IProjectile>()) harm->Init(sender, 0);
}

REGISTER_TYPE(BuffManager, Component);

void BuffManager::Describe(Type<BuffManager>& type) {
  type.Fields<&BuffManager::playerBuffConfig, &BuffManager::enemyBuffConfig>();
}

}  // namespace combat
