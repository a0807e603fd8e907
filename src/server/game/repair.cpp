#include "server/game/repair.h"

#include "data/config/config.h"
#include "data/saves/game_storage_data.h"
#include "foundation/logging/logger.h"
#include "server/rules/items/weapon_rolls.h"

namespace server::Repair {
namespace {

constexpr char kDefaultMainWeapon[] = "Sword_A";
constexpr char kDefaultSecondWeapon[] = "HeavySword_A";
constexpr char kDefaultFirearm[] = "SubmachineGun_B";

const EngineLogger logger(typeid(OfflineGame));

/// Lookups go by the key, so a record that names another id is given its key's.
void MatchWeaponInstanceIDs(Inventory& inventory) {
  for (const auto& [instanceID, weapon] : inventory.WeaponItems()) {
    if (weapon->InstanceID() == instanceID) continue;
    logger.Error("Inventory.json: WeaponItems.{0}.InstanceID is {1}; it becomes {0}", instanceID, weapon->InstanceID());
    weapon->SetInstanceID(instanceID);
  }
}

/// A weapon whose row a content update took away has nothing to draw or wield; its slots fall back as for a sold one.
void DropWeaponsWithoutRow(Inventory& inventory) {
  for (const int instanceID : inventory.WeaponItems().Keys()) {
    const std::string itemID = inventory.WeaponItems().At(instanceID)->ItemID();
    if (Tables().weaponItemDataDictionary.Contains(itemID)) continue;
    logger.Error("Inventory.json: WeaponItems.{0}.ItemID \"{1}\" has no row; the weapon is dropped", instanceID,
                 itemID);
    inventory.WeaponItems().Remove(instanceID);
  }
}

/// An owned hero of this build, or else the first one of its table.
void ChooseKnownHero(OfflineGame& game) {
  const auto& heroes = Tables().characterDataDictionary;
  Player& player = *game.player;
  if (heroes.Contains(player.CurrentCharacter()) || heroes.IsEmpty()) return;
  const auto& [firstID, firstRow] = *heroes.begin();
  std::string chosen = firstID;
  for (const auto& [itemID, owned] : game.inventory->CharacterItems()) {
    if (heroes.Contains(itemID)) {
      chosen = itemID;
      break;
    }
  }
  logger.Error("Player.json: CurrentCharacter \"{0}\" has no row; it becomes \"{1}\"", player.CurrentCharacter(),
               chosen);
  player.SetCurrentCharacter(chosen);
  player.SetCurrentCharacterSkin("");
}

void AddWeaponTemplates(Inventory& inventory) {
  for (const auto& [itemID, row] : Tables().weaponTemplateDataDictionary) inventory.AddWeaponTemplate(*row);
}

/// A weapon that has no blueprint is owned once it has been met.
void GrantConfiguredWeapons(OfflineGame& game) {
  for (const auto& [itemID, row] : Tables().weaponItemDataDictionary) {
    if (!row->FragmentID.empty() || game.inventory->GetWeaponItemByItemID(itemID)) continue;
    if (game.state->GetHandbookItem(itemID)) game.inventory->AddWeapon(MakePlainWeapon(game, *row));
  }
}

void AddSkillConfigs(Inventory& inventory) {
  for (int index = 0; index < Config::MaxSkillConfigCount; ++index) {
    inventory.SkillConfigItems().TryAdd(index, std::make_shared<SkillConfigItem>());
  }
}

void CountUsedTalentPoints(OfflineGame& game) {
  const auto learned =
      std::ranges::count(game.state->TalentItems().Values(), MissionState::Completed, &TalentItem::State);
  game.player->PlayerLevel()->SetUsedTalentPoint(static_cast<int>(learned));
}

void DropUnusableStoredRun(Player& player) {
  if (!GameStorageData::Accept(player.StorageData())) player.SetStorageData("");
}

bool IsOwned(const OfflineGame& game, int instanceID) {
  return game.runBag->WeaponItems().Contains(instanceID) || game.inventory->WeaponItems().Contains(instanceID);
}

int EquipmentFor(const OfflineGame& game, int equippedID, int backupID) {
  if (IsOwned(game, equippedID)) return equippedID;
  return game.inventory->GetWeaponItem(backupID) ? backupID : Config::InvalidInstanceID;
}

/// The backup, or else the slot's default weapon, or else any of its type; never the one in the other hand.
int WeaponFor(const OfflineGame& game, int equippedID, int backupID, std::string_view defaultItemID, int otherHandID) {
  if (IsOwned(game, equippedID)) return equippedID;
  const Inventory& inventory = *game.inventory;
  std::vector candidates{inventory.GetWeaponItem(backupID), inventory.GetWeaponItemByItemID(defaultItemID)};
  const auto defaultRow = Tables().GetWeaponItemData(defaultItemID);
  for (const auto& [instanceID, weapon] : inventory.WeaponItems()) {
    const auto row = Tables().GetWeaponItemData(weapon->ItemID());
    if (row && defaultRow && row->ItemType == defaultRow->ItemType) candidates.push_back(weapon);
  }
  for (const auto& weapon : candidates) {
    if (weapon && weapon->InstanceID() != otherHandID) return weapon->InstanceID();
  }
  return Config::InvalidInstanceID;
}

}  // namespace

void All(OfflineGame& game) {
  MatchWeaponInstanceIDs(*game.inventory);
  DropWeaponsWithoutRow(*game.inventory);
  ChooseKnownHero(game);
  AddWeaponTemplates(*game.inventory);
  GrantConfiguredWeapons(game);
  AddSkillConfigs(*game.inventory);
  CountUsedTalentPoints(game);
  DropUnusableStoredRun(*game.player);
  VerifyWeaponInstanceID(game);
}

void VerifyWeaponInstanceID(OfflineGame& game) {
  Player& player = *game.player;
  const SelectEquipmentConfig backup = *player.BackUpEquipments();
  player.SetMainWeaponID(
      WeaponFor(game, player.MainWeaponID(), backup.mainWeaponID, kDefaultMainWeapon, player.SecondWeaponID()));
  player.SetSecondWeaponID(
      WeaponFor(game, player.SecondWeaponID(), backup.secondWeaponID, kDefaultSecondWeapon, player.MainWeaponID()));
  player.SetFirearmWeaponID(
      WeaponFor(game, player.FirearmWeaponID(), backup.firearmWeaponID, kDefaultFirearm, Config::InvalidInstanceID));
  player.SetHeadEquipmentID(EquipmentFor(game, player.HeadEquipmentID(), backup.headEquipmentID));
  player.SetBackEquipmentID(EquipmentFor(game, player.BackEquipmentID(), backup.backEquipmentID));
  player.SetStampEquipmentID(EquipmentFor(game, player.StampEquipmentID(), backup.stampEquipmentID));
}

}  // namespace server::Repair
