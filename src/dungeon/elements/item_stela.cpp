/*
 * Lets the hero collect one missing stela piece by way of the server. ExcuteAction draws a piece,
 * opens the waiting box and sends the request; OnReplyCollectStelaItem closes the box and, on
 * success, uses the stone up and shows the piece. A refused request leaves picked false, so the
 * stone can be tried again.
 */
#include "dungeon/elements/item_stela.h"

#include "client/client_service.h"
#include "client/session/network_hold_manager.h"
#include "data/config/rows/handbook_rows.h"
#include "data/models/handbook/stela_item_model.h"
#include "dungeon/drops/drop_utility.h"
#include "engine/core/random.h"
#include "screens/run/detail/item_detail_view_model.h"
#include "shell/hints/toast_view_model.h"
#include "shell/level/level_state_machine.h"

namespace dungeon {

using client::ClientService;
using client::NetworkHoldManager;

REGISTER_TYPE(ItemStela, Fixture);

void ItemStela::Describe(Type<ItemStela>& type) { type.Fields<&ItemStela::random, &ItemStela::glow>(); }

// With no piece missing it refuses before any roll. A chance of 0.25 lets about one roll in four
// pass, and 0 none.
bool ItemStela::DrawAppearance() const { return !DropUtility::MissingStelae().empty() && Random::Value() < random; }

void ItemStela::ExcuteAction() {
  ResumeAttackButton();
  if (picked) return shell::ShowToast(data::TranslationID::StelaToastMessage);
  const auto piece = DropUtility::RandomStela();
  if (!piece) return shell::ShowToast(data::TranslationID::FindedAllStela);
  stelaModel = std::make_shared<data::StelaItemModel>(piece);

  NetworkHoldManager::Instance()->OpenNetworkMessageBox();
  // Removing first keeps a repeated reading from being answered twice, and subscribing before the
  // request means that no reply can slip by.
  ClientService::Instance().ReplyCollectStelaItemEvent.RemoveAll(this);
  ClientService::Instance().ReplyCollectStelaItemEvent.Add(this, &ItemStela::OnReplyCollectStelaItem);
  client::Server().CollectStelaItem(stelaModel->ItemID());
}

void ItemStela::OnReplyCollectStelaItem(server::InventoryResult result, const std::string& itemID) {
  ClientService::Instance().ReplyCollectStelaItemEvent.RemoveAll(this);
  // The box closes before the result is looked at, so a failure does not leave it standing.
  NetworkHoldManager::Instance()->CloseNetworkMessageBox();
  if (result != server::InventoryResult::Success) return;
  picked = true;
  MarkUsedUp();
  if (glow) glow->SetActive(false);
  shell::LevelStateMachine::Instance()->ChangeState(shell::LevelStateMachine::kPauseState);
  screens::ItemDetailViewModel::Instance()->ViewPickupItemDetail(itemID, data::ItemType::Stela, true);
}

}  // namespace dungeon
