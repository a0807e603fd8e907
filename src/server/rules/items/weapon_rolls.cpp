/*
 * Makes weapons and rolls what chance adds to them. MakeRunWeapon creates the record, rolls
 * affixes and a characteristic with the odds of the given quality, and installs both;
 * MakePlainWeapon rolls a characteristic alone. The caller adds the weapon to a container.
 */
#include "server/rules/items/weapon_rolls.h"

#include "data/config/attribute_type.h"

namespace server {
namespace {

/// Says that the roll was made and gave nothing.
constexpr char kNoCharacteristic[] = "Dummy";

// The comparison includes equality, so a chance of 1 succeeds even when the draw is exactly 1.
bool Happens(float chance) { return RandomUtility::RangeFloat(0, 1) <= chance; }

std::vector<std::shared_ptr<const AttributeAffix>> AffixesThatFit(const WeaponItemData& row) {
  // This is a list of its own, so erasing from it leaves the table as it was.
  auto affixes = Tables().attributeAffixDataDictionary.Values();
  std::erase_if(affixes, [&](const auto& affix) { return !affix->CheckContainsType(row.AffixType); });
  return affixes;
}

/// Each affix has its own chance, and the first miss ends the series.
void GenerateWeaponAffix(const WeaponItemData& row, const LevelDifficultyData& odds, WeaponAdditions& additions) {
  // Zero switches affixes off. Any other count lets the series run, and its length then comes from
  // the odds.
  if (row.AffixAttrbuteCount == 0) return;
  auto candidates = AffixesThatFit(row);
  // With chances 0.5 and 0.2, the second is tried only after the first succeeds, so both affixes
  // come up in 0.5 * 0.2 = 0.1 of the rolls.
  for (const float chance : odds.WeaponAffixP) {
    if (!Happens(chance) || candidates.empty()) return;
    const auto chosen = TakeRandom(candidates);
    AttributeAffixItem& affix = *additions.affixes.Add(chosen->ItemID, std::make_shared<AttributeAffixItem>());
    affix.SetItemID(chosen->ItemID);
    affix.SetBaseValue(RandomUtility::RangeFloat(chosen->ValueMin, chosen->ValueMax));
    // Rounded affix by affix before summing, since durability is counted in whole points.
    if (chosen->AttributeID == AttributeType::DurabilityValue) additions.extraDurability += Round(affix.BaseValue());
  }
}

void GenerateCharacteristicAttribute(const WeaponItemData& row, const LevelDifficultyData& odds,
                                     CharacteristicItem& item) {
  // Three outcomes: a weapon without a characteristic id leaves the item untouched, a hit stores
  // the trait's id, and a miss or an id without a row stores kNoCharacteristic.
  if (row.CharacteristicID.empty()) return;
  const auto trait =
      Happens(odds.CharacteristicP) ? Tables().GetCharacteristicAttributeData(row.CharacteristicID) : nullptr;
  item.SetItemID(trait ? trait->ItemID : kNoCharacteristic);
}

std::shared_ptr<WeaponItem> MakeWeapon(const OfflineGame& game, const WeaponItemData& row, int level) {
  // The key is drawn against all three weapon containers, because weapons are copied from the
  // inventory into the bag under the same id and a clash would confuse two of them.
  const int instanceID = NetworkObjectUtility::GenerateKey(
      game.inventory->WeaponItems(), game.inventory->BoughtWeaponItems(), game.runBag->WeaponItems());
  const auto weapon = NetworkObjectUtility::CreateObject<WeaponItem>(instanceID);
  weapon->SetItemID(row.ItemID);
  weapon->SetLevel(level);
  return weapon;
}

}  // namespace

WeaponAdditions RollAdditions(const WeaponItemData& row, WeaponQuality quality) {
  WeaponAdditions additions;
  // A quality without a row gives empty additions: no affixes, no extra durability and a fresh
  // characteristic.
  if (const auto odds = Tables().GetWeaponQualityConfigData(quality)) {
    GenerateWeaponAffix(row, *odds, additions);
    GenerateCharacteristicAttribute(row, *odds, *additions.characteristic);
  }
  return additions;
}

void InstallAdditions(WeaponItem& weapon, const WeaponItemData& row, const WeaponAdditions& additions) {
  weapon.SetAffixWrapData(std::make_shared<WeaponAttributeWrap>(WeaponAttributeWrap{additions.affixes}));
  // With a maximum of 100 and 15 extra, the weapon starts at 115, and the 15 is also kept by
  // itself.
  weapon.SetDurability(row.MaxDurability + additions.extraDurability);
  weapon.SetExtraDurability(additions.extraDurability);
  // The values are copied into the weapon's own characteristic record, so it does not share the
  // one in `additions`.
  weapon.CharacteristicItem()->SetItemID(additions.characteristic->ItemID());
  weapon.CharacteristicItem()->SetBaseValue(additions.characteristic->BaseValue());
}

std::shared_ptr<WeaponItem> MakePlainWeapon(const OfflineGame& game, const WeaponItemData& row) {
  const auto weapon = MakeWeapon(game, row, row.InitLevel);
  if (const auto odds = Tables().GetWeaponQualityConfigData(WeaponQuality::Legend)) {
    GenerateCharacteristicAttribute(row, *odds, *weapon->CharacteristicItem());
  }
  return weapon;
}

std::shared_ptr<WeaponItem> MakeRunWeapon(const OfflineGame& game, const WeaponItemData& row, WeaponQuality quality) {
  const auto owned = game.inventory->GetWeaponItemByItemID(row.ItemID);
  // If the player owns this weapon at level 4 and its first level is 1, the run weapon starts at
  // 4.
  const auto weapon = MakeWeapon(game, row, owned ? owned->Level() : row.InitLevel);
  InstallAdditions(*weapon, row, RollAdditions(row, quality));
  return weapon;
}

}  // namespace server
