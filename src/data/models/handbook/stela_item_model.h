#pragma once

#include "data/config/rows/handbook_rows.h"
#include "data/models/offers/reward_item_model.h"
#include "data/records/item_records.h"
#include "data/records/progress_records.h"

namespace data {

/// A piece of the story, which is told once it has been found.
class StelaItemModel : public BindableObject {
 public:
  static void Describe(Type<StelaItemModel>& type);

  /// Without a record, it has not been found.
  explicit StelaItemModel(std::shared_ptr<const StelaItemData> row, std::shared_ptr<StelaItem> record = nullptr);

  const std::shared_ptr<const StelaItemData>& NestData() const { return nestData; }
  const std::shared_ptr<StelaItem>& NestMessage() const { return nestMessage; }
  data::ItemType ItemType() const { return nestData->ItemType; }
  const std::string& ItemID() const { return nestData->ItemID; }
  int Count() const { return nestMessage->Count(); }
  bool Unlock() const { return Count() > 0; }
  const std::string& ItemName() const { return nestData->ItemName; }
  const std::string& Description() const { return nestData->Description; }
  std::string StoryDesc() const;
  bool IsNew() const { return nestMessage->IsNew(); }

 private:
  std::shared_ptr<const StelaItemData> nestData;
  std::shared_ptr<StelaItem> nestMessage;
};

/// A chapter's stelae, how many of them have been found, and its rewards.
class StelaChapterItemModel : public BindableObject {
 public:
  static void Describe(Type<StelaChapterItemModel>& type);

  /// A chapter has no record until its last stela is found; a model made before that stays Uncompleted.
  explicit StelaChapterItemModel(std::shared_ptr<const StelaChapterItemData> row,
                                 std::shared_ptr<StelaChapterItem> record = nullptr);

  const std::shared_ptr<const StelaChapterItemData>& NestData() const { return nestData; }
  const ModelList<StelaItemModel>& StelaList() const { return stelaList; }
  const ModelList<RewardItemModel>& StelaChapterRewardsList() const { return stelaChapterRewardsList; }
  float FillAmount() const;
  std::string FillAmountView() const;
  MissionState GainedRewards() const { return nestMessage ? nestMessage->State() : MissionState::Uncompleted; }

 private:
  int FoundCount() const;
  void OnRecordChanged(Object& sender, PropertyName name);

  std::shared_ptr<const StelaChapterItemData> nestData;
  std::shared_ptr<StelaChapterItem> nestMessage;
  ModelList<StelaItemModel> stelaList;
  ModelList<RewardItemModel> stelaChapterRewardsList;
};

}  // namespace data
