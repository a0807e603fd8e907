/*
 * Builds the texts and icon names that shop entries share, from the shop row, the currency table
 * and the player's currency icons. PaymentFormat joins the icon name and the price, each of which
 * can also be read alone. Derived entries steer the results by overriding the virtual getters.
 */
#include "data/models/offers/shop_item_model.h"

#include "data/config/config.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/player_character.h"
#include "engine/reflect/format.h"

namespace data {

REGISTER_TYPE(ShopItemModel, BindableObject);

void ShopItemModel::Describe(Type<ShopItemModel>& type) {
  using T = ShopItemModel;
  type.Getters<&T::RewardType, &T::CostCurrencyCount, &T::PaymentFormat, &T::ItemName, &T::IconName, &T::Description,
               &T::AdValid, &T::IsFree, &T::SellAmount, &T::ExtraAmount, &T::NestedShopItemData, &T::ShopItemID,
               &T::ItemType, &T::ItemShopType, &T::CostCurrencyName, &T::FlyIconName, &T::FlyEvent, &T::FlyCount,
               &T::BuyCommand, &T::AdAvailable>();
}

std::string ShopItemModel::CostCurrencyCount() const { return FormatValue(OrBlank(shopItemData).DefaultPrice, "#"); }

std::string ShopItemModel::PaymentFormat() const {
  // Argument 0 is the icon name and argument 1 the price, so the configured format has to keep
  // that order.
  return Format(Config::CurrencyCostFormat, CostCurrencyName(), CostCurrencyCount());
}

std::string ShopItemModel::ItemName() const {
  const std::string& packID = OrBlank(shopItemData).ItemRef.ItemID();
  // The row's Name is returned as stored, without localization.
  return OrBlank(GameDataSet::Instance().currencyItemDataDictionary.GetOr(packID)).Name;
}

std::string ShopItemModel::CostCurrencyName() const {
  return PlayerCharacter::ConvertCurrenyTypeToIconName(OrBlank(shopItemData).Currency);
}

std::string ShopItemModel::FlyIconName() const {
  // RewardType is virtual, so the derived entry decides the icon. Both soul targets give the soul
  // icon, and any other target gives the gold one.
  const bool isSoul = RewardType() == FlyTargetType::ShopSoul || RewardType() == FlyTargetType::Soul;
  return PlayerCharacter::ConvertCurrenyTypeToIconName(isSoul ? CurrencyType::Soul : CurrencyType::Gold);
}

}  // namespace data
