/*
 * Holds one offer at a time: what is sold, how many at most, and the price of one. Offer fills
 * these for weapons and fragments alike, the buttons move the amount through SetAmount, and
 * Confirm sends the sale to the server. The box closes without waiting for the answer, which
 * OnReplySellItem handles later.
 */
#include "screens/meta/weapons/sell_item_view_model.h"

#include "client/client_service.h"
#include "data/models/gear/weapon_item_model.h"
#include "data/models/items/fragment_item_model.h"
#include "data/texts/localization.h"
#include "engine/reflect/format.h"
#include "foundation/binding/model/command.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/hints/toast_view_model.h"
#include "shell/menus/screen_panels_container.h"

namespace screens {

using data::TranslationID;
using server::InventoryResult;
namespace Panels = shell::ScreenPanelsContainer;

REGISTER_TYPE(SellItemViewModel, BindableBehaviour);

void SellItemViewModel::Describe(Type<SellItemViewModel>& type) {
  using T = SellItemViewModel;
  DeclareSource(type);
  type.Getters<&T::ItemIcon, &T::ItemName, &T::ItemAmount, &T::SellPrice>();
  DeclareCommands<&T::Add, &T::Reduce, &T::Confirm, &T::Cancel, &T::Max, &T::Min>(type);
}

void SellItemViewModel::OnStart() {
  client::ClientService::Instance().ReplySellItemEvent.Add(this, &SellItemViewModel::OnReplySellItem);
}

void SellItemViewModel::OnDestroy() { client::ClientService::Instance().ReplySellItemEvent.RemoveAll(this); }

// A weapon is sold singly, so the most is 1. Without a config row the price shown is 0.
void SellItemViewModel::OpenSellItemMessageBox(const data::WeaponItemModel& model) {
  Offer(model.ItemType(), model.ItemID(), 1, model.NestData() ? model.NestData()->SellPrice : 0,
        model.InventoryIconName(), model.ItemName());
}

void SellItemViewModel::OpenSellItemMessageBox(const data::FragmentItemModel& model) {
  Offer(model.ItemType(), model.ItemID(), model.Number(), model.NestData() ? model.NestData()->SellPrice : 0,
        model.InventoryIconName(), model.ItemName());
}

void SellItemViewModel::Offer(data::ItemType type, std::string id, int most, int unitPrice, std::string icon,
                              std::string name) {
  itemType = type;
  itemID = std::move(id);
  maxAmount = most;
  sellUnitPrice = unitPrice;
  itemIcon = std::move(icon);
  itemName = std::move(name);
  // Has to follow the unit price, from which SetAmount works out the price text.
  SetAmount(1);
  NotifyAllPropertiesChanged();
  shell::MessageBoxManager::Instance()->Open(Panels::SellItemMessageBox, {});
}

// Changes the amount and its price text together, so the two cannot disagree: 3 pieces at 25 each
// read as 75 in the localized format.
void SellItemViewModel::SetAmount(int amount) {
  itemAmount = amount;
  sellPrice = Format(data::Localize(TranslationID::SellItem_Format), sellUnitPrice * itemAmount);
  NotifyPropertyChanged("ItemAmount");
  NotifyPropertyChanged("SellPrice");
}

void SellItemViewModel::Add() {
  if (itemAmount < maxAmount) SetAmount(itemAmount + 1);
}

void SellItemViewModel::Reduce() {
  // Stops at 1: an amount of 2 becomes 1, and 1 stays.
  if (itemAmount >= 2) SetAmount(itemAmount - 1);
}

void SellItemViewModel::Max() {
  if (maxAmount >= 0) SetAmount(maxAmount);
}

void SellItemViewModel::Min() {
  if (maxAmount >= 1) SetAmount(1);
}

void SellItemViewModel::Confirm() {
  // Offer starts at 1 even when the stack is empty, and this stops that request, since 1 is more
  // than 0.
  if (itemAmount > maxAmount) return;
  client::Server().SellItem(itemType, itemID, itemAmount);
  Cancel();
}

void SellItemViewModel::Cancel() { shell::MessageBoxManager::Instance()->Close(Panels::SellItemMessageBox, true); }

// The sale itself shows through the pushed records; only a refusal needs words, or the player would wonder.
void SellItemViewModel::OnReplySellItem(InventoryResult result, data::ItemType, const std::string&, int) {
  switch (result) {
    case InventoryResult::Success:
      return;
    case InventoryResult::InvalidItemType:
      return shell::ShowToast(data::Localize(std::string_view("SellBox.CannotSell")));
    case InventoryResult::InvalidAmount:
      return shell::ShowToast(TranslationID::InvalidAmount);
    // Every other refusal is told as an invalid item, so a new result needs its own case to get
    // its own words.
    default:
      return shell::ShowToast(TranslationID::InvalidItemID);
  }
}

}  // namespace screens
