/*
 * Makes the entries of weapons, equipment and runes by resolving the handbook row to a model of
 * the item it refers to. Weapons and equipment always get a model, bare if need be, which the
 * shared getters reach through Piece. A rune entry may have none, so its getters check first.
 * Texts that depend on a suit or on collecting places are composed anew on each read.
 */
#include "data/models/handbook/handbook_gear_models.h"

#include "data/config/game_data_set.h"
#include "data/models/items/rune_item_model.h"

namespace data {

namespace {

/// The bare model for an empty id.
template <class Model>
std::shared_ptr<Model> PreviewOf(std::string_view id) {
  const auto row = id.empty() ? nullptr : GameDataSet::Instance().GetWeaponItemData(id);
  // Never returns null, so the entries can dereference their piece unchecked. An unknown id ends
  // up like an empty one, with no row and the blank row's level.
  return std::make_shared<Model>(row, OrBlank(row).InitLevel);
}

}  // namespace

REGISTER_TYPE(HandbookGearItemModel, HandbookItemModel);
REGISTER_TYPE(HandbookWeaponItemModel, HandbookGearItemModel);
REGISTER_TYPE(HandbookEquipmentItemModel, HandbookGearItemModel);
REGISTER_TYPE(HandbookStoneItemModel, HandbookItemModel);

void HandbookGearItemModel::Describe(Type<HandbookGearItemModel>& type) {
  using T = HandbookGearItemModel;
  type.Getters<&T::Description, &T::CharacteristicColorDesc, &T::BaseAttributeList, &T::Position>();
}

HandbookGearItemModel::HandbookGearItemModel(std::shared_ptr<const HandbookItemData> row)
    : HandbookItemModel(std::move(row)) {
  // Reads the record and not the piece: the derived class is not constructed yet, and Piece is
  // still pure virtual here.
  ShowRedPoint(NestMessage()->IsNew());
}

std::string HandbookGearItemModel::Position() const {
  return Piece().NestData() ? DescribeWays(Piece().NestData()->Ways) : "";
}

void HandbookWeaponItemModel::Describe(Type<HandbookWeaponItemModel>& type) {
  using T = HandbookWeaponItemModel;
  type.Getters<&T::ItemType, &T::IsFirearm, &T::WeaponCount>();
}

HandbookWeaponItemModel::HandbookWeaponItemModel(std::shared_ptr<const HandbookItemData> row)
    : HandbookGearItemModel(std::move(row)) {
  const bool isWeapon = RefersTo(data::ItemType::Weapon) || RefersTo(data::ItemType::Firearm);
  // An entry of another type passes an empty id on purpose, since its referred id belongs to a
  // different table.
  nestWeaponData = PreviewOf<WeaponItemModel>(isWeapon ? ReferredID() : "");
}

bool HandbookWeaponItemModel::IsGain() const {
  const auto& weapon = nestWeaponData->NestData();
  // A default weapon counts as gained at a count of 0, any other from 1 on. Without a weapon row
  // the entry is never gained.
  return weapon && (weapon->IsDefaultWeapon || Count() > 0);
}

void HandbookEquipmentItemModel::Describe(Type<HandbookEquipmentItemModel>& type) {
  using T = HandbookEquipmentItemModel;
  type.Getters<&T::EquipmentCount, &T::SuiType, &T::IsMask, &T::IsCloak, &T::IsStamp, &T::IsSuit, &T::SuitName,
               &T::SuitDesc, &T::SuitNameMask, &T::SuitNameCloak, &T::SuitNameStamp>();
}

// The base class is constructed first, so RefersTo and ReferredID can already be used in the
// initializer.
HandbookEquipmentItemModel::HandbookEquipmentItemModel(std::shared_ptr<const HandbookItemData> row)
    : HandbookGearItemModel(std::move(row)),
      nestEquipmentData(PreviewOf<EquipmentItemModel>(RefersTo(ItemType::Equipment) ? ReferredID() : "")) {}

std::string HandbookEquipmentItemModel::SuitPieceName(EquipmentType type) const {
  std::string name;
  for (const std::string& id : OrBlank(nestEquipmentData->SuitData()).SuitTemplate) {
    const auto piece =
        std::dynamic_pointer_cast<const EquipmentItemData>(GameDataSet::Instance().GetWeaponItemData(id));
    // The cast gives null for unknown ids and for rows that are not equipment, and both are
    // skipped. If a suit lists two pieces of one type, the later name wins; if it lists none, the
    // name stays empty.
    if (piece && piece->SubType == type) name = piece->Name;
  }
  return name;
}

void HandbookStoneItemModel::Describe(Type<HandbookStoneItemModel>& type) {
  using T = HandbookStoneItemModel;
  type.Getters<&T::Description, &T::StoryDescription, &T::StoneCount>();
}

HandbookStoneItemModel::HandbookStoneItemModel(std::shared_ptr<const HandbookItemData> row)
    : HandbookItemModel(std::move(row)) {
  const auto rune = RefersTo(ItemType::Rune) ? GameDataSet::Instance().GetRuneData(ReferredID()) : nullptr;
  // The model is made only for a known rune, and the getters below turn its absence into empty
  // texts.
  if (rune) nestRuneData = std::make_shared<RuneItemModel>(rune);
}

std::string HandbookStoneItemModel::DisplayModelName() const {
  return nestRuneData ? nestRuneData->TemplateName() : "";
}

std::string HandbookStoneItemModel::Description() const { return nestRuneData ? nestRuneData->Description() : ""; }

std::string HandbookStoneItemModel::StoryDescription() const { return nestRuneData ? nestRuneData->StoryDesc() : ""; }

}  // namespace data
