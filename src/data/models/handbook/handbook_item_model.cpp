/*
 * Holds what all handbook entries share: the link between a row and the player's record of it, the
 * texts built from both, and the red point. The constructor fetches the record through
 * RefreshMessage, which can be called again to pick up a record that the bag has gained since.
 * Derived entries supply their own IsGain and IsNew where the common answer does not fit.
 */
#include "data/models/handbook/handbook_item_model.h"

#include "data/config/config.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/red_points/red_point_utility.h"
#include "data/texts/row_texts.h"
#include "engine/core/text.h"

namespace data {

namespace {

BaseNodeType RedPointOf(HandbookCategory category) {
  using enum BaseNodeType;
  switch (category) {
    case HandbookCategory::Equipment:
      return HandbookEquipmentItem;
    case HandbookCategory::Weapon:
      return HandbookWeaponItem;
    case HandbookCategory::Stone:
      return HandbookStoneItem;
    case HandbookCategory::Enemy:
      return HandbookEnemyItem;
    case HandbookCategory::StelaChapter:
      return HandbookStelaChapterItem;
    // Categories without a red point of their own map to None.
    default:
      return None;
  }
}

}  // namespace

REGISTER_TYPE(HandbookItemModel, BindableObject, ICollectionViewItem);

void HandbookItemModel::Describe(Type<HandbookItemModel>& type) {
  using T = HandbookItemModel;
  type.Getters<&T::NestData, &T::NestMessage, &T::ItemName, &T::ItemNumber, &T::IconName, &T::ShadowIconName,
               &T::CurrentAchiveCountDesc, &T::IsRechAchive, &T::AchiveCategory, &T::order, &T::IsGain, &T::IsNew,
               &T::IsSelected, &T::SelectCommand, &T::Index>();
}

HandbookItemModel::HandbookItemModel(std::shared_ptr<const HandbookItemData> row) : nestData(std::move(row)) {
  RefreshMessage();
}

void HandbookItemModel::RefreshMessage() {
  auto record = BagManager::Instance().HandbookItemDictionary().GetOr(ReferredID());
  if (!record) {
    // A player without a record for this item gets a fresh one carrying the same id, so that
    // NestMessage can be dereferenced without a check.
    record = std::make_shared<HandbookItem>();
    record->SetItemID(ReferredID());
  }
  FollowRecord(this, nestMessage, std::move(record), &HandbookItemModel::OnRecordChanged);
}

// The name stays hidden until the item is gained. IsGain is virtual, so a default weapon shows its
// name even at a count of 0.
std::string HandbookItemModel::ItemName() const { return !nestData || IsGain() ? Row().Name : "???"; }

std::string HandbookItemModel::ItemNumber() const {
  return nestData ? Colored(Config::OrangeColor, "No.") + std::to_string(order()) : "";
}

std::string HandbookItemModel::CurrentAchiveCountDesc() const {
  // A count of 3 towards a goal of 10 reads "3/10".
  return nestData ? fmt::format("{0}/{1}", Count(), nestData->AchiveCount) : "";
}

std::string HandbookItemModel::DescribeWays(const std::vector<std::string>& wayIDs) {
  std::vector<std::string> places;
  for (const std::string& id : wayIDs) {
    // Unknown ids are skipped, so two known places and one unknown give two descriptions with one
    // separator. If none is known, the text for no way appears.
    if (const auto way = GameDataSet::Instance().GetCollectWayItemData(id)) places.push_back(way->Description);
  }
  return places.empty() ? LocalizedText("Handbook.NoWay") : Text::Join(places, LocalizedText("Handbook.WaySeparator"));
}

// Hands the flag back unchanged, which lets an IsNew override report and answer in a single
// expression.
bool HandbookItemModel::ShowRedPoint(bool isNew) const {
  RedPointUtility::SetItem(RedPointOf(AchiveCategory()), this, isNew);
  return isNew;
}

}  // namespace data
