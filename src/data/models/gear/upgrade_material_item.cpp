/*
 * Pairs a material's configured row with the player's record of it and passes the record's changes
 * on to views. The needed number comes from the owner, the held one from the record.
 */
#include "data/models/gear/upgrade_material_item.h"

#include "data/config/config.h"
#include "data/mirrors/bag_manager.h"
#include "data/models/items/fragment_item_model.h"

namespace data {

REGISTER_TYPE(UpgradeMaterialItem, BindableObject);

void UpgradeMaterialItem::Describe(Type<UpgradeMaterialItem>& type) {
  using T = UpgradeMaterialItem;
  type.Getters<&T::IconName, &T::ItemName, &T::Number, &T::IsNew, &T::ConsumeNumber, &T::EnoughNumber,
               &T::ConsumeDesc>();
}

UpgradeMaterialItem::UpgradeMaterialItem(std::shared_ptr<const FragmentItemData> row,
                                         std::shared_ptr<FragmentItem> record)
    : nestData(std::move(row)) {
  SetMessage(std::move(record));
}

void UpgradeMaterialItem::SetMessage(std::shared_ptr<FragmentItem> record) {
  FollowRecord(this, nestMessage, std::move(record), &UpgradeMaterialItem::OnRecordChanged);
  NotifyAllPropertiesChanged();
}

void UpgradeMaterialItem::RefreshMessage() {
  const auto held = BagManager::Instance().FragmentDictionary().GetOr(nestData->ItemID);
  // Records are compared by identity, so an unchanged link raises no notices. Without an entry in
  // the bag the present link stays.
  if (held && held->NestMessage() != nestMessage) SetMessage(held->NestMessage());
}

std::string UpgradeMaterialItem::ConsumeDesc() const {
  if (EnoughNumber()) return fmt::format("{0}/{1}", Number(), consumeNumber);
  // Holding 3 of 5 gives "3/5" with only the 3 coloured.
  return fmt::format("{0}/{1}", Colored(Config::CurrencyNotEnoughColor, Number()), consumeNumber);
}

void UpgradeMaterialItem::OnRecordChanged(Object&, PropertyName name) {
  if (name == "IsNew") NotifyPropertyChanged(name);
  if (name != "Number") return;
  // The last two are computed from the held number and would otherwise go stale in views.
  for (const char* changed : {"Number", "EnoughNumber", "ConsumeDesc"}) NotifyPropertyChanged(changed);
}

}  // namespace data
