/*
 * Shows a shop entry that sells a currency pack. The base class keeps the shop row with the price,
 * and this class adds the pack's row, from which amount, name, icon and fly target come. A bonus
 * is a second row of the same currency table, named by the pack's Extra id and looked up on each
 * call.
 */
#include "data/models/offers/shop_currency_item_model.h"

#include "data/config/game_data_set.h"
#include "data/mirrors/player_character.h"
#include "data/texts/localization.h"
#include "engine/reflect/format.h"

namespace data {

REGISTER_TYPE(ShopCurrencyItemModel, ShopItemModel);

void ShopCurrencyItemModel::Describe(Type<ShopCurrencyItemModel>& type) {
  using T = ShopCurrencyItemModel;
  type.Getters<&T::NestedCurrencyItemData, &T::AllAmount, &T::IsExtra, &T::PriceString, &T::Owner>();
}

ShopCurrencyItemModel::ShopCurrencyItemModel(std::shared_ptr<const ShopItemData> row,
                                             std::shared_ptr<const CurrencyItemData> pack)
    : ShopItemModel(std::move(row)), pack(std::move(pack)) {}

FlyTargetType ShopCurrencyItemModel::RewardType() const {
  // Every currency other than Soul flies as Gold, Diamond included.
  return OrBlank(pack).CurrencyType == CurrencyType::Soul ? FlyTargetType::Soul : FlyTargetType::Gold;
}

int ShopCurrencyItemModel::ExtraAmount() const {
  if (!pack || pack->Extra.empty()) return 0;
  const auto bonus = GameDataSet::Instance().currencyItemDataDictionary.GetOr(pack->Extra);
  // An Extra id that has no row counts as no bonus.
  return bonus ? bonus->Amount : 0;
}

std::string ShopCurrencyItemModel::ItemName() const {
  if (!pack) return {};
  // The localized name is itself a format string, which receives the pack's amount as argument 0.
  return Format(Localize(pack->Name), pack->Amount);
}

// A pack of 1000 with a bonus of 200 reads 1,200 where the comma separates groups.
std::string ShopCurrencyItemModel::AllAmount() const { return Format("{0:N0}", SellAmount() + ExtraAmount()); }

std::string ShopCurrencyItemModel::PriceString() const {
  // The cast drops any fraction. A price of 0 reads "0" here, whereas CostCurrencyCount gives an
  // empty text.
  return std::to_string(static_cast<int64_t>(OrBlank(NestedShopItemData()).DefaultPrice));
}

std::string ShopCurrencyItemModel::Owner() const {
  if (OrBlank(pack).CurrencyType != CurrencyType::Diamond) return {};
  return Format(Localize("ShopOwner_Desc"), PlayerCharacter::Instance().Diamond());
}

}  // namespace data
