/*
 * Gives the hero starting attributes, a level and experience, and handles what he picks up.
 * UsesRecords chooses between two modes. With records, attributes come from the game tables and
 * talents, and items go to the run's inventory; without them, attributes come from the
 * PlayerController's configuration and weapons are equipped at once. Souls are first counted in a
 * cache, which OnFrame uploads in batches and CollectResult settles.
 */
#include "player/attributes/character_attribute.h"

#include "data/config/attribute_type.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/player_character.h"
#include "engine/render/renderers/particle_system.h"
#include "player/attributes/game_attribute_container.h"
#include "player/customization/customization_controller.h"
#include "player/player_animation.h"
#include "player/player_controller.h"
#include "presentation/particles/particle_player.h"
#include "screens/run/inventory/in_game_inventory_view_model.h"

namespace player {

using data::GameDataSet;

REGISTER_TYPE(CharacterAttribute, BaseAttribute);

void CharacterAttribute::Describe(Type<CharacterAttribute>& type) {
  type.Fields<&CharacterAttribute::collectFx, &CharacterAttribute::uploadDelay, &CharacterAttribute::testLevelUp>();
  type.Getters<&CharacterAttribute::Level, &CharacterAttribute::Exp, &CharacterAttribute::ExpFillAmount>();
}

void CharacterAttribute::OnStart() {
  constexpr int kTestExpPerSecond = 10;
  SetLevel(1);
  if (testLevelUp) CallRepeatedly(1, 1, [this] { SetExp(exp + kTestExpPerSecond); });
}

void CharacterAttribute::SetLevel(int value) {
  if (!SetProperty(level, value)) return;
  const auto row = GameDataSet::Instance().GetPlayerLevelData(level);
  // A maximum of 0 marks a level without a table row. SetExp then stops levelling, and experience
  // just adds up.
  currentLevelMaxExp = row ? row->Experience : 0;
}

void CharacterAttribute::SetExp(int value) {
  if (!SetProperty(exp, value)) return;
  // One gain may pass several levels, and SetLevel updates the maximum for each turn. If level 1
  // needs 100, level 2 needs 150 and level 3 needs more than 50, then 300 experience ends at level
  // 3 with 50 left.
  while (currentLevelMaxExp > 0 && exp >= currentLevelMaxExp) {
    exp -= currentLevelMaxExp;
    SetLevel(level + 1);
  }
  NotifyPropertyChanged("ExpFillAmount");
}

float CharacterAttribute::ExpFillAmount() const { return InverseLerp(0, currentLevelMaxExp, exp); }

// Also true when the hero has no CustomizationController.
bool CharacterAttribute::UsesRecords() const {
  const Ref<CustomizationController> customization = GetComponentInChildren<CustomizationController>();
  return !customization || customization->useExternalData;
}

// The values are added to what the attributes already hold, so calling this twice without clearing
// them counts everything double.
void CharacterAttribute::LoadExtraAttributeData() {
  if (UsesRecords()) return LoadHeroAndTalents();
  const Ref<PlayerController> hero = GetComponent<PlayerController>();
  if (!hero) return;
  AddAttributeValue(data::AttributeType::Hp, hero->attributeConfig.initHp);
  AddAttributeValue(data::AttributeType::MagicPoint, hero->attributeConfig.initEnergy);
}

void CharacterAttribute::LoadHeroAndTalents() {
  const GameDataSet& tables = GameDataSet::Instance();
  if (const auto hero = tables.GetCharacterItemData(data::PlayerCharacter::Instance().CurrentCharacter())) {
    AddAttributeValue(data::AttributeType::Hp, hero->InitHP);
    AddAttributeValue(data::AttributeType::MagicPoint, hero->InitMP);
  }
  const auto* talents = data::BagManager::Instance().GetTalentContainer();
  if (!talents) return;
  for (const auto& [id, talent] : *talents) {
    const auto row = tables.GetTalentData(id);
    // Only talents that reward an attribute count here; RewardItemID is then the attribute's key.
    if (!row || row->RewardItemType != data::ItemType::Attribute) continue;
    AddAttributeValue(row->RewardItemID, row->RewardValue.GetValue(talent->Count()));
  }
}

void CharacterAttribute::CollectSoul(int number) {
  presentation::ParticlePlayer::PlayFx(collectFx);
  cacheSoulCount += number;
  // Each pickup restarts the delay, so souls collected in quick succession go out as one batch.
  lastUploadTime = Time::Real();
}

void CharacterAttribute::CollectCoin(int) { presentation::ParticlePlayer::PlayFx(collectFx); }

void CharacterAttribute::OnFrame() {
  // A sentSoulCount above 0 means that an upload still awaits its answer, which keeps a second one
  // from sending the same souls again.
  if (cacheSoulCount > 0 && sentSoulCount == 0 && Time::Real() - lastUploadTime >= uploadDelay) UploadSouls();
}

void CharacterAttribute::UploadSouls() {
  // Set before PickUpItem, because without records that calls CollectResult before it returns.
  // With 5 souls, the cache drops to 0 there, and the false that follows merely resets
  // sentSoulCount once more.
  sentSoulCount = cacheSoulCount;
  const PickItemCallback answer{this, &CharacterAttribute::CollectResult};
  if (PickUpItem(data::ItemType::Currency, "Soul_One", sentSoulCount, answer)) {
    lastUploadTime = Time::Real();
  } else {
    // After a refusal by the inventory the souls stay cached and lastUploadTime is unchanged, so
    // OnFrame tries again in the next frame.
    sentSoulCount = 0;
  }
}

void CharacterAttribute::CollectResult(PickItemResult result, int) {
  // Souls collected since the upload are kept: with 5 sent and 7 cached, 2 remain for the next
  // batch. After any other result all 7 remain.
  if (result == PickItemResult::Success) cacheSoulCount -= sentSoulCount;
  sentSoulCount = 0;
}

bool CharacterAttribute::PickUpWeaponItem(int instanceID, const PickItemCallback& callback) {
  const auto inventory = screens::InGameInventoryViewModel::Instance();
  // Without an inventory the result is false and the callback is not called.
  return inventory && inventory->CollectWeaponItem(instanceID, callback);
}

bool CharacterAttribute::PickUpItem(data::ItemType type, const std::string& itemID, int number,
                                    const PickItemCallback& callback, bool ignoreWait) {
  if (UsesRecords()) {
    const auto inventory = screens::InGameInventoryViewModel::Instance();
    return inventory && inventory->CollectItem(itemID, type, number, callback, ignoreWait, false);
  }
  // Without records the callback alone tells of a success, since the result is false either way. A
  // weapon without a table row brings no callback.
  if (EquipDirectly(type, itemID)) callback(PickItemResult::Success, 0);
  return false;
}

bool CharacterAttribute::EquipDirectly(data::ItemType type, const std::string& itemID) {
  // Other kinds of item have nothing to equip and count as a success, which is how souls get
  // through in this mode.
  if (type != data::ItemType::Weapon && type != data::ItemType::Firearm) return true;
  const auto row = GameDataSet::Instance().GetWeaponItemData(itemID);
  if (!row) return false;
  const Ref<CustomizationController> customization = GetComponentInChildren<CustomizationController>();
  if (type == data::ItemType::Firearm) {
    customization->ChangeGun(row->WeaponAssetName);
    // Taking a gun needs a container, so the hero has to be attached to one by then.
    container->RefreshData();
  } else {
    customization->ChangeWeapon(row->WeaponTemplateID, row->WeaponAssetName);
  }
  return true;
}

void CharacterAttribute::PickUpSpecialItem() {
  const Ref<PlayerController> hero = GetComponent<PlayerController>();
  if (hero && hero->CanChangeWeapon()) hero->Animator()->Play("PickUp_Start", AnimatorLayer::kAction, 0);
}

}  // namespace player
