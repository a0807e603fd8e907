#pragma once

#include <string>
#include <vector>

#include "data/config/economy_enums.h"
#include "data/config/item_values.h"

namespace data {

/// The price and the size of a box.
struct GachaboxConfig {
  static void Describe(engine::Type<GachaboxConfig>& type);

  GachaboxType Type = GachaboxType::Normal;
  Payment OncePrice;
  TimeSpan FreeInterval;
  /// Items drawn at one opening.
  int EntryCount = 0;
  std::string Description;
  Reward FixedReward;
};

/// Something that a box may hold.
struct GachaboxEntry {
  static void Describe(Type<GachaboxEntry>& type);

  int Weight = 0;
  data::ItemType ItemType = data::ItemType::None;
  std::string ItemID;
  int Amount = 0;
  std::string FxColor;
  /// The weights up to and including this one, summed by its Gachabox.
  int TotalWeight = 0;
};

struct GachaBoxDataContainer {
  static constexpr char kPath[] = "Common/GachaBoxData";
  static void Describe(Type<GachaBoxDataContainer>& type);

  std::vector<GachaboxConfig> Configs;
  std::vector<GachaboxEntry> Advance;
  std::vector<GachaboxEntry> Middle;
  std::vector<GachaboxEntry> Normal;
  std::vector<GachaboxEntry> SpecialNormal;
  std::vector<GachaboxEntry> SpecialMiddle;
  std::vector<GachaboxEntry> SpecialAdvance;
};

/// How many hearts a player has room for, and how long one takes to return.
struct HeartConfigItemData {
  static void Describe(Type<HeartConfigItemData>& type);

  std::string ItemID;
  int HeartCapacity = 0;
  TimeSpan RestoreDuration;
};

/// A gift of hearts.
struct HeartItemData : IItemData {
  static void Describe(Type<HeartItemData>& type);

  int Amount = 0;
  std::string Extra;
  std::string IconName;
  std::string Name;
  std::string Description;
};

struct HeartItemContainer {
  static constexpr char kPath[] = "Common/HeartItemData";
  static void Describe(Type<HeartItemContainer>& type);

  std::vector<HeartConfigItemData> HeartConfigItems;
  std::vector<HeartItemData> HeartItems;
};

/// What a video is watched for, and how often it may be.
struct AdvertisementItem {
  static void Describe(Type<AdvertisementItem>& type);

  std::string ItemID;
  AdCategory Category = AdCategory::None;
  AdsType ItemAdsType = AdsType::None;
  std::string AdSceneID;
  std::string ItemIcon;
  int NeedViewCount = 0;
  bool EnableCountdown = false;
  TimeSpan CountDown;
  bool EnableDailyCount = false;
  int DailyCount = 0;
  std::vector<Reward> RewardItems;
  std::string Description;
};

struct AdvertisementContainer {
  static constexpr char kPath[] = "Common/AdvertisementData";
  static void Describe(Type<AdvertisementContainer>& type);

  std::vector<AdvertisementItem> AdvertisementItems;
};

}  // namespace data
