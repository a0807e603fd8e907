/*
 * Holds one talent's config row next to the hero's record of it, and turns the two into texts,
 * states and an attribute bonus. RefreshMessage is the centre: it fetches the record from the bag,
 * compares it with what was held, and adds the talent to or removes it from its attribute
 * category. The category then calls back through Modify to apply the bonus. The last registered
 * count is kept, so that an unchanged record does not register again.
 */
#include "screens/hero/talents/character_talent_item.h"

#include "data/mirrors/bag_manager.h"
#include "engine/reflect/format.h"
#include "screens/hero/talents/character_talent_view_model.h"

namespace screens {

REGISTER_TYPE(CharacterTalentItem, BindableObject);

void CharacterTalentItem::Describe(Type<CharacterTalentItem>& type) {
  using T = CharacterTalentItem;
  type.Getters<&T::ItemID, &T::ViewBindingID, &T::IconName, &T::ShadowIconName, &T::Description, &T::RewardValue,
               &T::RewardValueDes, &T::CurrentRewardValue, &T::CurrentValueDescription, &T::CurrentValueFormater,
               &T::ValueDescription, &T::IsSelected, &T::ArchivedTalent, &T::IsCurrentCategory, &T::IsDetailView,
               &T::ArchivedTalentTrigger, &T::FillAmount, &T::StartFill, &T::AchiveRatio, &T::SelectCommand>();
  type.Setters<&T::SetIsSelected, &T::SetFillAmount, &T::SetStartFill>();
}

CharacterTalentItem::CharacterTalentItem(std::shared_ptr<const data::TalentData> row) : nestData(std::move(row)) {}

float CharacterTalentItem::RewardValue() const {
  // Without a record the value is taken for a count of 0, while CurrentRewardValue uses a count of
  // 1 whatever the record says.
  return nestData->RewardValue.GetValue(nestMessage ? nestMessage->Count() : 0);
}

std::string CharacterTalentItem::RewardValueDes() const { return Format(nestData->RewardValueFormater, RewardValue()); }

std::string CharacterTalentItem::CurrentValueDescription() const {
  // The two strings are joined before formatting, so a placeholder in the description receives the
  // same value as one in the value format.
  return Format(nestData->Description + nestData->RewardValueFormater, CurrentRewardValue());
}

std::string CharacterTalentItem::CurrentValueFormater() const {
  if (nestData->RewardValueFormater.empty()) return {};
  return Format(nestData->RewardValueFormater, CurrentRewardValue());
}

std::string CharacterTalentItem::ValueDescription() const {
  return Format(nestData->Description + nestData->RewardValueFormater, RewardValue());
}

bool CharacterTalentItem::ArchivedTalent() const {
  return nestMessage && nestMessage->State() == data::MissionState::Completed;
}

bool CharacterTalentItem::IsCurrentCategory() const {
  const auto screen = CharacterTalentViewModel::Existing();
  return screen && screen->CurrentCategory() == nestData->CategotyID;
}

std::string CharacterTalentItem::AchiveRatio() const {
  if (!nestMessage) return Format("0/{0}", nestData->TalentPointCost);
  // With 2 points in and a cost of 5 this reads "2/5"; without a record it reads "0/5".
  return Format("{0}/{1}", nestMessage->Count(), nestData->TalentPointCost);
}

bool CharacterTalentItem::CanSelectTalent() const {
  return std::ranges::all_of(previousNodes, [](const Node& node) { return node->ArchivedTalent(); });
}

// Needs a record, since it reads the count without a check; RefreshMessage calls it only when it
// has one.
void CharacterTalentItem::Register() {
  if (categoryModel) categoryModel->AddModifer(nestData->RewardItemID, this);
  preTalentCount = nestMessage->Count();
}

void CharacterTalentItem::RefreshMessage() {
  const auto* talents = data::BagManager::Instance().GetTalentContainer();
  const auto record = talents ? talents->GetOr(nestData->ItemID) : nullptr;
  // A held record is replaced even when its count is the same, but the modifier is added again
  // only on a change: from 1 to 2 it registers, from 2 to 2 it does not.
  if (nestMessage && record) {
    nestMessage = record;
    if (record->Count() != preTalentCount) Register();
  } else if (nestMessage) {
    nestMessage = nullptr;
    // Back to 0, so that the count matches a talent without a record.
    preTalentCount = 0;
    if (categoryModel) categoryModel->RemoveModifer(nestData->RewardItemID, this);
  } else if (record) {
    nestMessage = record;
    Register();
  }
  // Raised in every case, even if nothing changed. The names must match the getters listed in
  // Describe.
  NotifyPropertyChanged("ArchivedTalent");
  NotifyPropertyChanged("AchiveRatio");
}

void CharacterTalentItem::AttachAttributeCategory(const std::shared_ptr<data::AttributesCategoryItemModel>& category) {
  categoryModel = category;
  if (ArchivedTalent() && categoryModel) categoryModel->AddModifer(nestData->RewardItemID, this);
}

void CharacterTalentItem::Modify(data::AttributeItemModel& model) {
  // The reward is read at the moment of the call, so the bonus follows the present count.
  model.UpdateCurrentValueWithoutView(model.AttributeValue() + RewardValue());
}

void CharacterTalentItem::RefreshData(std::shared_ptr<const data::TalentData> row,
                                      std::shared_ptr<data::TalentItem> record) {
  // The row goes first because RefreshMessage looks the record up by the row's ItemID. The record
  // passed in counts as the one held before, and the bag's own record then replaces it, or clears
  // it when the bag has none.
  nestData = std::move(row);
  nestMessage = std::move(record);
  RefreshMessage();
}

}  // namespace screens
