/*
 * Presents a stela chapter as a handbook entry by forwarding to an inner chapter model and
 * overriding how the entry counts as gained or new.
 */
#pragma once

#include "data/models/handbook/handbook_item_model.h"
#include "data/models/handbook/stela_item_model.h"

namespace data {

/// The entry of a chapter of stelae. It is new while one of them is, unless it is the one being read.
class HandbookStelaChapterItemModel : public HandbookItemModel {
 public:
  static void Describe(Type<HandbookStelaChapterItemModel>& type);

  explicit HandbookStelaChapterItemModel(std::shared_ptr<const HandbookItemData> row = nullptr);

  // One found stela is enough; the entry's own count, which the base would use, plays no part.
  bool IsGain() const override;
  bool IsNew() const override;
  void SetIsSelected(bool value) override;
  const std::string& ChapterName() const { return OrBlank(nestStelaChapterModel->NestData()).ItemName; }
  float FillAmount() const { return nestStelaChapterModel->FillAmount(); }
  std::string FillAmountView() const { return nestStelaChapterModel->FillAmountView(); }
  MissionState GainedRewards() const { return nestStelaChapterModel->GainedRewards(); }
  const ModelList<StelaItemModel>& StelaList() const { return nestStelaChapterModel->StelaList(); }
  const ModelList<RewardItemModel>& StelaChapterRewardsList() const {
    return nestStelaChapterModel->StelaChapterRewardsList();
  }

 private:
  // Names pass through unchanged, so a getter here must be called what it is in the chapter model,
  // as GainedRewards is.
  void OnChapterChanged(Object&, PropertyName name) { NotifyPropertyChanged(name); }

  // The constructor makes one even without a chapter row, so the getters use it unchecked.
  std::shared_ptr<StelaChapterItemModel> nestStelaChapterModel;
};

using HandbookStelaChapterItemModelWrapper = ModelWrapper<HandbookStelaChapterItemModel>;

}  // namespace data
