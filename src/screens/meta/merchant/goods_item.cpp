/*
 * A stand shows one ware and takes its purchase from the player's approach to the handing over.
 * The trigger callbacks show the price and offer the stand to the pickup manager; PickUp then
 * selects the ware, listens on the merchant's shared result event and pauses the level. A
 * cancelled purchase resumes the level, while a paid one holds the ware up and waits for the
 * detail view to close. Gear then goes through the inventory's collecting step, and other wares
 * end with the stand. InitGoods must run first, since price, item and sold state are read from the
 * model without a null check.
 */
#include "screens/meta/merchant/goods_item.h"

#include "data/config/game_data_set.h"
#include "data/config/item_kinds.h"
#include "data/models/gear/weapon_item_model.h"
#include "dungeon/drops/drop_manager.h"
#include "dungeon/drops/item_display.h"
#include "dungeon/drops/refreshment.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/ui/sprites/sprite.h"
#include "engine/ui/text/world_text.h"
#include "foundation/sensors/tag.h"
#include "player/pickup/player_pick_item_manager.h"
#include "presentation/audio/game_audio_manager.h"
#include "screens/meta/merchant/businessman_view_model.h"
#include "screens/run/detail/item_detail_view_model.h"
#include "screens/run/inventory/in_game_inventory_view_model.h"
#include "shell/level/level_state_machine.h"

namespace screens {

using dungeon::DropManager;
using player::PlayerPickItemManager;
using server::InventoryResult;
using shell::LevelStateMachine;

namespace {

constexpr Color kAffordable{1, 0.62f, 0.125f};
constexpr Color kTooDear{1, 0.2f, 0.2f};

}  // namespace

REGISTER_TYPE(GoodsItem, Component);

void GoodsItem::Describe(Type<GoodsItem>& type) {
  using T = GoodsItem;
  type.Fields<&T::display, &T::itemName, &T::itemPrice, &T::currencyIconSprite, &T::currencyPriceRoot, &T::adPriceRoot,
              &T::infoRoot, &T::audioName>();
}

void GoodsItem::InitGoods(std::shared_ptr<data::BusinessmanItemModel> goods) {
  // The model is set before anything else because ItemID, ItemType and CheckPrice below read
  // through it.
  model = std::move(goods);
  // The mark lives in the shared model, not in the stand, and the view model's CanBuy refuses a
  // ware that carries it. Laying the ware out makes it buyable again.
  model->SetIsBuyComplete(false);
  display->GetComponent<dungeon::ItemDisplay>()->Show(dungeon::ItemLook::Of(ItemID(), ItemType()));
  itemName->SetText(model->NestData().Name);
  if (currencyIconSprite) currencyIconSprite->SetSprite(Sprite::Find(model->CurrencyIcon()));
  itemPrice->SetText(std::to_string(BusinessmanViewModel::PriceOf(*model)));
  CheckPrice();
}

bool GoodsItem::IsSold() const { return model->IsBuyComplete(); }
bool GoodsItem::CanAfford() const { return BusinessmanViewModel::CanAffordGoods(*model); }
// The id of the item being sold, which is not the row id of the ware that OnPurchaseResult
// compares.
std::string GoodsItem::ItemID() const { return model->NestData().ItemRef.ItemID(); }
data::ItemType GoodsItem::ItemType() const { return model->NestData().ItemRef.ItemType(); }

// Without a merchant view model or an ad model the answer is false, so the stand falls back to its
// price in currency.
bool GoodsItem::IsFreeByVideo() const {
  if (model->NestData().Category != data::BusinessmanCategory::PowerUp) return false;
  const auto merchant = BusinessmanViewModel::Existing();
  if (!merchant || !merchant->FreeAdModel().ValidSource()) return false;
  const data::AdvertisementItemModel& video = *merchant->FreeAdModel().SourceModel();
  return video.AdStateAvailable() && video.AdAvailable();
}

void GoodsItem::CheckPrice() const {
  const bool free = IsFreeByVideo();
  if (currencyPriceRoot) currencyPriceRoot->SetActive(!free);
  if (adPriceRoot) adPriceRoot->SetActive(free);
  // The colour is left alone while the video offer hides the price. With a price of 100 and 80 in
  // the purse, the text turns to kTooDear.
  if (!free) itemPrice->SetColor(CanAfford() ? kAffordable : kTooDear);
}

void GoodsItem::OnTriggerEnter(Collider& other) {
  if (!other.Self().HasTag(Tag::Player)) return;
  CheckPrice();
  cachedPlayer = other.Self();
  infoRoot->SetActive(true);
  presentation::PlaySound(audioName);
}

// On every step, so that the button comes back after a cancelled purchase.
void GoodsItem::OnTriggerStay(Collider& other) {
  if (other.Self().HasTag(Tag::Player) && !IsSold()) PlayerPickItemManager::Instance()->OnSelectPickItem(this);
}

void GoodsItem::OnTriggerExit(Collider& other) {
  if (!other.Self().HasTag(Tag::Player)) return;
  PlayerPickItemManager::Instance()->OnExitSelectPickItem(this);
  infoRoot->SetActive(false);
}

// The outcome is not known on return: it arrives through PurchaseResult. The level stays paused
// until a cancellation or, after a payment, until the detail view closes.
void GoodsItem::PickUp(bool) {
  if (IsSold()) return;
  model->SelectCommand()->Execute();
  BusinessmanViewModel::Instance()->PurchaseResult.Add(this, &GoodsItem::OnPurchaseResult);
  LevelStateMachine::Instance()->ChangeState(LevelStateMachine::kPauseState);
}

void GoodsItem::OnPurchaseResult(InventoryResult result, const std::string& rowID, int boughtInstanceID) {
  // The event is shared by the merchant's stands, so the row id tells whether the reply concerns
  // this one. A refusal returns before the listener is removed, so a second try from the open box
  // is still heard.
  const bool canceled = result == InventoryResult::PurchaseCanceled;
  // After a refusal the box stays open.
  if (rowID != model->ItemID() || (result != InventoryResult::Success && !canceled)) return;
  BusinessmanViewModel::Instance()->PurchaseResult.RemoveAll(this);
  if (canceled) return LevelStateMachine::Instance()->ChangeState(LevelStateMachine::kNormalState);
  instanceID = boughtInstanceID;
  HoldUp();
}

void GoodsItem::HoldUp() {
  infoRoot->SetActive(false);
  PlayerPickItemManager::Instance()->HoldUp(this);
  ItemDetailViewModel::Instance()->CloseItemDetailAction.Add(this, &GoodsItem::OnCloseItemDetail);
}

void GoodsItem::OnCloseItemDetail() {
  if (const auto detail = ItemDetailViewModel::Existing()) detail->CloseItemDetailAction.RemoveAll(this);
  // This ends the pause begun in PickUp. Gear pauses the level again below, for the collecting
  // step.
  LevelStateMachine::Instance()->ChangeState(LevelStateMachine::kNormalState);
  // All else is in the run's bag already.
  if (!data::IsGear(ItemType())) {
    UseAtOnce();
    return Destroy(Self());
  }
  const auto inventory = InGameInventoryViewModel::Instance();
  if (!inventory) return;
  LevelStateMachine::Instance()->ChangeState(LevelStateMachine::kPauseState);
  inventory->CollectWeaponItem(instanceID, {this, &GoodsItem::OnCollected});
}

// The row stays null for anything but a power-up, so other wares need nothing more here. A refused
// power-up is dropped at the stand's position, so this runs before the stand is destroyed.
void GoodsItem::UseAtOnce() const {
  const auto row =
      ItemType() == data::ItemType::PowerUp ? data::GameDataSet::Instance().GetPowerUpData(ItemID()) : nullptr;
  if (!row || dungeon::TakeRefreshment(*row) != dungeon::Refreshment::Refused) return;
  DropManager::Instance()->DropItem(ItemID(), ItemType(), 0, Self().Position());
}

// An invalid result drops nothing. If the new gear took the place of instance 12, that piece is
// looked up and dropped under the same id 12; when the lookup finds none, the floor stays empty.
void GoodsItem::OnCollected(player::PickItemResult result, int replacedInstanceID) {
  Destroy(Self());
  if (result == player::PickItemResult::Invalid) return;
  const auto inventory = InGameInventoryViewModel::Existing();
  if (const auto replaced = inventory ? inventory->GetWeaponByInstanceID(replacedInstanceID) : nullptr) {
    DropManager::Instance()->DropItem(replaced->ItemID(), replaced->ItemType(), replacedInstanceID, Self().Position());
  }
}

}  // namespace screens
