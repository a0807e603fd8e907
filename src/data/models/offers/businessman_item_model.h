#pragma once

#include "data/config/rows/item_rows.h"
#include "data/config/rows/mission_rows.h"
#include "data/config/rows/shop_rows.h"
#include "data/models/item_model.h"
#include "data/records/progress_records.h"

namespace data {

class EquipmentItemModel;
class WeaponItemModel;

/// A ware of the dungeon's merchant.
class BusinessmanItemModel : public BindableObject {
 public:
  static void Describe(Type<BusinessmanItemModel>& type);
  /// The model of the row's kind: a BusinessmanWeaponItemModel for gear.
  static std::shared_ptr<BusinessmanItemModel> Create(std::shared_ptr<const BusinessmanItemData> row);

  explicit BusinessmanItemModel(std::shared_ptr<const BusinessmanItemData> row = nullptr);

  const BusinessmanItemData& NestData() const { return OrBlank(nestData); }
  const std::string& ItemID() const { return NestData().ItemID; }
  /// Before any discount.
  int Price() const { return NestData().IntPrice(); }
  virtual int BuyMaxCount() const { return NestData().BuyMaxCount; }
  bool IsLimitBuy() const { return BuyMaxCount() != 0; }
  std::string CurrencyIcon() const;
  std::string ItemName() const { return Shown().name; }
  std::string IconName() const { return Shown().icon; }
  std::string Description() const { return Shown().description; }
  const std::shared_ptr<ICommand>& SelectCommand() const { return selectCommand; }
  void SetSelectCommand(std::shared_ptr<ICommand> value) { SetProperty(selectCommand, std::move(value)); }
  bool IsBuyComplete() const { return isBuyComplete; }
  void SetIsBuyComplete(bool value) { isBuyComplete = value; }

  /// The upper bound of its draw within its category, and over all of the merchant's wares; 0 for one that may not
  /// be offered.
  float probability = 0;
  float totalProbability = 0;

 protected:
  struct Looks {
    std::string name;
    std::string icon;
    std::string description;
  };
  /// Read from the sold item's row each time, so that a change of language reaches wares already laid out.
  virtual Looks Shown() const;

 private:
  std::shared_ptr<const BusinessmanItemData> nestData;
  std::shared_ptr<ICommand> selectCommand;
  bool isBuyComplete = false;
};

/// Gear for sale, shown as the player's own copy if there is one.
class BusinessmanWeaponItemModel : public BusinessmanItemModel {
 public:
  explicit BusinessmanWeaponItemModel(std::shared_ptr<const BusinessmanItemData> row);

  const std::shared_ptr<WeaponItemModel>& NestWeaponData() const { return nestWeaponData; }

 private:
  Looks Shown() const override;

  std::shared_ptr<WeaponItemModel> nestWeaponData;
};

/// A power-up that is bought before a run, and may have to be unlocked first.
class BusinessmanPowerUpItemModel : public BusinessmanItemModel {
 public:
  static void Describe(Type<BusinessmanPowerUpItemModel>& type);

  explicit BusinessmanPowerUpItemModel(std::shared_ptr<const BusinessmanItemData> row = nullptr,
                                       std::shared_ptr<MissionItem> mission = nullptr);

  const PowerUpItemData& PowerUpData() const { return OrBlank(powerUpData); }
  const std::string& PowerUpItemID() const { return PowerUpData().ItemID; }
  bool IsSelected() const { return isSelected; }
  void SetIsSelected(bool value) { SetProperty(isSelected, value); }
  int Index() const { return index; }
  void SetIndex(int value) { index = value; }

  /// How many have been bought.
  int Number() const { return number; }
  void UpdateNumber(int value);
  int BuyMaxCount() const override { return NestData().BuyMaxCount - number; }
  bool IsSoldOut() const { return BuyMaxCount() <= 0; }

  const std::string& MissionDesc() const { return OrBlank(missionItemData).Description; }
  data::MissionState MissionState() const { return missionMessage ? missionMessage->State() : MissionState::Claimed; }
  int MissionID() const { return missionMessage ? missionMessage->MissionID() : -1; }
  bool IsLocked() const { return MissionState() == MissionState::Uncompleted; }
  bool IsNew() const { return MissionState() == MissionState::Completed; }
  std::string UnlockCurrencyIcon() const;
  int UnlockPrice() const { return PowerUpData().UnlockPrice; }

 private:
  void OnMissionChanged(Object& sender, PropertyName name);

  std::shared_ptr<const PowerUpItemData> powerUpData;
  std::shared_ptr<MissionItem> missionMessage;
  std::shared_ptr<const UnlockItemMissionData> missionItemData;
  int number = 0;
  int index = 0;
  bool isSelected = false;
};

}  // namespace data
