#pragma once

#include <string>
#include <vector>

#include "data/config/economy_enums.h"
#include "data/config/item_values.h"

namespace data {

/// An entry of the town's shop.
struct ShopItemData {
  static void Describe(engine::Type<ShopItemData>& type);
  int IntPrice() const;
  std::string PriceDesc() const;

  std::string ItemID;
  ItemType Category = ItemType::None;
  ShopType Type = ShopType::NormalShop;
  CurrencyType Currency = CurrencyType::Gold;
  double DefaultPrice = 0;
  ItemReferenceData ItemRef;
  std::string ProductID;
};

/// Goods of the dungeon's merchant or of the starting shop.
struct BusinessmanItemData {
  static void Describe(Type<BusinessmanItemData>& type);
  double Price() const { return GeneralPrice; }
  int IntPrice() const;

  std::string ItemID;
  std::string Name;
  BusinessmanCategory Category = BusinessmanCategory::Currency;
  GoodsRandomCategory RandomCategory = GoodsRandomCategory::None;
  CurrencyType Currency = CurrencyType::Gold;
  double GeneralPrice = 0;
  double IosPrice = 0;
  double VirtualPrice = 0;
  ItemReferenceData ItemRef;
  std::string ProductID;
  /// 0 is no limit.
  int BuyMaxCount = 0;
  int Weight = 0;
  bool IsByViewAd = false;
};

struct ShopDataContainer {
  static constexpr char kPath[] = "Common/ShopItemData";
  static void Describe(Type<ShopDataContainer>& type);

  std::vector<ShopItemData> ShopItems;
  std::vector<BusinessmanItemData> BusinessmanItems;
  std::vector<BusinessmanItemData> PowerUpShopItems;
};

/// A selector, and the chance that it gives a weapon.
struct SelectorConfig {
  static void Describe(Type<SelectorConfig>& type);

  std::string SelectorID;
  float p = 0;
};

/// An offer of random weapons for the next run.
struct InitialWeaponItemData {
  static void Describe(Type<InitialWeaponItemData>& type);

  std::string ItemID;
  CurrencyType Currency = CurrencyType::Gold;
  int Price = 0;
  std::string Description;
  std::vector<SelectorConfig> Selectors;
};

/// A weapon that a selector may give.
struct WeaponRandomItemData {
  static void Describe(Type<WeaponRandomItemData>& type);

  std::string ItemID;
  data::ItemType ItemType = data::ItemType::None;
  int Weight = 0;
  WeaponQuality Quality = WeaponQuality::Normal;
  /// The share of the weights up to and including this one, made at load.
  float probability = 0;
};

/// Starting weapons to draw one of, by weight.
struct SelectorItemData {
  static void Describe(Type<SelectorItemData>& type);
  void InitProbabilities();

  std::string ItemID;
  std::vector<WeaponRandomItemData> RandomItems;
};

struct InitialWeaponDataContainer {
  static constexpr char kPath[] = "Common/InitialWeaponData";
  static void Describe(Type<InitialWeaponDataContainer>& type);

  std::vector<InitialWeaponItemData> Configs;
  std::vector<SelectorItemData> SelectorItems;
};

}  // namespace data
