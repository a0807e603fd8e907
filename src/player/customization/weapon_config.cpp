/*
 * Fills a weapon's attribute set from the config tables and keeps the scene's pools stocked for a
 * firearm. A load clears the set, then adds the base attributes at the item's level, the affixes
 * and the characteristic, whose upgrade value follows the level being played instead. The firearm
 * part registers its bullet and the bullet's effects with two separate pools, and EmptyPools
 * clears the same templates from them.
 */
#include "player/customization/weapon_config.h"

#include "data/config/game_data_set.h"
#include "data/mirrors/in_game_cache_manager.h"
#include "data/models/gear/weapon_item_model.h"
#include "dungeon/elements/game_element_controller.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/render/renderers/ribbon.h"
#include "player/customization/customization_controller.h"
#include "player/player_controller.h"
#include "player/shooting/bullet.h"
#include "presentation/particles/particle_pool.h"

namespace player {

using data::GameDataSet;
using presentation::ParticlePool;

REGISTER_TYPE(CharacterWeaponConfig, BaseAttribute);
REGISTER_TYPE(CharacterGunConfig, CharacterWeaponConfig);

void CharacterWeaponConfig::Describe(Type<CharacterWeaponConfig>& type) {
  using T = CharacterWeaponConfig;
  type.Fields<&T::effectColor, &T::effectEndColor, &T::colorTag>();
}

int CharacterWeaponConfig::VerifyCurrentDifficulty() {
  const Ref<PlayerController> hero = PlayerController::Existing();
  // The id stays empty without a hero who is dressed from records, and "Normal" then stands in. A
  // level that has no row counts as quality 0.
  const bool inRun = hero && hero->customization->useExternalData;
  const std::string levelID = inRun ? data::InGameCacheManager::Instance().CacheMessage()->CurrentLevelID() : "";
  const auto level = GameDataSet::Instance().GetLevelDifficultyData(levelID.empty() ? "Normal" : levelID);
  return level ? static_cast<int>(level->WeaponQuality) : 0;
}

// The tables report a row that they lack; the item then goes without that value.
void CharacterWeaponConfig::LoadExternalData(const data::WeaponItemModel& weaponItemModel) {
  const GameDataSet& tables = GameDataSet::Instance();
  // Emptied first, so that loading another item into this config keeps nothing of the last one.
  attributeData.Clear();
  for (const std::string& id : weaponItemModel.NestData()->AbilityID) {
    if (const auto row = tables.GetWeaponAttributeData(id)) {
      AddAttributeValue(row->AttributeID, row->AttributeData.GetValue(weaponItemModel.Level()));
    }
  }
  // The table gives only the attribute here; the amount comes from the affix itself, not from a
  // column read by level.
  for (const auto& [key, affix] : weaponItemModel.NestMessage()->AttributeAffix()) {
    if (const auto row = tables.GetAttributeAffixData(affix->ItemID())) {
      AddAttributeValue(row->AttributeID, affix->BaseValue());
    }
  }
  AddCharacteristic(weaponItemModel.NestMessage()->CharacteristicItem()->ItemID());
}

void CharacterWeaponConfig::AddCharacteristic(std::string_view id) {
  // An empty id means that the item has no characteristic; it is not looked up, so no lacking row
  // is reported.
  const auto row = id.empty() ? nullptr : GameDataSet::Instance().GetCharacteristicAttributeData(id);
  if (!row) return;
  for (const data::CharacteristicValueData& value : row->ValueData) AddAttributeValue(value.AttributeID, value.Value);
  if (row->UpgradeAttributeID.empty()) return;
  AddAttributeValue(row->UpgradeAttributeID, row->AttributeData.GetValue(VerifyCurrentDifficulty()));
}

void CharacterGunConfig::Describe(Type<CharacterGunConfig>& type) {
  using T = CharacterGunConfig;
  type.Fields<&T::bulletTemplate, &T::shootPoint, &T::shootFx, &T::shootTime, &T::lineRenderer, &T::bulletNumber,
              &T::angles, &T::ignoreAnimation, &T::clearBulletFx, &T::audioName, &T::preloadCount,
              &T::preloadFxCount>();
}

void CharacterGunConfig::FillPools() const {
  if (const auto elements = dungeon::GameElementController::Existing())
    elements->RegisterTemplate(bulletTemplate, preloadCount);
  if (const Ref<ParticlePool> pool = ParticlePool::Existing()) {
    for (const Ref<SceneObject>& fx : BulletFxTemplates()) pool->RegisterTemplate(fx, preloadFxCount);
  }
}

// Must run while bulletTemplate is still the one that FillPools registered, since the effects are
// found through it again.
void CharacterGunConfig::EmptyPools() const {
  if (const auto elements = dungeon::GameElementController::Existing()) elements->ClearPoolInstance(bulletTemplate);
  if (const Ref<ParticlePool> pool = ParticlePool::Existing()) {
    for (const Ref<SceneObject>& fx : BulletFxTemplates()) pool->ClearTemplateInstance(fx);
  }
}

std::vector<Ref<SceneObject>> CharacterGunConfig::BulletFxTemplates() const {
  std::vector<Ref<SceneObject>> templates;
  if (bulletTemplate) bulletTemplate->GetComponent<ICharacterBullet>()->GetFxTemplates(templates);
  // A bullet may leave an effect unset; the pools are given no null.
  std::erase(templates, nullptr);
  return templates;
}

void CharacterGunConfig::OnCheckContent() {
  if (bulletTemplate && !bulletTemplate->GetComponent<ICharacterBullet>()) {
    Log::Error(this, "bulletTemplate is no bullet of the player's");
  }
  // With bulletNumber 3, two angles are reported, since 2 < 3, while four pass. A single bullet
  // needs none.
  if (bulletNumber != 1 && std::ssize(angles) < bulletNumber) Log::Error(this, "Each bullet needs one of the angles");
}

}  // namespace player
