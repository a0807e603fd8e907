/*
 * Bindable models of a hero and of a hero's skin, each pairing a shared configuration row with a
 * record that is null until the player owns the hero. Getters read through Row(), while selection,
 * commands and the skill texts are state of the model itself. The screen's view model creates both
 * kinds, hands them their commands, and passes a new record to the hero and all its skins
 * together.
 */
#pragma once

#include "data/config/rows/hero_rows.h"
#include "data/models/item_model.h"
#include "data/records/item_records.h"
#include "foundation/binding/model/command.h"

namespace screens {

/// One hero in the character list, with the record once the player owns it.
class ChatacterItemModel : public BindableObject {
 public:
  static void Describe(Type<ChatacterItemModel>& type);

  // A null record stands for a hero that the player does not own yet.
  explicit ChatacterItemModel(std::shared_ptr<const data::CharacterItemData> row,
                              std::shared_ptr<data::CharacterItem> record = nullptr);

  /// Replaces the record and announces everything.
  void SetMessage(std::shared_ptr<data::CharacterItem> record);

  const std::string& ItemID() const { return Row().ItemID; }
  const std::shared_ptr<const data::CharacterItemData>& NestData() const { return nestData; }
  const std::shared_ptr<data::CharacterItem>& NestMessage() const { return nestMessage; }
  /// A hero that needs no purchase counts as unlocked without a record.
  bool IsUnLocked() const { return !Row().NeedUnlock || nestMessage != nullptr; }
  const std::string& CharacterName() const { return Row().CharacterName; }
  const std::string& CharacterIcon() const { return Row().CharacterIcon; }
  const std::string& BGStory() const { return Row().BGStory; }
  int InitHP() const { return Row().InitHP; }
  int InitMP() const { return Row().InitMP; }
  int Price() const { return Row().CharacterPrice.Price; }
  data::CurrencyType PriceType() const { return Row().CharacterPrice.Currency; }
  std::string CurrencyIcon() const;
  const std::string& SkillName() const { return skillName; }
  // The skill setters are called again when the language changes, and go through SetProperty so
  // that bound views follow.
  void SetSkillName(std::string value) { SetProperty(skillName, std::move(value)); }
  const std::string& SkillDescription() const { return skillDescription; }
  void SetSkillDescription(std::string value) { SetProperty(skillDescription, std::move(value)); }
  const std::string& SkillIcon() const { return skillIcon; }
  void SetSkillIcon(std::string value) { SetProperty(skillIcon, std::move(value)); }
  const std::string& TalientDescription() const { return Row().PassiveSkillDescription; }
  const std::string& TalientIcon() const { return Row().PassiveSkillIcon; }
  bool IsSelected() const { return isSelected; }
  // Nothing here keeps the selection to one hero; whoever selects a model must first deselect the
  // former one.
  void SetIsSelected(bool value) { SetProperty(isSelected, value); }
  const std::shared_ptr<ICommand>& SelectCommand() const { return selectCommand; }
  // Given after construction, since the command refers back to this model.
  void SetSelectCommand(std::shared_ptr<ICommand> value) { SetProperty(selectCommand, std::move(value)); }
  bool IsBuyComplete() const { return isBuyComplete; }
  // Texts that a view may bind and that nothing fills.
  const std::string& ItemName() const { return itemName; }
  const std::string& Description() const { return description; }
  const std::string& TalientName() const { return talientName; }

 private:
  // The getters go through here, so a missing row is dealt with in one place.
  const data::CharacterItemData& Row() const { return data::OrBlank(nestData); }
  /// The texts of the hero's own skill.
  void PushRoleItemDetail();

  // Shared and const: several getters return references into this row, which stays alive as long
  // as the model holds it.
  std::shared_ptr<const data::CharacterItemData> nestData;
  std::shared_ptr<data::CharacterItem> nestMessage;
  bool isSelected = false;
  bool isBuyComplete = false;
  std::shared_ptr<ICommand> selectCommand;
  // Copies held by the model. The three skill texts are filled by PushRoleItemDetail.
  std::string itemName, skillName, skillDescription, skillIcon, talientName, description;
};

/// One look of a hero. It holds the owning hero's record, since a skin without its hero is never worn.
class CharacterSkinItemModel : public BindableObject {
 public:
  static void Describe(Type<CharacterSkinItemModel>& type);

  // The record is that of the hero, not of the skin, and is null while the hero is not owned.
  CharacterSkinItemModel(std::shared_ptr<const data::CharacterSkinData> row,
                         std::shared_ptr<data::CharacterItem> record);

  // Also called when the skin itself is bought. The record may then be the same, but views must
  // read IsUnLocked again, because it looks into the bag.
  void SetMessage(std::shared_ptr<data::CharacterItem> record);

  const std::string& ItemID() const { return Row().ItemID; }
  // The ItemID of the owning hero, by which skins are gathered into that hero's list.
  const std::string& CharacterRef() const { return Row().CharacterRef; }
  const std::shared_ptr<const data::CharacterSkinData>& NestData() const { return nestData; }
  const std::string& SkinIcon() const { return Row().CharacterSkinIcon; }
  const std::string& ModelAssetName() const { return Row().ModelAssetName; }
  const std::string& CloakAssetName() const { return Row().CloakAssetName; }
  const std::string& SkinDescription() const { return Row().Description; }
  // Decides which rule Price and IsUnLocked apply.
  data::CharacterSkinUnlockType UnlockType() const { return Row().UnlockType; }
  int AdUnlockCount() const { return Row().AdUnlockCount; }
  data::CurrencyType PriceType() const { return Row().CharacterPrice.Currency; }
  /// A default skin costs what its hero costs; a video skin costs nothing.
  int Price() const;
  bool IsUnLocked() const;
  bool IsSelected() const { return isSelected; }
  void SetIsSelected(bool value) { SetProperty(isSelected, value); }

  // A plain field that announces nothing when it is set, so it should be filled before a view
  // binds the skin.
  std::shared_ptr<ICommand> SelectCommand;

 private:
  const data::CharacterSkinData& Row() const { return data::OrBlank(nestData); }

  std::shared_ptr<const data::CharacterSkinData> nestData;
  std::shared_ptr<data::CharacterItem> nestMessage;
  bool isSelected = false;
};

}  // namespace screens
