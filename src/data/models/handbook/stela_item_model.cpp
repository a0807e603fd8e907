/*
 * Joins the configured stelae and chapters with the player's records. A chapter model builds a
 * StelaItemModel for each listed stela that has a row, and works out its progress from their
 * counts whenever asked. Its own record serves only the state of the rewards, whose changes it
 * announces.
 */
#include "data/models/handbook/stela_item_model.h"

#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/texts/row_texts.h"

namespace data {

REGISTER_TYPE(StelaItemModel, BindableObject);
REGISTER_TYPE(StelaChapterItemModel, BindableObject);

void StelaItemModel::Describe(Type<StelaItemModel>& type) {
  using T = StelaItemModel;
  type.Getters<&T::NestData, &T::NestMessage, &T::ItemType, &T::ItemID, &T::Count, &T::Unlock, &T::ItemName,
               &T::Description, &T::StoryDesc, &T::IsNew>();
}

// `row` must not be null, as the getters read it unchecked. A missing record is replaced by a
// blank one that carries the stela's ID, so Count and IsNew need no null check.
StelaItemModel::StelaItemModel(std::shared_ptr<const StelaItemData> row, std::shared_ptr<StelaItem> record)
    : nestData(std::move(row)), nestMessage(std::move(record)) {
  if (nestMessage) return;
  nestMessage = std::make_shared<StelaItem>();
  nestMessage->SetItemID(ItemID());
}

std::string StelaItemModel::StoryDesc() const {
  return Unlock() ? nestData->StoryDesc : LocalizedText("Handbook.StelaLocked");
}

void StelaChapterItemModel::Describe(Type<StelaChapterItemModel>& type) {
  using T = StelaChapterItemModel;
  type.Getters<&T::StelaList, &T::StelaChapterRewardsList, &T::FillAmount, &T::FillAmountView, &T::GainedRewards>();
}

StelaChapterItemModel::StelaChapterItemModel(std::shared_ptr<const StelaChapterItemData> row,
                                             std::shared_ptr<StelaChapterItem> record)
    : nestData(std::move(row)) {
  for (const std::string& id : OrBlank(nestData).StelaItems) {
    const auto stela = GameDataSet::Instance().GetStelaItemData(id);
    // An ID without a row is left out of the total too: five IDs with one unknown make a chapter
    // of four.
    if (stela)
      stelaList.Add(std::make_shared<StelaItemModel>(stela, BagManager::Instance().StelaItemDictionary().GetOr(id)));
  }
  for (const Reward& reward : OrBlank(nestData).RewardIDList) {
    stelaChapterRewardsList.Add(std::make_shared<RewardItemModel>(reward.ItemID, reward.ItemType, reward.Amount, 1,
                                                                  FlyTargetType::StelaChapterReward));
  }
  FollowRecord(this, nestMessage, std::move(record), &StelaChapterItemModel::OnRecordChanged);
}

// Three found of four give 0.75. The casts prevent an integer division, and an empty chapter gives
// 0 instead of dividing by zero.
float StelaChapterItemModel::FillAmount() const {
  return stelaList.IsEmpty() ? 0 : static_cast<float>(FoundCount()) / static_cast<float>(stelaList.Count());
}

// Three found of four read "3/4"; a row with no stelae reads "0/0", and without a row the text is
// empty.
std::string StelaChapterItemModel::FillAmountView() const {
  return nestData ? fmt::format("{0}/{1}", FoundCount(), stelaList.Count()) : "";
}

int StelaChapterItemModel::FoundCount() const {
  return static_cast<int>(std::ranges::count_if(stelaList, &StelaItemModel::Unlock));
}

// The record's "State" is shown under another name here, so its change is raised as
// "GainedRewards".
void StelaChapterItemModel::OnRecordChanged(Object&, PropertyName name) {
  if (name == "State") NotifyPropertyChanged("GainedRewards");
}

}  // namespace data
