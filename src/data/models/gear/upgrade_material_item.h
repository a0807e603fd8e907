#pragma once

#include "data/config/rows/item_rows.h"
#include "data/models/item_model.h"
#include "data/records/item_records.h"

namespace data {

/// One material of an upgrade: how many are needed, and how many the player holds.
class UpgradeMaterialItem : public BindableObject {
 public:
  static void Describe(Type<UpgradeMaterialItem>& type);

  /// Without a record, none is held.
  explicit UpgradeMaterialItem(std::shared_ptr<const FragmentItemData> row,
                               std::shared_ptr<FragmentItem> record = nullptr);

  void SetMessage(std::shared_ptr<FragmentItem> record);
  /// Links it to the player's present stack, which may have been gained since, or used up and gained anew.
  void RefreshMessage();

  const std::string& IconName() const { return nestData->IconName; }
  const std::string& ItemName() const { return nestData->Name; }
  int Number() const { return nestMessage ? nestMessage->Number() : 0; }
  bool IsNew() const { return nestMessage && nestMessage->IsNew(); }
  int ConsumeNumber() const { return consumeNumber; }
  void SetConsumeNumber(int value) { SetProperty(consumeNumber, value); }
  bool EnoughNumber() const { return Number() >= consumeNumber; }
  std::string ConsumeDesc() const;

 private:
  void OnRecordChanged(Object& sender, PropertyName name);

  std::shared_ptr<const FragmentItemData> nestData;
  std::shared_ptr<FragmentItem> nestMessage;
  int consumeNumber = 0;
};

}  // namespace data
