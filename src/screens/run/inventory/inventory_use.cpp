// Potions, keys, and the bonuses bought before the run.
#include "client/client_service.h"
#include "data/records/inventory_cache_message.h"
#include "player/attributes/game_attribute_container.h"
#include "player/player_controller.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/particles/particle_player.h"
#include "screens/run/character/in_game_character_view_model.h"
#include "screens/run/in_game_kpi_manager.h"
#include "screens/run/inventory/in_game_inventory_view_model.h"
#include "screens/run/status/in_game_attribute_flag_view_model.h"
#include "shell/hints/toast_view_model.h"

namespace screens {

using data::PowerUpItemModel;
using data::PowerUpType;
using server::InventoryResult;

namespace {

// Null in, null out: callers can pass a failed cast straight in and test only the row.
const data::PowerUpItemData* RowOf(const PowerUpItemModel* item) { return item ? item->NestData().get() : nullptr; }

float HeroAttribute(const player::PlayerController& hero, std::string_view name) {
  // Without an attribute container the value is 0, which leaves energy recovery at its base amount
  // but makes health recovery 0.
  return hero.AttributeContainer() ? hero.AttributeContainer()->GetAttributeValue(name) : 0;
}

}  // namespace

// Refuses a potion that would be wasted on a full bar. A null item or one that is no power-up
// fails the cast and gives false. Types other than Hp and Energy pass without a hero.
bool InGameInventoryViewModel::CheckCanUsePowerUpItem(const ItemPtr& item) const {
  const data::PowerUpItemData* row = RowOf(dynamic_cast<const PowerUpItemModel*>(item.get()));
  if (!row) return false;
  const auto hero = player::PlayerController::Existing();
  if (row->Type == PowerUpType::Hp) return hero && !hero->IsFullHp();
  if (row->Type == PowerUpType::Energy) return hero && !hero->IsFullEnergy();
  return true;
}

bool InGameInventoryViewModel::CanUseSelection() const {
  // Looks at the type alone; whether using the item would help now is decided in OnUseCurrentItem.
  return selectedItem && selectedItem->ItemType() == data::ItemType::PowerUp;
}

void InGameInventoryViewModel::OnUseCurrentItem() {
  if (CheckCanUsePowerUpItem(selectedItem)) SendUse(selectedItem);
}

// The item must not be null. The effect is not applied here but in OnReplyUsePowerUp, which finds
// the model again under its instance id.
void InGameInventoryViewModel::SendUse(const ItemPtr& item) {
  // The answer applies the effect of this item, whatever is selected by then.
  if (auto model = std::dynamic_pointer_cast<PowerUpItemModel>(item))
    pendingUses[item->InstanceID()] = std::move(model);
  client::Server().UsePowerUpItem(item->InstanceID());
}

void InGameInventoryViewModel::OnReplyUsePowerUp(InventoryResult result, int instanceID) {
  const auto used = pendingUses.GetOr(instanceID);
  // Removed before the result is looked at, so a refused use leaves no entry behind.
  pendingUses.Remove(instanceID);
  if (result == InventoryResult::InvalidInstanceID) return shell::ShowToast(data::TranslationID::InvalidInstanceID);
  if (result != InventoryResult::Success) return;
  ApplyPowerUpEffect(used.get());
  // The selection is dropped only when the used stack is gone from the cache; a stack with pieces
  // left stays selected.
  if (!Cache().PowerUpItems().Contains(instanceID) && selectedItem && selectedItem->InstanceID() == instanceID) {
    NotifySelectionChanged.Raise(currentPanel, nullptr);
    selectedItem = nullptr;
    NotifyAllPropertiesChanged();
  }
  UpdateKeyNumber();
}

void InGameInventoryViewModel::ApplyPowerUpEffect(const PowerUpItemModel* item) const {
  const data::PowerUpItemData* row = RowOf(item);
  const auto hero = player::PlayerController::Existing();
  if (!row || !row->CanUse || !hero) return;
  if (row->Type == PowerUpType::Energy) {
    // Value is an amount here, raised by a percentage: 25 with a bonus of 0.5 gives 37.5, and 37
    // is recovered.
    hero->RecoverEnergy(std::floor((1 + HeroAttribute(*hero, "MagicPointPercent")) * row->Value));
    ReportKPI(data::KPIType::Mp);
  } else if (row->Type == PowerUpType::Hp) {
    // For health Value is a share of the Hp attribute: 0.25 of 250 gives 62.5, and 62 is
    // recovered.
    hero->RecoverHP(std::floor(HeroAttribute(*hero, "Hp") * row->Value));
  } else {
    // Other types have no immediate effect here, so they play no effect either.
    return;
  }
  PlayPowerUpItemFx(row->Type);
}

void InGameInventoryViewModel::PlayPowerUpItemFx(PowerUpType type) const {
  const auto hero = player::PlayerController::Existing();
  if (!hero || (type != PowerUpType::Hp && type != PowerUpType::Energy)) return;
  const player::AttributeConfig& config = hero->attributeConfig;
  presentation::ParticlePlayer::PlayFx(type == PowerUpType::Hp ? config.recoverHp : config.recoverEnergy);
  if (const auto audio = presentation::GameAudioManager::Instance(); audio && !usePowerUpAudioName.empty()) {
    audio->PlayAudioIgnorePause(usePowerUpAudioName);
  }
}

// Counts anew from the cache instead of adjusting the old number, so repeated calls cannot drift.
// Stacks are summed: 2 and 1 make 3.
void InGameInventoryViewModel::UpdateKeyNumber() {
  int64_t keys = 0;
  for (const auto& [instanceID, record] : Cache().PowerUpItems()) {
    if (record->ItemID() == KeyItemID) keys += record->Number();
  }
  keyNumber = keys;
  NotifyPropertyChanged("KeyNumber");
}

// The id is not read: the answer depends on the key count alone, as UpdateKeyNumber last left it.
bool InGameInventoryViewModel::CheckContainsPowerUpItem(const std::string&) const { return keyNumber > 0; }

void InGameInventoryViewModel::ConsumePowerUpItem(const std::string& id) {
  for (const auto& [instanceID, item] : instanceIDItems) {
    // Stops at the first match, so one call sends at most one request even if several stacks share
    // the id.
    if (item->ItemID() == id) return SendUse(item);
  }
}

// Every held attribute power-up adds its value, so two that name the same attribute both count.
void InGameInventoryViewModel::Modify(data::IModifierController& attributes) {
  for (const auto& item : attributePowerUpItems) {
    if (const data::PowerUpItemData* row = RowOf(item.get()))
      attributes.AddAttributeValue(row->AttributeName, row->Value);
  }
}

void InGameInventoryViewModel::RemoveAttributePowerUpItem(const ItemPtr& item) {
  if (!item) return;
  // Matched by item id, not by instance, and only the first match goes.
  const auto same =
      std::ranges::find_if(attributePowerUpItems, [&](const auto& held) { return held->ItemID() == item->ItemID(); });
  if (same == attributePowerUpItems.end()) return;
  // The icon is removed while the iterator is still valid; the erase below ends that.
  if (const auto flags = InGameAttributeFlagViewModel::Existing()) flags->RemoveIconFlags(**same);
  attributePowerUpItems.erase(same);
}

void InGameInventoryViewModel::UpdateCharacterAttributeView() {
  if (!characterViewModel) return;
  // Both lists are visited through pointers, so the rows themselves are updated and the lists are
  // not copied.
  for (const auto* list : {&characterViewModel->CharacterAttributeList(), &characterViewModel->ExtraAttributeList()}) {
    for (const auto& row : *list) row->UpdateAdditionView(attributePowerUpItems);
  }
}

}  // namespace screens
