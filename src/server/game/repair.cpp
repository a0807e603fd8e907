/*
 * Measures a loaded save against the tables, then mends it in place. FindUnplayable only reads and
 * reports, while All runs the repairs in a fixed order. Its last step, VerifyWeaponInstanceID,
 * fills the equipment slots and leans on the ids and weapons that the earlier steps have put
 * right. The changes stay in the documents in memory until the caller commits them.
 */
#include "server/game/repair.h"

#include "data/config/config.h"
#include "data/saves/game_storage_data.h"
#include "foundation/logging/logger.h"
#include "server/rules/items/weapon_rolls.h"

namespace server::Repair {
namespace {

// Limits the text given to the caller; the log gets every fault.
constexpr size_t kFaultsShown = 3;

const EngineLogger logger(typeid(OfflineGame));

/// Lookups go by the key, so a record that names another id is given its key's.
void MatchWeaponInstanceIDs(Inventory& inventory) {
  for (const auto& [instanceID, weapon] : inventory.WeaponItems()) {
    if (weapon->InstanceID() == instanceID) continue;
    logger.Error("Inventory.json: WeaponItems.{0}.InstanceID is {1}; it becomes {0}", instanceID, weapon->InstanceID());
    // WeaponFor hands out this id and IsOwned looks it up as a key, so a mismatch would put a
    // weapon in a slot where it could not be found again.
    weapon->SetInstanceID(instanceID);
  }
}

// A default whose row has another type counts as missing too, because WeaponFor takes the slot's
// type from that row when it looks for a substitute.
void FindDefaultWeaponFaults(std::vector<std::string>& faults) {
  const std::pair<const char*, ItemType> defaults[] = {{Config::DefaultMainWeaponID, ItemType::Weapon},
                                                       {Config::DefaultSecondWeaponID, ItemType::Weapon},
                                                       {Config::DefaultFirearmID, ItemType::Firearm}};
  for (const auto& [itemID, type] : defaults) {
    const auto row = Tables().weaponItemDataDictionary.GetOr(itemID);
    if (row && row->ItemType == type) continue;
    faults.push_back(
        fmt::format("{0}: ItemID: there is no {1} \"{2}\", which a hero without a weapon of his own wields",
                    WeaponItemContainer::kPath, type, itemID));
  }
}

/// A weapon whose row is gone would be lost for good if it were dropped: its level and rolls are in the save alone.
void FindWeaponsWithoutRow(const Inventory& inventory, std::vector<std::string>& faults) {
  for (const auto& [instanceID, weapon] : inventory.WeaponItems()) {
    if (Tables().weaponItemDataDictionary.Contains(weapon->ItemID())) continue;
    faults.push_back(fmt::format("Inventory.json: WeaponItems.{0}.ItemID: \"{1}\" has no row in {2}", instanceID,
                                 weapon->ItemID(), WeaponItemContainer::kPath));
  }
}

/// An owned hero of this build, or else the first one of its table.
void ChooseKnownHero(OfflineGame& game) {
  const auto& heroes = Tables().characterDataDictionary;
  Player& player = *game.player;
  // An empty table offers no first row to fall back on, so the choice is left as it is.
  if (heroes.Contains(player.CurrentCharacter()) || heroes.IsEmpty()) return;
  const auto& [firstID, firstRow] = *heroes.begin();
  // The table's first hero stands unless the loop meets an owned one that has a row.
  std::string chosen = firstID;
  for (const auto& [itemID, owned] : game.inventory->CharacterItems()) {
    if (heroes.Contains(itemID)) {
      chosen = itemID;
      break;
    }
  }
  // Logged before the change, while the record still holds the old name.
  logger.Error("Player.json: CurrentCharacter \"{0}\" has no row; it becomes \"{1}\"", player.CurrentCharacter(),
               chosen);
  player.SetCurrentCharacter(chosen);
  // The skin was chosen for the former hero, so it goes with him.
  player.SetCurrentCharacterSkin("");
}

void AddWeaponTemplates(Inventory& inventory) {
  for (const auto& [itemID, row] : Tables().weaponTemplateDataDictionary) inventory.AddWeaponTemplate(*row);
}

/// A weapon that has no blueprint is owned once it has been met.
void GrantConfiguredWeapons(OfflineGame& game) {
  for (const auto& [itemID, row] : Tables().weaponItemDataDictionary) {
    // This runs at each Begin. Without the check for a weapon already held, each start would add
    // another copy.
    if (!row->FragmentID.empty() || game.inventory->GetWeaponItemByItemID(itemID)) continue;
    if (game.state->GetHandbookItem(itemID)) game.inventory->AddWeapon(MakePlainWeapon(game, *row));
  }
}

void AddSkillConfigs(Inventory& inventory) {
  // Fills the gaps from 0 to MaxSkillConfigCount - 1; TryAdd leaves a configuration that is
  // already there alone.
  for (int index = 0; index < Config::MaxSkillConfigCount; ++index) {
    inventory.SkillConfigItems().TryAdd(index, std::make_shared<SkillConfigItem>());
  }
}

// Counted afresh from the talents rather than trusted from the save, at one point for each
// completed talent: four completed ones give 4.
void CountUsedTalentPoints(OfflineGame& game) {
  const auto learned =
      std::ranges::count(game.state->TalentItems().Values(), MissionState::Completed, &TalentItem::State);
  game.player->PlayerLevel()->SetUsedTalentPoint(static_cast<int>(learned));
}

void DropUnusableStoredRun(Player& player) {
  if (!GameStorageData::Accept(player.StorageData())) player.SetStorageData("");
}

// During a run a slot may hold a piece that is only in the run bag. The backups are sought in the
// inventory alone, which does not depend on the run.
bool IsOwned(const OfflineGame& game, int instanceID) {
  return game.runBag->WeaponItems().Contains(instanceID) || game.inventory->WeaponItems().Contains(instanceID);
}

// These slots have no default piece, so one with neither its own nor a backup is left empty.
int EquipmentFor(const OfflineGame& game, int equippedID, int backupID) {
  if (IsOwned(game, equippedID)) return equippedID;
  return game.inventory->GetWeaponItem(backupID) ? backupID : Config::InvalidInstanceID;
}

/// The backup, or else the slot's default weapon, or else any of its type; never the one in the other hand.
int WeaponFor(const OfflineGame& game, int equippedID, int backupID, std::string_view defaultItemID, int otherHandID) {
  if (IsOwned(game, equippedID)) return equippedID;
  const Inventory& inventory = *game.inventory;
  // The order is the preference. A lookup that found nothing leaves an empty pointer in the list,
  // which the loop at the end passes over. With 7 in the other hand, a backup of 7 and a default
  // weapon of 3, the answer is 3.
  std::vector candidates{inventory.GetWeaponItem(backupID), inventory.GetWeaponItemByItemID(defaultItemID)};
  const auto defaultRow = Tables().GetWeaponItemData(defaultItemID);
  for (const auto& [instanceID, weapon] : inventory.WeaponItems()) {
    const auto row = Tables().GetWeaponItemData(weapon->ItemID());
    // The backup and the default may be listed a second time here, which changes nothing, as the
    // first fit wins.
    if (row && defaultRow && row->ItemType == defaultRow->ItemType) candidates.push_back(weapon);
  }
  for (const auto& weapon : candidates) {
    if (weapon && weapon->InstanceID() != otherHandID) return weapon->InstanceID();
  }
  return Config::InvalidInstanceID;
}

}  // namespace

std::optional<std::string> FindUnplayable(const OfflineGame& game) {
  std::vector<std::string> faults;
  FindDefaultWeaponFaults(faults);
  FindWeaponsWithoutRow(*game.inventory, faults);
  if (faults.empty()) return std::nullopt;
  for (const std::string& fault : faults) logger.Error("{0}", fault);
  // Five faults give three lines and then "(+2)"; three or fewer give no such count.
  const size_t shown = std::min(faults.size(), kFaultsShown);
  std::string told = fmt::format("{0}", fmt::join(faults.begin(), faults.begin() + shown, "\n"));
  if (faults.size() > shown) told += fmt::format("\n(+{0})", faults.size() - shown);
  return told;
}

// Instance ids come first, since the last step hands them out. Weapons are granted before the
// slots are checked, so that a newly granted one can fill an empty hand.
void All(OfflineGame& game) {
  MatchWeaponInstanceIDs(*game.inventory);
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
  // A copy, so the setters below cannot alter the backup midway.
  const SelectEquipmentConfig backup = *player.BackUpEquipments();
  player.SetMainWeaponID(WeaponFor(game, player.MainWeaponID(), backup.mainWeaponID, Config::DefaultMainWeaponID,
                                   player.SecondWeaponID()));
  // Reads the main weapon just set above, not the former one. If both hands were empty and the
  // main hand has now taken 3, this one must look past 3.
  player.SetSecondWeaponID(WeaponFor(game, player.SecondWeaponID(), backup.secondWeaponID,
                                     Config::DefaultSecondWeaponID, player.MainWeaponID()));
  // A firearm shares its slot with no other hand, so no weapon is ruled out.
  player.SetFirearmWeaponID(WeaponFor(game, player.FirearmWeaponID(), backup.firearmWeaponID, Config::DefaultFirearmID,
                                      Config::InvalidInstanceID));
  player.SetHeadEquipmentID(EquipmentFor(game, player.HeadEquipmentID(), backup.headEquipmentID));
  player.SetBackEquipmentID(EquipmentFor(game, player.BackEquipmentID(), backup.backEquipmentID));
  player.SetStampEquipmentID(EquipmentFor(game, player.StampEquipmentID(), backup.stampEquipmentID));
}

}  // namespace server::Repair
