/*
 * Turns item ids into running characteristics and passes game events on to them. The setters
 * reduce their argument to an id and hand it to Fill, which empties the slot, looks up the row and
 * then shares or creates an instance. Apply, CheckIgnoreDamage and ClearState work on the list
 * that Held builds anew for each call. Init must run before the suit's values can reach the
 * player's attributes, since Modify is called through the modifier controller.
 */
#include "combat/characteristics/weapon_characteristic_controller.h"

#include "data/config/game_data_set.h"
#include "data/models/gear/weapon_item_model.h"
#include "data/records/item_records.h"
#include "engine/scene/templates.h"

namespace combat {
namespace {

std::string CharacteristicOf(const Ref<data::WeaponItemModel>& item) {
  return item ? item->NestMessage()->CharacteristicItem()->ItemID() : "";
}

}  // namespace

REGISTER_TYPE(WeaponCharacteristicController, Component, ICharacteristicController);

void WeaponCharacteristicController::Init() { GetComponent<data::IModifierController>()->AddModifier(this); }

void WeaponCharacteristicController::SetCharacteristic(const Ref<data::WeaponItemModel>& weapon, bool scriptable) {
  Fill(currentWeaponCharacteristic, CharacteristicOf(weapon), scriptable);
}

void WeaponCharacteristicController::SetEquipmentCharacteristic(data::EquipmentType type,
                                                                const Ref<data::WeaponItemModel>& equipment,
                                                                bool scriptable) {
  Fill(equipmentCharacteristic[type], CharacteristicOf(equipment), scriptable);
}

void WeaponCharacteristicController::SetSuitEquipmentCharacteristic(std::string_view assetID, bool scriptable) {
  // Clearing a suit slot that has no row changes no attribute, so the refresh is skipped. In other
  // cases the slot is settled first, because the refresh reads its row through Modify.
  if (assetID.empty() && !suitCharacteristic.row) return;
  Fill(suitCharacteristic, assetID, scriptable);
  GetComponent<data::IModifierController>()->RefreshData();
}

void WeaponCharacteristicController::Release() {
  Empty(suitCharacteristic);
  Empty(currentWeaponCharacteristic);
  for (auto& [type, slot] : equipmentCharacteristic) Empty(slot);
}

void WeaponCharacteristicController::Fill(Slot& slot, std::string_view id, bool scriptable) {
  // Emptying comes before the lookup, so an unknown id also leaves the slot empty. It also means
  // that setting the same id again builds a new instance, unless another slot still holds the old
  // one.
  Empty(slot);
  const auto row = id.empty() ? nullptr : data::GameDataSet::Instance().GetCharacteristicAttributeData(id);
  if (!row) return;

  // Slots of one id share one characteristic, and so whatever it counts.
  const std::vector<Slot> held = Held();
  // Rows are matched by pointer, not by id text.
  const auto twin = std::ranges::find(held, row, &Slot::row);
  slot = twin != held.end() ? *twin : CreateInstance(row, scriptable);
  // An Always characteristic waits for no event, so it runs here, with neither target nor damage.
  if (row->ConditionID == CharacteristicCondition::Always) slot.characteristic->Apply(Self(), nullptr, nullptr);
}

// The slot is cleared before the count, so that it does not count itself. If two slots share a
// row, emptying the first counts 1 and leaves the characteristic running; emptying the second
// counts 0 and releases it. The local copy keeps a shared object alive until its Release is done.
void WeaponCharacteristicController::Empty(Slot& slot) {
  const Slot old = std::exchange(slot, {});
  if (!old.characteristic || std::ranges::count(Held(), old.row, &Slot::row) > 0) return;
  old.characteristic->Release(Self());
  if (const Ref<Component> component = old.characteristic.As<Component>()) Destroy(component->Self());
}

auto WeaponCharacteristicController::CreateInstance(std::shared_ptr<const data::CharacteristicAttribute> row,
                                                    bool scriptable) -> Slot {
  const std::string path = BastPath + row->ItemID;
  Slot slot{row};
  if (scriptable) {
    slot.share = Assets::Load<ScriptableWeaponCharacteristic>(path);
  } else if (const Ref<IWeaponCharacteristic> original = Templates::Load<IWeaponCharacteristic>(path)) {
    slot.characteristic = Instantiate(original, Self().Position(), Self().Rotation(), Self());
  }
  // A missing asset or template ends in a dummy, so a slot with a row also has a characteristic
  // and callers need no null check.
  if (!slot.share && !slot.characteristic) slot.share = std::make_shared<DummyWeaponCharacteristic>();
  if (slot.share) slot.characteristic = Ref<Object>(slot.share).As<IWeaponCharacteristic>();

  slot.characteristic->Initialize(Self(), row->IconName);
  slot.characteristic->SetConditionID(row->ConditionID);
  return slot;
}

// The slots are copied, so a characteristic may change the controller's slots while a caller
// loops. One shared by two slots is listed twice, and Apply then runs it twice.
auto WeaponCharacteristicController::Held() const -> std::vector<Slot> {
  std::vector<Slot> held;
  const auto add = [&](const Slot& slot) {
    if (slot.characteristic) held.push_back(slot);
  };
  add(currentWeaponCharacteristic);
  for (const auto& [type, slot] : equipmentCharacteristic) add(slot);
  add(suitCharacteristic);
  return held;
}

bool WeaponCharacteristicController::Apply(std::string_view conditionID, const SharedDamage& args) {
  bool hasActed = false;
  for (const Slot& slot : Held()) {
    if (slot.characteristic->ConditionID() != conditionID) continue;
    // The |= does not short-circuit, so later characteristics still run after one has acted.
    hasActed |= slot.characteristic->Apply(Self(), args ? args->target : nullptr, args);
  }
  return hasActed;
}

bool WeaponCharacteristicController::CheckIgnoreDamage(GenericAttackType damageType) const {
  const auto ignores = [=](const Slot& slot) { return slot.characteristic->IgnoreDamageType() == damageType; };
  // Without the None test, untyped damage would match a characteristic whose ignored type is None.
  return damageType != GenericAttackType::None && std::ranges::any_of(Held(), ignores);
}

void WeaponCharacteristicController::ClearState(std::string_view tag) {
  for (const Slot& slot : Held()) slot.characteristic->ClearState(Self(), tag);
}

void WeaponCharacteristicController::Modify(data::IModifierController& sourceModel) {
  const auto& row = suitCharacteristic.row;
  if (!row) return;
  for (const auto& entry : row->ValueData) sourceModel.AddAttributeValue(entry.AttributeID, entry.Value);
  sourceModel.AddAttributeValue(row->UpgradeAttributeID, row->AttributeData.GetValue(0));
}

}  // namespace combat
