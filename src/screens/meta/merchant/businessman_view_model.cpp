/*
 * Chooses the merchant's wares by weighted chance and carries a purchase from selection to reply.
 * DrawGoods picks wares for a new shop and FindGoods looks up stored ones, both from the list that
 * ShopItemList builds. OnSelectItem sets selectItem, on which the details, the box name and the
 * request all depend, and opens the purchase box. SendPurchase asks the server, and OnReplyBuyItem
 * completes the sale. PurchaseResult tells listeners of each reply and of a cancelled purchase.
 */
#include "screens/meta/merchant/businessman_view_model.h"

#include "client/client_service.h"
#include "client/session/network_hold_manager.h"
#include "data/config/config.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/in_game_cache_manager.h"
#include "data/mirrors/player_character.h"
#include "data/models/gear/equipment_item_model.h"
#include "dungeon/drops/drop_utility.h"
#include "engine/core/random.h"
#include "engine/reflect/format.h"
#include "presentation/audio/game_audio_manager.h"
#include "screens/meta/rewards/video_offer.h"
#include "screens/run/character/in_game_character_view_model.h"
#include "screens/run/inventory/in_game_inventory_view_model.h"
#include "server/rules/items/inventory_utility.h"
#include "server/rules/merchant_price.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/hints/toast_view_model.h"

namespace screens {

using data::BusinessmanItemModel;
using data::GoodsRandomCategory;
using data::TranslationID;
using server::InventoryResult;
using shell::MessageBoxManager;

namespace {

constexpr char kAffordable[] = "#FF7E00FF";
constexpr char kTooDear[] = "#FF0000FF";

/// 0 for what may not be offered.
float WeightOf(const BusinessmanItemModel& goods) {
  const data::BusinessmanItemData& row = goods.NestData();
  // Validity is asked anew on each call, so a ware can drop out of one draw and return in a later
  // one.
  const bool valid = dungeon::DropUtility::CheckDropItemIDValid(row.ItemRef.ItemID(), row.ItemRef.ItemType());
  return valid ? static_cast<float>(row.Weight) : 0;
}

float TotalWeight(const BusinessmanViewModel::Goods& goods) {
  float total = 0;
  for (const auto& item : goods) total += WeightOf(*item);
  return total;
}

/// Each ware's bound is the running sum of the weights before and of it, over `total`.
template <class Field>
void Accumulate(const BusinessmanViewModel::Goods& goods, float total, float& running, Field field) {
  // Weights 1, 0 and 3 have a total of 4 and give the bounds 0.25, 0 and 1. The zero bound marks a
  // ware that cannot be drawn and leaves the running sum alone.
  for (const auto& item : goods) {
    // A total of zero means that nothing may be offered; testing it first avoids dividing by zero
    // and gives each ware the bound 0.
    const float weight = total == 0 ? 0 : WeightOf(*item);
    if (weight > 0) running += weight / total;
    (*item).*field = weight > 0 ? running : 0;
  }
}

/// The first ware whose bound lies above a fresh draw.
template <class Field>
std::shared_ptr<BusinessmanItemModel> DrawOne(const BusinessmanViewModel::Goods& candidates, Field field) {
  const float draw = Random::Value();
  // With the bounds 0.25, 0 and 1, a draw of 0.1 takes the first ware and 0.25 takes the third,
  // since the comparison is strict. If no bound lies above the draw, as when all are 0, the result
  // is null.
  const auto found = std::ranges::find_if(candidates, [&](const auto& goods) { return draw < (*goods).*field; });
  return found != candidates.end() ? *found : nullptr;
}

}  // namespace

REGISTER_TYPE(BusinessmanViewModel, BindableBehaviour);

void BusinessmanViewModel::Describe(Type<BusinessmanViewModel>& type) {
  using T = BusinessmanViewModel;
  DeclareSource(type);
  DeclareCommand<&T::BuyShopItem, &T::CanBuy>(type, "ConfirmPurchase");
  DeclareCommand<&T::CloseMessageBox>(type, "CancelPurchase");
  type.Fields<&T::buyAudioName>();
  type.Getters<&T::Name, &T::IconName, &T::Description, &T::Price, &T::CanAfford, &T::CurrencyIcon, &T::FreeItem,
               &T::FreeAdModel, &T::Level, &T::GradeIconName, &T::ShortDescription, &T::IsSuit, &T::SuitName,
               &T::SuitDesc, &T::AttributeList, &T::AffixList, &T::CharacteristicList, &T::AffixCharacteristicList,
               &T::IsCurrentEnough, &T::IsEquipment, &T::BagIsFull, &T::SelectItem, &T::PayDescription,
               &T::CharacteristicDesc>();
  DeclareCommand<&T::CloseHintMessage>(type);
  type.Methods<&T::CloseHintMessage>();
}

// The price depends on the power-ups held in this run, so it is worked out on each call and not
// stored with the ware.
int BusinessmanViewModel::PriceOf(const BusinessmanItemModel& goods) {
  return server::MerchantPrice(goods.NestData(), data::InGameCacheManager::Instance().CacheMessage()->PowerUpItems());
}

bool BusinessmanViewModel::CanAffordGoods(const BusinessmanItemModel& goods) {
  return data::InGameCacheManager::CheckCanAffordCurrency(goods.NestData().Currency, PriceOf(goods));
}

// Asks about room for one piece of the selected ware, so selectItem must be set before this is
// called.
bool BusinessmanViewModel::BagIsFull() const {
  const data::ItemReferenceData& item = selectItem->NestData().ItemRef;
  const auto& bag = *data::InGameCacheManager::Instance().CacheMessage();
  return !server::InventoryUtility::HasRoomFor(bag, data::PlayerCharacter::Instance().InventoryCellCount(),
                                               data::GameDataSet::Instance(), item.ItemType(), item.ItemID(), 1);
}

void BusinessmanViewModel::OnStart() {
  using T = BusinessmanViewModel;
  // The source has to be in place first, because the claim command is set on the model that it
  // provides.
  freeAdModel.ReplaceSource(data::BagManager::Instance().GetAdvertisementItemModel(data::AdCategory::Businessman));
  // A video watched for a ware that the bag cannot take would be watched for nothing.
  freeAdModel.SourceModel()->SetClaimCommand(MakeCommand(
      this,
      [this] {
        ClaimVideoOffer(*freeAdModel.SourceModel(), {this, &T::TakeForFree});
      },
      [this] { return !BagIsFull(); }));
  client::ClientService::Instance().ReplyBuyBusinessmanItemEvent.Add(this, &T::OnReplyBuyItem);
}

// Built on the first call and then kept. DrawGoods and FindGoods hand out these same shared
// objects, so the bounds, the select command and the bought mark belong to the ware and not to a
// stand.
const BusinessmanViewModel::Goods& BusinessmanViewModel::ShopItemList() {
  if (!shopItemList.empty()) return shopItemList;
  for (const auto& [itemID, row] : data::GameDataSet::Instance().businessmanItemDataDictionary) {
    // The index is taken before the push, so it equals the position of the ware added next.
    // Capturing the ware's shared pointer instead would let its own command keep it alive.
    const auto select = [this, index = shopItemList.size()] { OnSelectItem(shopItemList[index]); };
    shopItemList.push_back(BusinessmanItemModel::Create(row));
    shopItemList.back()->SetSelectCommand(MakeCommand(this, select));
  }
  return shopItemList;
}

// Makes one draw for each category, so the result has at most one ware per category and fewer when
// a draw finds nothing or repeats a ware.
BusinessmanViewModel::Goods BusinessmanViewModel::DrawGoods() {
  OrderedMap<GoodsRandomCategory, Goods> categoryDictionary;
  for (const auto& goods : ShopItemList()) categoryDictionary[goods->NestData().RandomCategory].push_back(goods);
  // Removed before the joint list is built, so these wares cannot come up through the fallback
  // draw either.
  categoryDictionary.Remove(GoodsRandomCategory::None);
  Goods everything;
  for (const auto& [category, list] : categoryDictionary) everything.insert(everything.end(), list.begin(), list.end());

  // Must come before the draws, which read the bounds that it writes into the wares.
  InitRandomCategoryProbability(categoryDictionary, everything);

  Goods drawn;
  for (const auto& [category, list] : categoryDictionary) {
    auto goods = DrawOne(list, &BusinessmanItemModel::probability);
    // When no fragment can be drawn, the stand goes to a ware from the joint list, which may be of
    // another category.
    if (!goods && category == GoodsRandomCategory::Fragment) {
      goods = DrawOne(everything, &BusinessmanItemModel::totalProbability);
    }
    // Two stands of one ware would both count as sold with the first.
    if (goods && std::ranges::count(drawn, goods) == 0) drawn.push_back(goods);
  }
  return drawn;
}

/// Run before every draw, since what may be offered changes with what the run has found.
void BusinessmanViewModel::InitRandomCategoryProbability(const OrderedMap<GoodsRandomCategory, Goods>& categories,
                                                         const Goods& everything) {
  // The sum starts again for each category, and the joint list gets its own field. Categories with
  // the weights 1, 1 and 2 alone give the probabilities 0.5, 1 and 1, but the total probabilities
  // 0.25, 0.5 and 1.
  for (const auto& [category, list] : categories) {
    float running = 0;
    Accumulate(list, TotalWeight(list), running, &BusinessmanItemModel::probability);
  }
  float running = 0;
  Accumulate(everything, TotalWeight(everything), running, &BusinessmanItemModel::totalProbability);
}

// Keeps the stored order and skips an ID that no ware sells, so the result can be shorter than the
// input.
BusinessmanViewModel::Goods BusinessmanViewModel::FindGoods(const std::vector<data::ItemData>& stored) {
  Goods found;
  for (const data::ItemData& item : stored) {
    const auto sells = [&](const auto& goods) { return goods->NestData().ItemRef.ItemID() == item.itemID; };
    // The call to ShopItemList fills the list if need be, so the end that is compared below
    // belongs to the filled list.
    const auto match = std::ranges::find_if(ShopItemList(), sells);
    if (match != shopItemList.end()) found.push_back(*match);
  }
  return found;
}

void BusinessmanViewModel::OnSelectItem(const std::shared_ptr<BusinessmanItemModel>& goods) {
  if (goods->IsBuyComplete()) return;
  selectItem = goods;
  // Cleared even for a ware without gear, which would otherwise show the details of the one
  // selected before.
  for (auto* list : {&attributeList, &affixList, &characteristicList, &affixCharacteristicList}) list->Clear();
  if (const auto gear = Gear()) {
    gear->PushBaseAttributeDetails(attributeList);
    gear->PushAffixDetails(affixList);
    gear->PushCharacteristicDetails(characteristicList);
    gear->PushAffixCharacteristicDetails(affixCharacteristicList);
  }
  // BoxName reads selectItem, so the selection has to be set before the box is opened.
  MessageBoxManager::Instance()->Open(BoxName());
  NotifyAllPropertiesChanged();
}

// The cast gives null for a ware that is not a weapon ware and also when nothing is selected, so
// the getters built on this fall back to 0 or empty text.
std::shared_ptr<data::WeaponItemModel> BusinessmanViewModel::Gear() const {
  const auto goods = std::dynamic_pointer_cast<data::BusinessmanWeaponItemModel>(selectItem);
  return goods ? goods->NestWeaponData() : nullptr;
}

std::shared_ptr<data::EquipmentItemModel> BusinessmanViewModel::Equipment() const {
  return std::dynamic_pointer_cast<data::EquipmentItemModel>(Gear());
}

const char* BusinessmanViewModel::BoxName() const {
  return Gear() ? "ShopBuyWeaponMessageBox" : "ShopBuyNomalMessageBox";
}

int BusinessmanViewModel::Level() const { return Gear() ? Gear()->Level() : 0; }
std::string BusinessmanViewModel::GradeIconName() const { return Gear() ? Gear()->GradeIconNameInGame() : ""; }
std::string BusinessmanViewModel::ShortDescription() const { return Gear() ? Gear()->ShortDescription() : ""; }
std::string BusinessmanViewModel::CharacteristicDesc() const { return Gear() ? Gear()->CharacteristicDesc() : ""; }
std::string BusinessmanViewModel::SuitName() const { return Equipment() ? Equipment()->SuitName() : ""; }
std::string BusinessmanViewModel::SuitDesc() const { return Equipment() ? Equipment()->SuitDesc() : ""; }

void BusinessmanViewModel::SendPurchase(bool free) {
  // A ware already bought sends no second request, and the hold box stays closed because no reply
  // would come to close it.
  if (selectItem->IsBuyComplete()) return;
  client::NetworkHoldManager::Instance()->OpenNetworkMessageBox();
  client::Server().BuyBusinessmanItem(selectItem->ItemID(), 1, free);
}

// A cancelled purchase is raised like a reply, with 0 for the instance ID.
void BusinessmanViewModel::CloseMessageBox() {
  MessageBoxManager::Instance()->Close(BoxName(), true);
  PurchaseResult.Raise(InventoryResult::PurchaseCanceled, selectItem->ItemID(), 0);
}

std::string BusinessmanViewModel::PayDescription() const {
  return Format(data::Config::InShopIconDes, CurrencyIcon(), CanAfford() ? kAffordable : kTooDear, Price());
}

void BusinessmanViewModel::CloseHintMessage() {
  MessageBoxManager& boxes = *MessageBoxManager::Instance();
  const std::vector<std::string>& open = boxes.MsgboxNameStack();
  // Decided before the close, since the open box is read from the stack by reference. Closing any
  // other box raises no cancellation.
  const bool purchaseBox = selectItem && !open.empty() && open.back() == BoxName();
  boxes.CloseCurrentMessagebox(false);
  if (purchaseBox) PurchaseResult.Raise(InventoryResult::PurchaseCanceled, selectItem->ItemID(), 0);
}

void BusinessmanViewModel::OnReplyBuyItem(InventoryResult result, const std::string& itemID, int, int instanceID) {
  client::NetworkHoldManager::Instance()->CloseNetworkMessageBox();
  // The sale is completed before the event is raised, so listeners already find the ware marked as
  // bought. Results without a toast are still passed on to them.
  if (result == InventoryResult::Success) CompletePurchase();
  if (result == InventoryResult::InvalidItemID) shell::ShowToast(TranslationID::InvalidItemID);
  if (result == InventoryResult::NotEnoughGold) shell::ShowToast(TranslationID::NotEnoughGold);
  if (result == InventoryResult::ReachItemMaxCount) shell::ShowToast(TranslationID::BagReachItemMaxCount);
  PurchaseResult.Raise(result, itemID, instanceID);
}

void BusinessmanViewModel::CompletePurchase() {
  // From here on OnSelectItem and SendPurchase turn this ware away.
  selectItem->SetIsBuyComplete(true);
  // The rules have counted the rune in the handbook already.
  const data::ItemReferenceData& item = selectItem->NestData().ItemRef;
  const auto inventory = InGameInventoryViewModel::Existing();
  // The inventory screen and its character model may both be absent, and the purchase then
  // completes without telling them.
  if (item.ItemType() == data::ItemType::Rune && inventory && inventory->CharacterViewModel()) {
    inventory->CharacterViewModel()->OnCollectRunes(item.ItemID(), false);
  }
  MessageBoxManager::Instance()->Close(BoxName(), true);
  NotifyAllPropertiesChanged();
  if (const auto audio = presentation::GameAudioManager::Instance()) audio->PlayAudioIgnorePause(buyAudioName);
}

}  // namespace screens
