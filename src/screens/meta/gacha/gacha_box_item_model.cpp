/*
 * Fills one reward's bindable state from its box entry. Name and icon are looked up once, at
 * construction, in the table that fits the item type, while the soul icon and text are made afresh
 * at each call. Turning the reward over goes through SetShowDetail, which also tells dependent
 * bindings.
 */
#include "screens/meta/gacha/gacha_box_item_model.h"

#include "data/config/game_data_set.h"
#include "data/mirrors/player_character.h"
#include "engine/reflect/format.h"
#include "screens/meta/gacha/gacha_box_view_model.h"

namespace screens {

REGISTER_TYPE(GachaBoxItemModel, BindableObject);

void GachaBoxItemModel::Describe(Type<GachaBoxItemModel>& type) {
  using T = GachaBoxItemModel;
  type.Getters<&T::RewardName, &T::RewardIconName, &T::Count, &T::FxColor, &T::ConvertToSoul, &T::ShowDetail,
               &T::ShowTrigger, &T::ShowDetailTrigger, &T::SelectCommand, &T::ConvertSoulCount, &T::IsConvertSoulCount,
               &T::ConvertSoulIcon, &T::ConvertSoulDesc, &T::TriggerEvent, &T::FlyCount, &T::FlyItemType,
               &T::FlyDown>();
  type.Setters<&T::SetShowDetail, &T::SetFlyDown>();
}

GachaBoxItemModel::GachaBoxItemModel(data::GachaboxEntry entry, bool convertToSoul)
    : nestData(std::move(entry)), convertToSoul(convertToSoul) {
  const auto& tables = data::GameDataSet::Instance();
  // An ID without a row, or an item that is neither currency nor fragment, leaves name and icon
  // empty.
  if (nestData.ItemType == data::ItemType::Currency) {
    if (const auto row = tables.GetCurrencyItemData(nestData.ItemID)) {
      rewardName = row->Name;
      rewardIconName = row->IconName;
    }
  } else if (nestData.ItemType == data::ItemType::Fragment) {
    if (const auto row = tables.GetFragmentItemData(nestData.ItemID)) {
      rewardName = row->Name;
      rewardIconName = row->IconName;
    }
  }
}

void GachaBoxItemModel::SetShowDetail(bool value) {
  // IsConvertSoulCount has no setter of its own, so bindings to it learn from this notice that
  // they should read it again.
  if (SetProperty(showDetail, value)) NotifyPropertyChanged("IsConvertSoulCount");
}

std::string GachaBoxItemModel::ConvertSoulIcon() const {
  return data::PlayerCharacter::ConvertCurrenyTypeToIconName(data::CurrencyType::Soul);
}

std::string GachaBoxItemModel::ConvertSoulDesc() const {
  return Format(GachaBoxViewModel::CurrencyFormater, ConvertSoulIcon(), ConvertSoulCount());
}

}  // namespace screens
