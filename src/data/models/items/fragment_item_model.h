#pragma once

#include "data/config/rows/item_rows.h"
#include "data/models/inventory_item.h"
#include "data/records/item_records.h"

namespace data {

struct WeaponItemData;

/// A stack of materials or blueprints.
class FragmentItemModel : public InventoryItemModel {
 public:
  static void Describe(Type<FragmentItemModel>& type);

  /// Without a record, none is held.
  explicit FragmentItemModel(std::shared_ptr<const FragmentItemData> row = nullptr,
                             std::shared_ptr<FragmentItem> record = nullptr);

  void SetMessage(std::shared_ptr<FragmentItem> record);
  /// Stops following changes.
  virtual void UnRegister();

  const std::shared_ptr<const FragmentItemData>& NestData() const { return nestData; }
  const std::shared_ptr<FragmentItem>& NestMessage() const { return nestMessage; }
  data::ItemType ItemType() const final { return nestData ? nestData->ItemType : data::ItemType::Fragment; }
  std::string ItemID() const final { return Row().ItemID; }
  bool Stackable() const final { return true; }
  int Number() const final { return nestMessage ? nestMessage->Number() : 0; }
  std::string InventoryIconName() const final { return Row().IconName; }
  std::string ItemName() const final { return Row().Name; }
  std::string InventoryDesc() const final { return Row().Description; }
  bool IsNew() const final { return nestMessage && nestMessage->IsNew(); }
  int InstanceID() const final { return nestMessage ? nestMessage->InstanceID() : 0; }
  int Order() const final { return Row().SortItem; }
  int UpgradeWeaponGrade() const { return Row().UpgradeWeaponGrade; }
  bool IsBlueprint() const { return Row().IsBlueprint; }
  bool IsFragmentOfUpgrade() const { return nestData && !IsBlueprint(); }
  /// A blueprint's piece: every plan shares one sprite, so only this tells an axe's plan from a gun's.
  std::string ComposeIconName() const override;
  int TeleportCost() const { return Row().TeleportCost; }
  std::string NumberDesc() const;
  bool IsNumberView() const { return Number() > 1; }
  /// Where it is found.
  const std::string& CollectWaysDes() const { return collectWaysDes; }
  void SetCollectWaysDes(std::string value) { collectWaysDes = std::move(value); }
  virtual bool CanSelect() const { return true; }

 protected:
  virtual void OnRecordChanged(Object& sender, PropertyName name);

 private:
  const FragmentItemData& Row() const { return OrBlank(nestData); }

  std::shared_ptr<const FragmentItemData> nestData;
  std::shared_ptr<FragmentItem> nestMessage;
  std::string collectWaysDes;
};

/// A blueprint as the forge lists it. It shows a red point while the player holds it and can pay.
class BlueprintItemModel : public FragmentItemModel {
 public:
  static void Describe(Type<BlueprintItemModel>& type);

  explicit BlueprintItemModel(std::shared_ptr<const FragmentItemData> row = nullptr,
                              std::shared_ptr<FragmentItem> record = nullptr);
  explicit BlueprintItemModel(const FragmentItemModel& fragment)
      : BlueprintItemModel(fragment.NestData(), fragment.NestMessage()) {}

  void UnRegister() override;

  /// What it makes; null when that row is missing.
  const std::shared_ptr<const WeaponItemData>& TargetData() const { return targetData; }
  std::string TargetWeaponID() const;
  bool CurrencyEnough() const;
  bool IsShowRedPoint() const { return Number() > 0 && CurrencyEnough(); }
  bool CanSelect() const override { return CurrencyEnough(); }

 private:
  void OnRecordChanged(Object& sender, PropertyName name) override;
  void OnPlayerChanged(Object& sender, PropertyName name);
  void RefreshRedPoint();

  std::shared_ptr<const WeaponItemData> targetData;
};

}  // namespace data
