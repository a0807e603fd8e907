/*
 * Describes what the player is given from boxes, hearts and watched videos. Three containers are
 * registered, one for each of these tables, and they hold their rows by value.
 */
#include "data/config/rows/gift_rows.h"

namespace data {

// The parameter is written engine::Type because the struct has a member called Type, which hides
// the template's short name inside this class.
void GachaboxConfig::Describe(engine::Type<GachaboxConfig>& type) {
  using Row = GachaboxConfig;
  type.Fields<&Row::Type, &Row::OncePrice, &Row::FreeInterval, &Row::EntryCount, &Row::Description,
              &Row::FixedReward>();
}

void GachaboxEntry::Describe(Type<GachaboxEntry>& type) {
  using Row = GachaboxEntry;
  // TotalWeight is a running sum over the entries in list order: weights 10, 30 and 60 give 10, 40
  // and 100. Reordering entries or changing one weight therefore makes the later totals stale
  // until they are summed again.
  type.Fields<&Row::Weight, &Row::ItemType, &Row::ItemID, &Row::Amount, &Row::FxColor, &Row::TotalWeight>();
}

REGISTER_TYPE(GachaBoxDataContainer);

void GachaBoxDataContainer::Describe(Type<GachaBoxDataContainer>& type) {
  using Row = GachaBoxDataContainer;
  type.Fields<&Row::Configs, &Row::Advance, &Row::Middle, &Row::Normal, &Row::SpecialNormal, &Row::SpecialMiddle,
              &Row::SpecialAdvance>();
}

void HeartConfigItemData::Describe(Type<HeartConfigItemData>& type) {
  using Row = HeartConfigItemData;
  type.Fields<&Row::ItemID, &Row::HeartCapacity, &Row::RestoreDuration>();
}

void HeartItemData::Describe(Type<HeartItemData>& type) {
  using Row = HeartItemData;
  type.Base<IItemData>();
  type.Fields<&Row::Amount, &Row::Extra, &Row::IconName, &Row::Name, &Row::Description>();
}

REGISTER_TYPE(HeartItemContainer);

void HeartItemContainer::Describe(Type<HeartItemContainer>& type) {
  type.Fields<&HeartItemContainer::HeartConfigItems, &HeartItemContainer::HeartItems>();
}

void AdvertisementItem::Describe(Type<AdvertisementItem>& type) {
  using Row = AdvertisementItem;
  // Each limit is a pair, a switch and its value: EnableCountdown with CountDown, EnableDailyCount
  // with DailyCount. Both switches start off.
  type.Fields<&Row::ItemID, &Row::Category, &Row::ItemAdsType, &Row::AdSceneID, &Row::ItemIcon, &Row::NeedViewCount,
              &Row::EnableCountdown, &Row::CountDown, &Row::EnableDailyCount, &Row::DailyCount, &Row::RewardItems,
              &Row::Description>();
}

REGISTER_TYPE(AdvertisementContainer);

void AdvertisementContainer::Describe(Type<AdvertisementContainer>& type) {
  type.Fields<&AdvertisementContainer::AdvertisementItems>();
}

}  // namespace data
