/*
 * Finds an item's icon, name and glow key by letting its type choose the table to search. Weapons,
 * firearms and equipment share one table.
 */
#include "dungeon/drops/item_look.h"

#include "data/config/game_data_set.h"

namespace dungeon {

ItemLook ItemLook::Of(std::string_view itemID, data::ItemType type) {
  // The name's field is passed as a member pointer because the row types call it differently, such
  // as SkillName and ItemName. A null row gives a blank look.
  const auto look = [](const auto& row, auto name) {
    return row ? ItemLook{row->IconName, (*row).*name, row->FxColorKey} : ItemLook{};
  };
  const data::GameDataSet& tables = data::GameDataSet::Instance();
  switch (type) {
    using enum data::ItemType;
    case Currency:
      return look(tables.GetCurrencyItemData(itemID), &data::CurrencyItemData::Name);
    case Weapon:
    case Firearm:
    case Equipment:
      return look(tables.GetWeaponItemData(itemID), &data::WeaponItemData::Name);
    case Fragment:
      return look(tables.GetFragmentItemData(itemID), &data::FragmentItemData::Name);
    case Skill:
      return look(tables.GetSkillItemData(itemID), &data::SkillItemData::SkillName);
    case PowerUp:
      return look(tables.GetPowerUpData(itemID), &data::PowerUpItemData::Name);
    case Rune:
      return look(tables.GetRuneData(itemID), &data::RuneItemData::ItemName);
    default:
      return {};
  }
}

}  // namespace dungeon
