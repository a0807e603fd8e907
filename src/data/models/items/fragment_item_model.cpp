/*
 * Follows the player's stacks of materials and blueprints and turns record changes into
 * notifications for the cells. A blueprint also listens to the player; either source can lead to
 * RefreshRedPoint, which works out again whether it is held and affordable. UnRegister ends both
 * subscriptions.
 */
#include "data/models/items/fragment_item_model.h"

#include "data/config/game_data_set.h"
#include "data/mirrors/player_character.h"
#include "data/red_points/red_point_utility.h"

namespace data {

REGISTER_TYPE(FragmentItemModel, InventoryItemModel);
REGISTER_TYPE(BlueprintItemModel, FragmentItemModel);

void FragmentItemModel::Describe(Type<FragmentItemModel>& type) {
  using T = FragmentItemModel;
  type.Getters<&T::NestData, &T::NestMessage, &T::UpgradeWeaponGrade, &T::IsBlueprint, &T::IsFragmentOfUpgrade,
               &T::TeleportCost, &T::NumberDesc, &T::IsNumberView, &T::CollectWaysDes, &T::CanSelect>();
}

FragmentItemModel::FragmentItemModel(std::shared_ptr<const FragmentItemData> row, std::shared_ptr<FragmentItem> record)
    : nestData(std::move(row)) {
  SetMessage(std::move(record));
  // Ways without a row are skipped. Each description brings a trailing space, the last one too:
  // "Mine" and "Shop" give "Mine Shop ".
  for (const std::string& wayID : Row().Ways) {
    if (const auto way = GameDataSet::Instance().GetCollectWayItemData(wayID)) collectWaysDes += way->Description + " ";
  }
}

void FragmentItemModel::SetMessage(std::shared_ptr<FragmentItem> record) {
  // OnRecordChanged is virtual, so the pointer taken here also reaches a blueprint's override.
  FollowRecord(this, nestMessage, std::move(record), &FragmentItemModel::OnRecordChanged);
  NotifyAllPropertiesChanged();
}

// The record itself is kept, so the count and the other getters go on answering.
void FragmentItemModel::UnRegister() {
  if (nestMessage) nestMessage->PropertyChanged.RemoveAll(this);
}

// A cell shows the count in words of its own, which follow the count.
void FragmentItemModel::OnRecordChanged(Object& sender, PropertyName name) {
  RelayStackChange(sender, name);
  if (name != "Number") return;
  NotifyPropertyChanged("NumberDesc");
  NotifyPropertyChanged("IsNumberView");
}

std::string FragmentItemModel::ComposeIconName() const {
  if (!IsBlueprint()) return {};
  const auto piece = GameDataSet::Instance().GetWeaponItemData(nestData->ComposeItemID);
  return piece ? piece->IconName : std::string();
}

// 99 reads "99", 100 reads "99+", and a negative count reads "0".
std::string FragmentItemModel::NumberDesc() const {
  return Number() > 99 ? "99+" : std::to_string(std::max(Number(), 0));
}

void BlueprintItemModel::Describe(Type<BlueprintItemModel>& type) {
  using T = BlueprintItemModel;
  type.Getters<&T::TargetData, &T::TargetWeaponID, &T::CurrencyEnough, &T::IsShowRedPoint>();
}

BlueprintItemModel::BlueprintItemModel(std::shared_ptr<const FragmentItemData> row,
                                       std::shared_ptr<FragmentItem> record)
    : FragmentItemModel(std::move(row), std::move(record)) {
  // Without a row there is nothing to make, so the model neither follows the player nor reports a
  // red point.
  if (!NestData()) return;
  // Set before RefreshRedPoint, since CurrencyEnough is false without a target.
  targetData = GameDataSet::Instance().GetWeaponItemData(NestData()->ComposeItemID);
  PlayerCharacter::Instance().PropertyChanged.Add(this, &BlueprintItemModel::OnPlayerChanged);
  RefreshRedPoint();
}

void BlueprintItemModel::UnRegister() {
  FragmentItemModel::UnRegister();
  PlayerCharacter::Instance().PropertyChanged.RemoveAll(this);
}

std::string BlueprintItemModel::TargetWeaponID() const { return OrBlank(targetData).ItemID; }

bool BlueprintItemModel::CurrencyEnough() const {
  return targetData &&
         PlayerCharacter::CheckCanAffordCurrency(targetData->Payments.Currency, targetData->Payments.Price);
}

// The base relays the change first; then the red point is worked out again, whichever property
// changed.
void BlueprintItemModel::OnRecordChanged(Object& sender, PropertyName name) {
  FragmentItemModel::OnRecordChanged(sender, name);
  RefreshRedPoint();
}

void BlueprintItemModel::OnPlayerChanged(Object&, PropertyName name) {
  if (name == "Soul") RefreshRedPoint();
}

// Two held and a price the player can pay show the point; none held, or too little currency,
// withdraws it.
void BlueprintItemModel::RefreshRedPoint() {
  NotifyPropertyChanged("IsShowRedPoint");
  RedPointUtility::SetItem(BaseNodeType::WeaponComposeItem, this, IsShowRedPoint());
}

}  // namespace data
