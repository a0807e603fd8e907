/*
 * Describes the rows for shop goods and random starting weapons to the reflection layer, and
 * computes the values that are derived from them. Prices are stored as doubles, and getters turn
 * them into whole numbers or text. A selector's weights are turned into running shares by a hook
 * named in its description, so a draw can compare one number against them.
 */
#include "data/config/rows/shop_rows.h"

#include <limits>

#include "engine/reflect/format.h"

namespace data {
namespace {

// Clamps before the cast, because converting a double that doesn't fit into an int is undefined
// behaviour. The cast drops the fraction instead of rounding: 4.99 gives 4.
int WholePart(double price) {
  return static_cast<int>(std::clamp<double>(price, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void ShopItemData::Describe(engine::Type<ShopItemData>& type) {
  using Row = ShopItemData;
  type.Fields<&Row::ItemID, &Row::Category, &Row::Type, &Row::Currency, &Row::DefaultPrice, &Row::ItemRef,
              &Row::ProductID>();
  type.Getters<&Row::IntPrice, &Row::PriceDesc>();
}

void BusinessmanItemData::Describe(Type<BusinessmanItemData>& type) {
  using Row = BusinessmanItemData;
  type.Fields<&Row::ItemID, &Row::Name, &Row::Category, &Row::RandomCategory, &Row::Currency, &Row::GeneralPrice,
              &Row::IosPrice, &Row::VirtualPrice, &Row::ItemRef, &Row::ProductID, &Row::BuyMaxCount, &Row::Weight,
              &Row::IsByViewAd>();
  // Both getters read `GeneralPrice`; `IosPrice` and `VirtualPrice` don't affect them.
  type.Getters<&Row::Price, &Row::IntPrice>();
}

REGISTER_TYPE(ShopDataContainer);

void ShopDataContainer::Describe(Type<ShopDataContainer>& type) {
  using Row = ShopDataContainer;
  type.Fields<&Row::ShopItems, &Row::BusinessmanItems, &Row::PowerUpShopItems>();
}

void SelectorConfig::Describe(Type<SelectorConfig>& type) {
  type.Fields<&SelectorConfig::SelectorID, &SelectorConfig::p>();
}

void InitialWeaponItemData::Describe(Type<InitialWeaponItemData>& type) {
  using Row = InitialWeaponItemData;
  type.Fields<&Row::ItemID, &Row::Currency, &Row::Price, &Row::Description, &Row::Selectors>();
}

void WeaponRandomItemData::Describe(Type<WeaponRandomItemData>& type) {
  using Row = WeaponRandomItemData;
  // `probability` is left out on purpose of the list, as it is computed from the weights and not
  // part of the stored row.
  type.Fields<&Row::ItemID, &Row::ItemType, &Row::Weight, &Row::Quality>();
}

void SelectorItemData::Describe(Type<SelectorItemData>& type) {
  using Row = SelectorItemData;
  type.Fields<&Row::ItemID, &Row::RandomItems>();
  type.AfterLoad<&Row::InitProbabilities>();
}

REGISTER_TYPE(InitialWeaponDataContainer);

void InitialWeaponDataContainer::Describe(Type<InitialWeaponDataContainer>& type) {
  type.Fields<&InitialWeaponDataContainer::Configs, &InitialWeaponDataContainer::SelectorItems>();
}

int ShopItemData::IntPrice() const { return WholePart(DefaultPrice); }

// Formats the full `DefaultPrice`, not the result of `IntPrice`, so a CNY price keeps its two
// decimals.
std::string ShopItemData::PriceDesc() const {
  return FormatValue(DefaultPrice, Currency == CurrencyType::CNY ? "0.00" : "#");
}

int BusinessmanItemData::IntPrice() const { return WholePart(GeneralPrice); }

// Weights 1, 3 and 4 add up to 8 and give 0.125, 0.5 and 1. The order of the items sets the
// bounds, so the list must not be reordered afterwards. An empty list is left as it is.
void SelectorItemData::InitProbabilities() {
  // A float total also keeps the division below from being done in ints, which would cut the
  // shares down to 0.
  float total = 0;
  for (const WeaponRandomItemData& item : RandomItems) total += item.Weight;
  float running = 0;
  for (WeaponRandomItemData& item : RandomItems) {
    running += item.Weight / total;
    item.probability = running;
  }
}

}  // namespace data
