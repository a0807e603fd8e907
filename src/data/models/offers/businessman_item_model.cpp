/*
 * Turns a merchant's row into what the shop shows, by looking up the name, icon and description of
 * the item being sold. Create picks the class by item kind: gear is shown through a weapon model,
 * while other kinds go through the switch in Shown. The name, icon and description getters all
 * call the virtual Shown, so one override changes all three. Power-ups add a bought count and an
 * unlock mission, whose state changes are passed on to the lock flag.
 */
#include "data/models/offers/businessman_item_model.h"

#include "data/config/game_data_set.h"
#include "data/config/item_kinds.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/player_character.h"
#include "data/models/gear/equipment_item_model.h"
#include "data/models/items/rune_item_model.h"

namespace data {
namespace {

std::shared_ptr<WeaponItemModel> OwnedOrPreview(const std::string& itemID) {
  for (const auto& [instanceID, owned] : BagManager::Instance().WeaponDictionary()) {
    // The first owned match is returned as the player's own object, not a copy, so a change made
    // through the ware reaches the bag's item.
    if (owned->ItemID() == itemID) return owned;
  }
  const auto row = GameDataSet::Instance().GetWeaponItemData(itemID);
  // An unknown id still yields a model, so nestWeaponData is not null and Shown can read through
  // it.
  if (!row) return std::make_shared<WeaponItemModel>();
  if (row->ItemType == ItemType::Equipment) return std::make_shared<EquipmentItemModel>(row, row->InitLevel);
  return std::make_shared<WeaponItemModel>(row, row->InitLevel);
}

}  // namespace

REGISTER_TYPE(BusinessmanItemModel, BindableObject);
REGISTER_TYPE(BusinessmanPowerUpItemModel, BusinessmanItemModel);

void BusinessmanItemModel::Describe(Type<BusinessmanItemModel>& type) {
  using T = BusinessmanItemModel;
  type.Getters<&T::ItemID, &T::Price, &T::BuyMaxCount, &T::IsLimitBuy, &T::CurrencyIcon, &T::ItemName, &T::IconName,
               &T::Description, &T::SelectCommand>();
}

std::shared_ptr<BusinessmanItemModel> BusinessmanItemModel::Create(std::shared_ptr<const BusinessmanItemData> row) {
  // Reads the row, so here it must not be null, although the constructor accepts null. The
  // power-up model is not made here, as it also takes a mission.
  if (IsGear(row->ItemRef.ItemType())) return std::make_shared<BusinessmanWeaponItemModel>(std::move(row));
  return std::make_shared<BusinessmanItemModel>(std::move(row));
}

BusinessmanItemModel::BusinessmanItemModel(std::shared_ptr<const BusinessmanItemData> row) : nestData(std::move(row)) {}

BusinessmanItemModel::Looks BusinessmanItemModel::Shown() const {
  Looks looks;
  // The rows differ in what they call the name, so it comes as a member pointer. A row that was
  // not found leaves the looks blank.
  const auto show = [&looks](const auto& sold, auto name) {
    if (sold) looks = {(*sold).*name, sold->IconName, sold->Description};
  };
  const GameDataSet& tables = GameDataSet::Instance();
  const std::string& soldID = NestData().ItemRef.ItemID();
  switch (NestData().ItemRef.ItemType()) {
    case ItemType::Fragment:
      show(tables.GetFragmentItemData(soldID), &FragmentItemData::Name);
      break;
    case ItemType::PowerUp:
      show(tables.GetPowerUpData(soldID), &PowerUpItemData::Name);
      break;
    case ItemType::Rune:
      if (const auto rune = tables.GetRuneData(soldID)) {
        show(rune, &RuneItemData::ItemName);
        // Replaces the raw format that show has just copied by the text with the value filled in,
        // so it has to come second.
        looks.description = RuneItemModel(rune).Description();
      }
      break;
    case ItemType::Skill:
      // A skill is sold under the looks of the fragment that its FragmentIconID names, not its
      // own.
      if (const auto skill = tables.GetSkillItemData(soldID)) {
        show(tables.GetFragmentItemData(skill->FragmentIconID), &FragmentItemData::Name);
      }
      break;
    default:
      break;
  }
  return looks;
}

std::string BusinessmanItemModel::CurrencyIcon() const {
  return PlayerCharacter::ConvertCurrenyTypeToIconName(NestData().Currency);
}

// The base is built first, so NestData can be read here. Owned or preview is decided once, at
// construction.
BusinessmanWeaponItemModel::BusinessmanWeaponItemModel(std::shared_ptr<const BusinessmanItemData> row)
    : BusinessmanItemModel(std::move(row)), nestWeaponData(OwnedOrPreview(NestData().ItemRef.ItemID())) {}

BusinessmanItemModel::Looks BusinessmanWeaponItemModel::Shown() const {
  return {nestWeaponData->ItemName(), nestWeaponData->InventoryIconName(), ""};
}

void BusinessmanPowerUpItemModel::Describe(Type<BusinessmanPowerUpItemModel>& type) {
  using T = BusinessmanPowerUpItemModel;
  type.Getters<&T::PowerUpItemID, &T::IsSelected, &T::Index, &T::Number, &T::IsSoldOut, &T::MissionDesc,
               &T::MissionState, &T::MissionID, &T::IsLocked, &T::IsNew, &T::UnlockCurrencyIcon, &T::UnlockPrice>();
}

// The row is copied to the base and not moved, because the body reads it again.
BusinessmanPowerUpItemModel::BusinessmanPowerUpItemModel(std::shared_ptr<const BusinessmanItemData> row,
                                                         std::shared_ptr<MissionItem> mission)
    : BusinessmanItemModel(row), missionMessage(std::move(mission)) {
  const GameDataSet& tables = GameDataSet::Instance();
  if (row) powerUpData = tables.GetPowerUpData(row->ItemRef.ItemID());
  // Needs powerUpData from the step above; if that is null, the blank row answers instead.
  if (PowerUpData().NeedUnlock) missionItemData = tables.GetUnlockMissionData(PowerUpData().UnlockMission);
  // Without a mission MissionState reads Claimed, so the ware is neither locked nor new.
  if (missionMessage) missionMessage->PropertyChanged.Add(this, &BusinessmanPowerUpItemModel::OnMissionChanged);
}

void BusinessmanPowerUpItemModel::UpdateNumber(int value) {
  // Takes the total bought, not an increment. With a row maximum of 5, a value of 2 leaves
  // BuyMaxCount at 3, and 5 leaves 0, which is sold out.
  SetProperty(number, value, "Number");
  NotifyPropertyChanged("BuyMaxCount");
  NotifyPropertyChanged("IsSoldOut");
}

std::string BusinessmanPowerUpItemModel::UnlockCurrencyIcon() const {
  return PlayerCharacter::ConvertCurrenyTypeToIconName(PowerUpData().UnlockCurrency);
}

void BusinessmanPowerUpItemModel::OnMissionChanged(Object&, PropertyName name) {
  if (name == "State") NotifyPropertyChanged("IsLocked");
}

}  // namespace data
