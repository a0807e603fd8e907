/*
 * Declares the handbook entries of gear and runes. The gear base class answers the common
 * questions through the virtual Piece, and each derived class supplies its own preview model
 * there. That preview describes the piece from configuration, while counts and newness come from
 * the handbook record. Rune entries stand apart from this hierarchy because their item is not a
 * weapon model.
 */
#pragma once

#include "data/models/gear/equipment_item_model.h"
#include "data/models/handbook/handbook_item_model.h"

namespace data {

// Declared only, which is enough for the shared pointer below; code that uses its members needs
// the full header.
class RuneItemModel;

/// What the entries of weapons and equipment share: a preview of the piece at its first level.
class HandbookGearItemModel : public HandbookItemModel {
 public:
  static void Describe(Type<HandbookGearItemModel>& type);

  // Passes the state on to the red point each time it is read, so it is more than a plain getter.
  bool IsNew() const override { return ShowRedPoint(NestMessage()->IsNew()); }
  std::string DisplayModelName() const override { return OrBlank(Piece().NestData()).WeaponAssetName; }
  const std::string& Description() const { return Piece().Description(); }
  std::string CharacteristicColorDesc() const { return Piece().CharacteristicColorDesc(); }
  const ModelList<AttributeItemModel>& BaseAttributeList() const { return Piece().BaseAttributeList(); }
  std::string Position() const;

 protected:
  // Protected, since an entry has to be made as one of the derived classes that provide Piece.
  explicit HandbookGearItemModel(std::shared_ptr<const HandbookItemData> row);

  /// A bare model when the entry refers to no such piece.
  virtual const WeaponItemModel& Piece() const = 0;
};

/// The entry of a weapon or a firearm.
class HandbookWeaponItemModel : public HandbookGearItemModel {
 public:
  static void Describe(Type<HandbookWeaponItemModel>& type);

  explicit HandbookWeaponItemModel(std::shared_ptr<const HandbookItemData> row = nullptr);

  const std::shared_ptr<WeaponItemModel>& NestWeaponData() const { return nestWeaponData; }
  /// The weapons of a new player are known from the start.
  bool IsGain() const override;
  // The return type needs its namespace because the method's name hides the enum inside this
  // class. A bare preview answers with the blank row's type.
  data::ItemType ItemType() const { return nestWeaponData->ItemType(); }
  bool IsFirearm() const { return ItemType() == data::ItemType::Firearm; }
  int WeaponCount() const { return Count(); }

 private:
  // Valid only once the derived constructor has set the pointer, so nothing that calls Piece may
  // run during the base class's construction.
  const WeaponItemModel& Piece() const override { return *nestWeaponData; }

  std::shared_ptr<WeaponItemModel> nestWeaponData;
};

/// The entry of a mask, a cloak or a stamp.
class HandbookEquipmentItemModel : public HandbookGearItemModel {
 public:
  static void Describe(Type<HandbookEquipmentItemModel>& type);

  explicit HandbookEquipmentItemModel(std::shared_ptr<const HandbookItemData> row = nullptr);

  const std::shared_ptr<EquipmentItemModel>& NestEquipmentData() const { return nestEquipmentData; }
  int EquipmentCount() const { return Count(); }
  // Mask, cloak and stamp are told apart by this one value, so at most one of the three tests
  // below is true.
  EquipmentType SuiType() const { return nestEquipmentData->EquipmentType(); }
  bool IsMask() const { return SuiType() == EquipmentType::Mask; }
  bool IsCloak() const { return SuiType() == EquipmentType::Cloak; }
  bool IsStamp() const { return SuiType() == EquipmentType::Stamp; }
  bool IsSuit() const { return nestEquipmentData->IsSuit(); }
  const std::string& SuitName() const { return nestEquipmentData->SuitName(); }
  const std::string& SuitDesc() const { return nestEquipmentData->SuitDesc(); }
  // Each of these three names walks the whole suit and looks up its pieces on every read. The name
  // is empty when the suit has no piece of that type.
  std::string SuitNameMask() const { return SuitPieceName(EquipmentType::Mask); }
  std::string SuitNameCloak() const { return SuitPieceName(EquipmentType::Cloak); }
  std::string SuitNameStamp() const { return SuitPieceName(EquipmentType::Stamp); }

 private:
  const WeaponItemModel& Piece() const override { return *nestEquipmentData; }
  std::string SuitPieceName(EquipmentType type) const;

  // Set in the initializer list and never null, which Piece and the suit getters rely on.
  std::shared_ptr<EquipmentItemModel> nestEquipmentData;
};

/// The entry of a rune.
class HandbookStoneItemModel : public HandbookItemModel {
 public:
  static void Describe(Type<HandbookStoneItemModel>& type);

  explicit HandbookStoneItemModel(std::shared_ptr<const HandbookItemData> row = nullptr);

  bool IsNew() const override { return ShowRedPoint(NestMessage()->IsNew()); }
  std::string DisplayModelName() const override;
  std::string Description() const;
  std::string StoryDescription() const;
  int StoneCount() const { return Count(); }

 private:
  // Null when the entry refers to no known rune, so check it before use.
  std::shared_ptr<RuneItemModel> nestRuneData;
};

using HandbookWeaponItemModelWrapper = ModelWrapper<HandbookWeaponItemModel>;
using HandbookEquipmentItemModelWrapper = ModelWrapper<HandbookEquipmentItemModel>;
using HandbookStoneItemModelWrapper = ModelWrapper<HandbookStoneItemModel>;

}  // namespace data
