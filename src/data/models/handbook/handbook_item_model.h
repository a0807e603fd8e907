#pragma once

#include "data/config/rows/handbook_rows.h"
#include "data/models/item_model.h"
#include "data/records/progress_records.h"
#include "foundation/binding/collections/collection_view.h"
#include "foundation/binding/model/model_wrapper.h"

namespace data {

/// What all entries of the handbook share. Without a row it is the bare model.
class HandbookItemModel : public BindableObject, public ICollectionViewItem {
 public:
  static void Describe(Type<HandbookItemModel>& type);

  explicit HandbookItemModel(std::shared_ptr<const HandbookItemData> row = nullptr);

  /// Looks the player's record up again; without one, the entry gets a blank record of its own.
  void RefreshMessage();

  const std::shared_ptr<const HandbookItemData>& NestData() const { return nestData; }
  const std::shared_ptr<HandbookItem>& NestMessage() const { return nestMessage; }
  std::string ItemName() const;
  std::string ItemNumber() const;
  const std::string& IconName() const { return Row().IconName; }
  const std::string& ShadowIconName() const { return Row().ShadowIconName; }
  std::string CurrentAchiveCountDesc() const;
  bool IsRechAchive() const { return nestData && Count() >= nestData->AchiveCount; }
  HandbookCategory AchiveCategory() const { return Row().Category; }
  int order() const { return Row().order; }
  virtual bool IsGain() const { return Count() > 0; }
  virtual bool IsNew() const { return false; }
  /// The template that shows the thing; empty when there is none.
  virtual std::string DisplayModelName() const { return {}; }

  bool IsSelected() const { return isSelected; }
  virtual void SetIsSelected(bool value) { SetProperty(isSelected, value); }
  const std::shared_ptr<ICommand>& SelectCommand() const { return selectCommand; }
  void SetSelectCommand(std::shared_ptr<ICommand> value) { SetProperty(selectCommand, std::move(value)); }
  int Index() const final { return index; }
  void SetIndex(int value) final { index = value; }
  /// The descriptions of the places where a thing is found.
  static std::string DescribeWays(const std::vector<std::string>& wayIDs);

 protected:
  int Count() const { return nestMessage->Count(); }
  bool RefersTo(ItemType type) const { return Row().ItemRef.ItemType() == type; }
  const std::string& ReferredID() const { return Row().ItemRef.ItemID(); }
  /// Reports or withdraws the red point of the entry's category, and hands `isNew` back.
  bool ShowRedPoint(bool isNew) const;

 private:
  const HandbookItemData& Row() const { return OrBlank(nestData); }
  void OnRecordChanged() { NotifyAllPropertiesChanged(); }

  std::shared_ptr<const HandbookItemData> nestData;
  std::shared_ptr<HandbookItem> nestMessage;
  std::shared_ptr<ICommand> selectCommand;
  bool isSelected = false;
  int index = 0;
};

using HandbookItemModelWrapper = ModelWrapper<HandbookItemModel>;

}  // namespace data
