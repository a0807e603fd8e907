/*
 * Builds a chapter's entry on a StelaChapterItemModel, whose stelae decide whether the entry is
 * gained or new. The constructor finds the row and record, listens to the inner model and reports
 * the red point; each call of SetIsSelected then reports it again.
 */
#include "data/models/handbook/handbook_stela_chapter_item_model.h"

#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"

namespace data {

REGISTER_TYPE(HandbookStelaChapterItemModel, HandbookItemModel);

void HandbookStelaChapterItemModel::Describe(Type<HandbookStelaChapterItemModel>& type) {
  using T = HandbookStelaChapterItemModel;
  type.Getters<&T::ChapterName, &T::FillAmount, &T::FillAmountView, &T::GainedRewards, &T::StelaList,
               &T::StelaChapterRewardsList>();
}

HandbookStelaChapterItemModel::HandbookStelaChapterItemModel(std::shared_ptr<const HandbookItemData> row)
    : HandbookItemModel(std::move(row)) {
  // A row that refers to another type gets no chapter, so its list is empty and the entry is
  // neither gained nor new.
  const auto chapter =
      RefersTo(ItemType::StelaChapter) ? GameDataSet::Instance().GetStelaChapterItemData(ReferredID()) : nullptr;
  const auto record = BagManager::Instance().StelaChapterItemDictionary().GetOr(ReferredID());
  nestStelaChapterModel = std::make_shared<StelaChapterItemModel>(chapter, record);
  nestStelaChapterModel->PropertyChanged.Add(this, &HandbookStelaChapterItemModel::OnChapterChanged);
  ShowRedPoint(HandbookStelaChapterItemModel::IsNew());
}

bool HandbookStelaChapterItemModel::IsGain() const { return std::ranges::any_of(StelaList(), &StelaItemModel::Unlock); }

bool HandbookStelaChapterItemModel::IsNew() const {
  return !IsSelected() && std::ranges::any_of(StelaList(), &StelaItemModel::IsNew);
}

// The base stores the flag first because IsNew reads it: selecting withdraws the red point, and
// deselecting brings it back if a stela is still new.
void HandbookStelaChapterItemModel::SetIsSelected(bool value) {
  HandbookItemModel::SetIsSelected(value);
  NotifyPropertyChanged("IsNew");
  ShowRedPoint(IsNew());
}

}  // namespace data
