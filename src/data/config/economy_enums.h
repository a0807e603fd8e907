#pragma once

namespace data {

enum class ShopType { NormalShop, QuickPayment };

enum class OpenPageType { None, ShopGold, ShopDiamond, ShopHeart, ShopPackage };

enum class BusinessmanCategory { Currency, PowerUp, Weapon, Fragment, Blueprint, Rune, Skill };

/// The group from which the merchant draws one of his goods.
enum class GoodsRandomCategory { None, PowerUp, Weapon, Fragment, Blueprint, RuneAndSkill };

enum class GachaboxType { Normal, Middle, Advance };

/// What an advertisement is watched for.
enum class AdCategory {
  None,
  Banner,
  Splash,
  FreeGold,
  FreeSoul,
  Revive,
  Businessman,
  GachaBox,
  SoulShop,
  RuneShop,
  FreeHeart,
  NegativeEvent,
  CancelTalent,
};

enum class AdsType { None, InterstitialAds, RewardedVideo, BannerAds, NativeAd };

}  // namespace data
