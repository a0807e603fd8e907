/*
 * Joins configuration rows with the player's records, so that views can bind heroes and their
 * skins. A hero model reads most values straight from its row and keeps copies of its skill's
 * texts. Price and unlock state of a skin depend on its unlock type, and partly on the hero it
 * belongs to. A new record is handed in through SetMessage, which announces all properties, since
 * the unlock state is worked out on each reading and not stored.
 */
#include "screens/hero/characters/character_item_models.h"

#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/player_character.h"
#include "data/models/items/skill_item_model.h"
#include "data/texts/localization.h"

namespace screens {

using data::CharacterSkinUnlockType;

REGISTER_TYPE(ChatacterItemModel, BindableObject);
REGISTER_TYPE(CharacterSkinItemModel, BindableObject);

void ChatacterItemModel::Describe(Type<ChatacterItemModel>& type) {
  using T = ChatacterItemModel;
  type.Getters<&T::ItemID, &T::NestData, &T::NestMessage, &T::IsUnLocked, &T::CharacterName, &T::CharacterIcon,
               &T::BGStory, &T::InitHP, &T::InitMP, &T::Price, &T::PriceType, &T::CurrencyIcon, &T::SkillName,
               &T::SkillDescription, &T::SkillIcon, &T::TalientDescription, &T::TalientIcon, &T::IsSelected,
               &T::SelectCommand, &T::IsBuyComplete, &T::ItemName, &T::Description, &T::TalientName>();
}

ChatacterItemModel::ChatacterItemModel(std::shared_ptr<const data::CharacterItemData> row,
                                       std::shared_ptr<data::CharacterItem> record)
    : nestData(std::move(row)), nestMessage(std::move(record)) {
  PushRoleItemDetail();
  // The skill's name and text are copies, so they are taken again in a new language.
  data::Localization::Instance().LanguageChanged.Add(this, &ChatacterItemModel::PushRoleItemDetail);
}

void ChatacterItemModel::SetMessage(std::shared_ptr<data::CharacterItem> record) {
  nestMessage = std::move(record);
  NotifyAllPropertiesChanged();
}

std::string ChatacterItemModel::CurrencyIcon() const {
  return data::PlayerCharacter::ConvertCurrenyTypeToIconName(PriceType());
}

void ChatacterItemModel::PushRoleItemDetail() {
  // Without a row or a skill the texts stay as they were.
  if (!nestData) return;
  const auto skill = data::GameDataSet::Instance().GetSkillItemData(nestData->SkillID);
  if (!skill) return;
  // This model serves only to produce the description and is dropped at the end of the call.
  const auto preview = std::make_shared<data::SkillItemModel>(skill);
  SetSkillName(skill->SkillName);
  SetSkillDescription(preview->Description());
  SetSkillIcon(skill->IconName);
}

void CharacterSkinItemModel::Describe(Type<CharacterSkinItemModel>& type) {
  using T = CharacterSkinItemModel;
  type.Fields<&T::SelectCommand>();
  type.Getters<&T::ItemID, &T::NestData, &T::SkinIcon, &T::ModelAssetName, &T::CloakAssetName, &T::SkinDescription,
               &T::UnlockType, &T::AdUnlockCount, &T::PriceType, &T::Price, &T::IsUnLocked, &T::IsSelected>();
}

CharacterSkinItemModel::CharacterSkinItemModel(std::shared_ptr<const data::CharacterSkinData> row,
                                               std::shared_ptr<data::CharacterItem> record)
    : nestData(std::move(row)), nestMessage(std::move(record)) {}

void CharacterSkinItemModel::SetMessage(std::shared_ptr<data::CharacterItem> record) {
  nestMessage = std::move(record);
  NotifyAllPropertiesChanged();
}

int CharacterSkinItemModel::Price() const {
  // A default skin takes the price from its hero's row and ignores its own: with a hero at 500 it
  // reports 500, and 0 if the hero is not in the tables.
  switch (UnlockType()) {
    case CharacterSkinUnlockType::Payment:
      return Row().CharacterPrice.Price;
    case CharacterSkinUnlockType::NoUnlock: {
      const auto character = data::GameDataSet::Instance().GetCharacterItemData(CharacterRef());
      return character ? character->CharacterPrice.Price : 0;
    }
    default:
      return 0;
  }
}

bool CharacterSkinItemModel::IsUnLocked() const {
  switch (UnlockType()) {
    case CharacterSkinUnlockType::NoUnlock:
      // The default skin comes with the hero, so the hero's record is enough.
      return nestMessage != nullptr;
    case CharacterSkinUnlockType::Payment:
      // A paid skin needs both the hero's record and its own entry in the bag; one without the
      // other leaves it locked.
      return nestMessage && data::BagManager::Instance().CharacterSkinDictionary().Contains(ItemID());
    case CharacterSkinUnlockType::AD:
      return AdUnlockCount() <= 0;
  }
  // Reached only by a value that none of the cases names.
  return false;
}

}  // namespace screens
