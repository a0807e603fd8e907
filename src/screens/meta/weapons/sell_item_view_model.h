#pragma once

#include <string>

#include "data/config/item_enums.h"
#include "foundation/binding/model/bindable.h"
#include "server/protocol/results.h"

namespace data {
class FragmentItemModel;
class WeaponItemModel;
}  // namespace data

namespace screens {

/// The box that sells one owned weapon, or some of a stack of fragments, for gold. What is sold shows through the
/// pushed records; a refusal is told, and the item stays.
class SellItemViewModel : public BindableBehaviour {
 public:
  static void Describe(Type<SellItemViewModel>& type);

  void OpenSellItemMessageBox(const data::WeaponItemModel& model);
  void OpenSellItemMessageBox(const data::FragmentItemModel& model);

  const std::string& ItemIcon() const { return itemIcon; }
  const std::string& ItemName() const { return itemName; }
  int ItemAmount() const { return itemAmount; }
  const std::string& SellPrice() const { return sellPrice; }

 private:
  void OnStart() override;
  void OnDestroy() override;

  void Offer(data::ItemType type, std::string id, int most, int unitPrice, std::string icon, std::string name);
  void SetAmount(int amount);
  void Add();
  void Reduce();
  void Max();
  void Min();
  void Confirm();
  void Cancel();
  void OnReplySellItem(server::InventoryResult result, data::ItemType type, const std::string& id, int amount);

  data::ItemType itemType = data::ItemType::None;
  std::string itemID;
  int maxAmount = 0;
  int sellUnitPrice = 0;
  std::string itemIcon;
  std::string itemName;
  int itemAmount = 0;
  std::string sellPrice;
};

}  // namespace screens
