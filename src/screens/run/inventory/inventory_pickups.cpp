// Every pick-up of a run reaches the server rules here. The rules push the changed run bag before they answer, so the
// models of new items exist when an answer arrives.
#include "client/client_service.h"
#include "client/session/network_hold_manager.h"
#include "data/config/game_data_set.h"
#include "data/models/gear/equipment_item_model.h"
#include "presentation/audio/game_audio_manager.h"
#include "screens/run/character/in_game_character_view_model.h"
#include "screens/run/in_game_kpi_manager.h"
#include "screens/run/inventory/in_game_inventory_view_model.h"
#include "shell/hints/toast_view_model.h"
#include "shell/level/level_state_machine.h"

namespace screens {

using data::ItemType;
using data::TranslationID;
using player::PickItemResult;
using server::InventoryResult;
using shell::LevelStateMachine;

namespace {

Ref<client::NetworkHoldManager> Hold() { return client::NetworkHoldManager::Existing(); }

// Without a hold manager nothing counts as busy, and pick-ups go through.
bool HoldIsBusy() {
  const auto hold = Hold();
  return hold && hold->CheckNetworkIsBusy();
}

void ChangeLevelState(const char* state) {
  if (const auto machine = LevelStateMachine::Existing()) machine->ChangeState(state);
}

}  // namespace

// A false return means that the callback, if there is one, has already been called: this happens
// when the hold is busy, and for runes. Currency, fragments, skill cards and power-ups park the
// callback in pendingResult, weapons in weaponOfferResult, and a reply or a timeout answers it
// later.
bool InGameInventoryViewModel::CollectItem(const std::string& id, ItemType type, int count,
                                           player::PickItemCallback changeResult, bool ignoreWait,
                                           [[maybe_unused]] bool isViewAdExtra) {
  if (HoldIsBusy() && !ignoreWait) {
    if (changeResult) changeResult(PickItemResult::NetworkBusy, 0);
    return false;
  }
  switch (type) {
    case ItemType::Currency: {
      const auto row = data::GameDataSet::Instance().GetCurrencyItemData(id);
      if (!row) return true;
      const std::string* sound = nullptr;
      if (row->CurrencyType == data::CurrencyType::Soul) {
        // The total moves at once, without waiting for the reply: 120 souls and a count of 5 give
        // 125 before the server is told.
        SetProperty(soulNumber, soulNumber + count, "SoulNumber");
        sound = &gainSoulAudioName;
      } else if (row->CurrencyType == data::CurrencyType::Gold) {
        SetProperty(goldNumber, goldNumber + count, "GoldNumber");
        sound = &gainGoldAudioName;
      } else {
        return true;
      }
      client::Server().GetCurrencyInGame(id, count);
      // The pointer is set by now, because the paths that leave it null have returned.
      presentation::PlaySound(*sound);
      break;
    }
    case ItemType::Weapon:
    case ItemType::Firearm:
    case ItemType::Equipment:
      client::Server().GenerateWeaponItem(id);
      // Kept apart from pendingResult, because a generated weapon is first offered to the player
      // and answered only after that.
      weaponOfferResult = std::move(changeResult);
      isNewFirearm = type == ItemType::Firearm;
      // The level pauses for the wait and the offer, so each path that ends without an offer has
      // to restore the normal state.
      ChangeLevelState(LevelStateMachine::kPauseState);
      if (const auto hold = Hold())
        hold->OpenNetworkMessageBox({this, &InGameInventoryViewModel::OnChangeWeaponTimeout});
      return true;
    case ItemType::Fragment:
      client::Server().GenerateFragmentItem(id, count, true);
      break;
    case ItemType::Skill:
      client::Server().GenerateSkillCard(id, count, true);
      break;
    case ItemType::PowerUp:
      client::Server().GeneratePowerUpItem(id, count, true);
      break;
    case ItemType::Rune:
      client::Server().StatisticsHandbookItems(id, ItemType::Rune, 1);
      if (characterViewModel) characterViewModel->OnCollectRunes(id, isViewAdExtra);
      // No reply is awaited for a rune, so the caller hears Success at once.
      if (changeResult) changeResult(PickItemResult::Success, 0);
      return false;
    default:
      return true;
  }
  HoldPending(std::move(changeResult));
  return true;
}

// There is a single slot, and the busy check in CollectItem keeps a second pick-up out of it
// unless ignoreWait is set. If the wait times out, OnNetworkTimeout answers NetworkBusy.
void InGameInventoryViewModel::HoldPending(player::PickItemCallback changeResult) {
  pendingResult = std::move(changeResult);
  if (const auto hold = Hold()) hold->PendingNetworkHandle({this, &InGameInventoryViewModel::OnNetworkTimeout});
}

// Does nothing when the slot is empty, so a reply that arrives after the timeout does not call the
// same caller twice.
void InGameInventoryViewModel::AnswerPending(PickItemResult result) {
  // Cleared before the call: the caller may pick up again from within it.
  if (const auto answer = std::exchange(pendingResult, nullptr)) answer(result, 0);
}

void InGameInventoryViewModel::OnNetworkTimeout() { AnswerPending(PickItemResult::NetworkBusy); }

// Ends all that the weapon case of CollectItem set up: the kept callback, the waiting box and the
// paused level.
void InGameInventoryViewModel::OnChangeWeaponTimeout() {
  AnswerWeaponOffer(PickItemResult::NetworkBusy, 0);
  if (const auto hold = Hold()) hold->CloseNetworkMessageBox();
  ChangeLevelState(LevelStateMachine::kNormalState);
}

void InGameInventoryViewModel::AnswerWeaponOffer(PickItemResult result, int instanceID) {
  if (const auto answer = std::exchange(weaponOfferResult, nullptr)) answer(result, instanceID);
}

// Answers on the spot without the server, since instanceIDItems already tells whether the item is
// held; an unknown ID is reported as 0.
bool InGameInventoryViewModel::CollectItem(int instanceID, const player::PickItemCallback& changeResult) {
  const bool held = instanceIDItems.Contains(instanceID);
  if (changeResult) changeResult(held ? PickItemResult::Success : PickItemResult::Invalid, held ? instanceID : 0);
  return held;
}

bool InGameInventoryViewModel::CollectWeaponItem(int instanceID, player::PickItemCallback changeResult) {
  const ItemPtr item = FindItem(instanceID);
  if (!item) {
    if (changeResult) changeResult(PickItemResult::Invalid, 0);
    return false;
  }
  weaponOfferResult = std::move(changeResult);
  // Cleared so that a flag left by an earlier generated firearm does not reach the panel with this
  // weapon.
  isNewFirearm = false;
  NotifyChangeWeaponOrEquipment(item->ItemID(), instanceID);
  return true;
}

void InGameInventoryViewModel::NotifyChangeWeaponOrEquipment([[maybe_unused]] const std::string& id, int instanceID) {
  const ItemPtr item = FindItem(instanceID);
  const auto weapon = std::dynamic_pointer_cast<data::WeaponItemModel>(item);
  // Casting a null item gives null, so an unknown ID and an item that is no weapon both end here.
  // The first is reported as 0, the second under its own ID, say 42.
  if (!weapon || !characterViewModel) {
    // Nothing can show the offer: it is declined, so that the level goes on and the item stays where it lies.
    ChangeLevelState(LevelStateMachine::kNormalState);
    return AnswerWeaponOffer(PickItemResult::Fail, item ? instanceID : 0);
  }
  // The panel answers the pick-up from here on.
  characterViewModel->ChangeResult = std::exchange(weaponOfferResult, nullptr);
  characterViewModel->isNewFirearm = std::exchange(isNewFirearm, false);
  // Comes last, so that the callback and the flag are already in place when the weapon is offered.
  characterViewModel->Offer(weapon);
}

// A linear search that returns the first match; if several items share the ID, the container's
// order decides which one. 0 stands for none.
int InGameInventoryViewModel::GetInstanceIDFromItemID(const std::string& id) const {
  for (const auto& [instanceID, item] : instanceIDItems) {
    if (item->ItemID() == id) return instanceID;
  }
  return 0;
}

void InGameInventoryViewModel::AddTestData() { CollectItem(itemID, itemType, number, nullptr, false, false); }

void InGameInventoryViewModel::OnReplyGetCurrency(InventoryResult result, const std::string& id, int count) {
  // Released before the callback runs, because the caller may pick up again from within it and a
  // busy hold would turn that pick-up away.
  if (const auto hold = Hold()) hold->CancelPending();
  if (result != InventoryResult::Success) {
    shell::ShowToast(TranslationID::InvalidItemID);
    return AnswerPending(PickItemResult::Fail);
  }
  AnswerPending(PickItemResult::Success);
  const auto row = data::GameDataSet::Instance().GetCurrencyItemData(id);
  // The caller has been answered before this lookup, so an ID without a row only skips the KPI
  // report.
  if (!row) return;
  if (row->CurrencyType == data::CurrencyType::Soul) ReportKPI(data::KPIType::CollectSoul, count);
  if (row->CurrencyType == data::CurrencyType::Gold) ReportKPI(data::KPIType::CollectGold, count);
}

void InGameInventoryViewModel::OnReplyGenerateWeapon(InventoryResult result,
                                                     const std::shared_ptr<data::WeaponItem>& item) {
  if (const auto hold = Hold()) hold->CloseNetworkMessageBox();
  // A success without an item is handled as a failure. With an item the level is not resumed here,
  // as NotifyChangeWeaponOrEquipment takes over.
  if (result == InventoryResult::Success && item)
    return NotifyChangeWeaponOrEquipment(item->ItemID(), item->InstanceID());
  AnswerWeaponOffer(PickItemResult::NetworkBusy, 0);
  ChangeLevelState(LevelStateMachine::kNormalState);
}

void InGameInventoryViewModel::OnReplyGenerateBagItem(InventoryResult result, const std::string&, int) {
  if (const auto hold = Hold()) hold->CancelPending();
  if (result == InventoryResult::Success) {
    AnswerPending(PickItemResult::Success);
    return UpdateKeyNumber();
  }
  // One flag picks both the toast and the answer, so the player and the caller get the same
  // reason.
  const bool full = result == InventoryResult::ReachItemMaxCount;
  shell::ShowToast(full ? TranslationID::InventoryFull : TranslationID::InvalidItemID);
  AnswerPending(full ? PickItemResult::InventoryFull : PickItemResult::Fail);
}

// Every failure except a full bag answers Fail; only the toast tells an invalid item ID from the
// rest.
void InGameInventoryViewModel::OnReplyGenerateSkillCard(InventoryResult result, const std::string&, int) {
  if (const auto hold = Hold()) hold->CancelPending();
  if (result == InventoryResult::Success) return AnswerPending(PickItemResult::Success);
  if (result == InventoryResult::ReachItemMaxCount) {
    shell::ShowToast(TranslationID::InventoryFull);
    return AnswerPending(PickItemResult::InventoryFull);
  }
  shell::ShowToast(result == InventoryResult::InvalidItemID ? TranslationID::InvalidItemID
                                                            : TranslationID::InvalidInstanceID);
  AnswerPending(PickItemResult::Fail);
}

}  // namespace screens
