/*
 * Runs the panel shown after a death, from its opening to the hero's return or the end of the run.
 * OnStart ties OnOpenPanel to the box, so an opening sets the price, adds newly found cards,
 * pauses the level and decides on the paid offer. Revive goes straight to ComeBack, or first
 * through the server when the hero uses external data; the free and video ways call ComeBack
 * directly. The row of cards is a view that Compare orders and Shows cuts to the current page.
 */
#include "screens/run/revive/game_revive_view_model.h"

#include "client/client_service.h"
#include "client/session/network_hold_manager.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/in_game_cache_manager.h"
#include "data/mirrors/player_character.h"
#include "data/models/items/fragment_item_model.h"
#include "foundation/binding/model/command.h"
#include "player/customization/customization_controller.h"
#include "player/player_controller.h"
#include "screens/meta/rewards/video_offer.h"
#include "screens/run/inventory/in_game_inventory_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/hints/toast_view_model.h"
#include "shell/level/game_play_state_controller.h"
#include "shell/level/level_state_machine.h"
#include "shell/menus/screen_panels_container.h"

namespace screens {

using client::ClientService;
using client::NetworkHoldManager;
using shell::LevelStateMachine;
using shell::MessageBoxManager;

namespace {

/// 0 where the run has no difficulty row, as in the tutorial, which the server never started.
int ReviveCostOfRun() {
  const std::string& levelID = data::InGameCacheManager::Instance().CacheMessage()->CurrentLevelID();
  const data::GameDataSet& tables = data::GameDataSet::Instance();
  const auto* row = levelID.empty() ? nullptr : tables.levelDifficultyDictionary.Find(levelID);
  return row ? (*row)->ReviveCost : 0;
}

bool IsBlueprint(BindableObject& item) { return dynamic_cast<data::FragmentItemModel*>(&item) != nullptr; }

}  // namespace

REGISTER_TYPE(GameReviveViewModel, BindableBehaviour);

void GameReviveViewModel::Describe(Type<GameReviveViewModel>& type) {
  using T = GameReviveViewModel;
  DeclareSource(type);
  DeclareCommand<&T::Revive, &T::CanPayRevive>(type, "Revive");
  DeclareCommand<&T::NonCostRevive>(type, "NonCostRevive");
  DeclareCommand<&T::CantRevive>(type, "CantRevive");
  DeclareCommand<&T::GameOver>(type, "GameOver");
  DeclareCommand<&T::LeftCommand, &T::IsCanScrollLeft>(type, "LeftCommand");
  DeclareCommand<&T::RightCommand, &T::IsCanScrollRight>(type, "RightCommand");
  type.Fields<&T::enablePause>();
  type.Getters<&T::EnableContent, &T::CanRevive, &T::CollectionItemsIndex, &T::ReviveCost, &T::FreeAdModel,
               &T::IsCanScrollLeft, &T::IsCanScrollRight, &T::ReviveCurrencyIcon, &T::IsContainsBlueprintOrSkill,
               &T::CollectionItems>();
  type.Setters<&T::SetCollectionItemsIndex, &T::SetCollectionItemsView>();
}

// A scene without boxes, such as a test's arena, has no panel either.
void GameReviveViewModel::EnterRevivePanel() {
  if (const auto boxes = MessageBoxManager::Existing()) boxes->Open(kPanel);
}

// The offer may be absent, and the wrapper then has no source. The claim command calls back into
// this object, so OnDestroy has to clear it on the model.
void GameReviveViewModel::OnStart() {
  if (const auto video = data::BagManager::Instance().GetAdvertisementItemModel(data::AdCategory::Revive)) {
    freeAdModel.ReplaceSource(video);
    video->SetClaimCommand(MakeCommand(this, [this] {
      if (const auto offer = freeAdModel.SourceModel()) ClaimVideoOffer(*offer, {this, &GameReviveViewModel::ComeBack});
    }));
  }
  MessageBoxManager::Instance()->RegisterStateEvent(kPanel, {this, &GameReviveViewModel::OnOpenPanel}, nullptr);
}

void GameReviveViewModel::OnDestroy() {
  if (const auto video = freeAdModel.SourceModel()) video->SetClaimCommand(nullptr);
  ClientService::Instance().ReplyReviveGameEvent.RemoveAll(this);
}

std::string GameReviveViewModel::ReviveCurrencyIcon() const {
  return data::PlayerCharacter::ConvertCurrenyTypeToIconName(data::CurrencyType::Soul);
}

// The arrows page the row one card at a time: the row holds only the cards in sight, so that it stays centred.
void GameReviveViewModel::SetCollectionItemsIndex(int value) {
  // No clamping happens here: the arrows' own conditions bound the index. With 8 cards the right
  // arrow works while the index is below 8 - 5 = 3, so the last page shows places 3 to 7.
  if (!SetProperty(collectionItemsIndex, value)) return;
  NotifyPropertyChanged("IsCanScrollLeft");
  NotifyPropertyChanged("IsCanScrollRight");
  collectionView.Refresh();
}

void GameReviveViewModel::OnOpenPanel() {
  SetReviveCost(ReviveCostOfRun());
  FillCollection();
  SetEnableContent(true);
  if (enablePause) LevelStateMachine::Instance()->ChangeState(LevelStateMachine::kPauseState);
  // The exchange clears the flag as it reads it, so only the first opening sets canRevive whatever
  // the souls held. Later, at a price of 30, 29 souls give false and 30 give true.
  if (std::exchange(isFirstRevive, false)) {
    SetCanRevive(true);
  } else {
    // The video has a button of its own; the paid revival is offered when the run can pay for it.
    SetCanRevive(data::InGameCacheManager::Instance().CacheMessage()->Soul() >= reviveCost);
  }
  // Both depend on the number of cards, which FillCollection may have changed without the index
  // moving.
  NotifyPropertyChanged("IsCanScrollLeft");
  NotifyPropertyChanged("IsCanScrollRight");
}

// Items stay once listed: a second death adds only what has been found since.
void GameReviveViewModel::FillCollection() {
  if (const auto inventory = InGameInventoryViewModel::Existing()) {
    const auto addNew = [this](const std::shared_ptr<BindableObject>& item) {
      if (!collectionItems.Contains(item)) collectionItems.Add(item);
    };
    for (const auto& blueprint : inventory->WeaponBlueprintList()) addNew(blueprint);
    for (const auto& skill : inventory->SkillItemList()) addNew(skill);
  }
  NotifyPropertyChanged("IsContainsBlueprintOrSkill");
}

bool GameReviveViewModel::IsContainsBlueprintOrSkill() const {
  const auto inventory = InGameInventoryViewModel::Existing();
  return inventory ? inventory->ContainsBlueprint() || inventory->ContainsSkill() : collectionItems.Count() > 0;
}

bool GameReviveViewModel::Shows(BindableObject& item) const {
  const int place = PlaceOf(item);
  return place >= collectionItemsIndex && place < collectionItemsIndex + kVisibleItems;
}

// Counts the cards of the same kind listed before this one, then moves a skill card past all the
// blueprints. For skill A, blueprint B, skill C the places are B 0, A 1, C 2. It has to agree with
// Compare, or the page would show the wrong cards.
int GameReviveViewModel::PlaceOf(BindableObject& item) const {
  const bool blueprint = IsBlueprint(item);
  int place = 0;
  for (const auto& entry : collectionItems) {
    if (entry.get() == &item) break;
    if (IsBlueprint(*entry) == blueprint) place++;
  }
  if (blueprint) return place;
  for (const auto& entry : collectionItems) place += IsBlueprint(*entry) ? 1 : 0;
  return place;
}

// Negative puts a first: a blueprint against a skill card gives 0 - 1 = -1. Two of a kind give 0,
// and PlaceOf counts on the view then keeping the order of the list.
int GameReviveViewModel::Compare(BindableObject& a, BindableObject& b) const {
  return static_cast<int>(IsBlueprint(b)) - static_cast<int>(IsBlueprint(a));
}

// A hero without external data needs no souls, since Revive then asks no server; otherwise, or
// with no hero, canRevive decides.
bool GameReviveViewModel::CanPayRevive() const {
  const auto hero = player::PlayerController::Existing();
  return (hero && !hero->customization->useExternalData) || canRevive;
}

void GameReviveViewModel::Revive() {
  const auto hero = player::PlayerController::Instance();
  if (!hero->customization->useExternalData) return ComeBack();
  // Subscribed before the request goes out, so that the reply cannot come unheard.
  ClientService::Instance().ReplyReviveGameEvent.Add(this, &GameReviveViewModel::OnReplyReviveGame);
  NetworkHoldManager::Instance()->OpenNetworkMessageBox();
  client::Server().ReviveGame();
}

// Unsubscribes first, so that the reply to a later request is not handled twice, and ends the wait
// before looking at the result, so that no outcome leaves the hold box up.
void GameReviveViewModel::OnReplyReviveGame(server::ReviveResult result) {
  ClientService::Instance().ReplyReviveGameEvent.RemoveAll(this);
  NetworkHoldManager::Instance()->CloseNetworkMessageBox();
  // Too few souls leaves the box up with its video and its way out: a price that cannot be paid must not end the run.
  if (result == server::ReviveResult::NotEnoughSoul) return CantRevive();
  if (result != server::ReviveResult::Success) return GameOver();
  ComeBack();
}

// The paid, free and video ways meet here. It takes no price itself, and resumes the level only if
// this panel is set to pause it.
void GameReviveViewModel::ComeBack() {
  MessageBoxManager::Instance()->CloseCurrentMessagebox(true);
  player::PlayerController::Instance()->Revive();
  if (enablePause) LevelStateMachine::Instance()->ChangeState(LevelStateMachine::kNormalState);
}

void GameReviveViewModel::NonCostRevive() { ComeBack(); }

void GameReviveViewModel::CantRevive() { shell::ShowToast(data::TranslationID::NotEnoughSoul); }

// The content stays off until OnOpenPanel turns it on again. The panel closes before the result
// box opens, because the close call acts on whichever box is current.
void GameReviveViewModel::GameOver() {
  SetEnableContent(false);
  MessageBoxManager::Instance()->CloseCurrentMessagebox(true);
  player::PlayerController::Instance()->GameOver();
  // The level is paused here, so the hero's own end of the run, which stops the clock, comes only after the box.
  if (const auto play = shell::GamePlayStateController::Existing()) play->EndGame();
  if (enablePause) MessageBoxManager::Instance()->Open(shell::ScreenPanelsContainer::GameFailedMessageBox);
}

}  // namespace screens
