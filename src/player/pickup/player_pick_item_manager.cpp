/*
 * Tracks one selected item and one interactable, and routes a press to whichever goes first.
 * Selecting an item fills the bound icon and name, places the panel and may take the item on the
 * spot. When the hero holds an item up, itemPicked keeps it selected while the level is paused,
 * until closing the detail box finishes the pick-up through OnExitDetailPanel. The methods that
 * change a selection also refresh the collect state of the attack button, which depends on both
 * references.
 */
#include "player/pickup/player_pick_item_manager.h"

#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/models/gear/weapon_item_model.h"
#include "data/models/items/fragment_item_model.h"
#include "data/models/items/skill_item_model.h"
#include "engine/render/camera.h"
#include "engine/ui/text/world_text.h"
#include "player/customization/customization_controller.h"
#include "player/input/game_input.h"
#include "player/player_controller.h"
#include "screens/run/detail/item_detail_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/level/level_state_machine.h"

namespace player {

REGISTER_TYPE(PlayerPickItemManager, BindableBehaviour);

using data::GameDataSet;
using data::ItemType;
using data::PowerUpType;

namespace {

constexpr char kDetailBox[] = "ItemDetailMessageBox";

bool IsPowerUp(const dungeon::IPickupItem& item, PowerUpType kind, PowerUpType otherKind) {
  // The power-up table is asked only about power-ups, so an item of another type gives false
  // whatever its id.
  const auto row =
      item.ItemType() == ItemType::PowerUp ? GameDataSet::Instance().GetPowerUpData(item.ItemID()) : nullptr;
  return row && (row->Type == kind || row->Type == otherKind);
}

bool CheckIsWeapon(ItemType type) {
  return type == ItemType::Weapon || type == ItemType::Firearm || type == ItemType::Equipment;
}

/// The name that a row gives its item.
template <class Row>
const std::string& NameOf(const Row& row) {
  return row.Name;
}
// An overload that is no template wins over the template on an equal match, so these two row types
// use their own name fields.
const std::string& NameOf(const data::SkillItemData& row) { return row.SkillName; }
const std::string& NameOf(const data::RuneItemData& row) { return row.ItemName; }

bool CheckItemInBag(const std::string& itemID) {
  // Without external data there is no bag to consult, and every item counts as known.
  if (!PlayerController::Instance()->customization->useExternalData) return true;
  const data::BagManager& bag = data::BagManager::Instance();
  return bag.HandbookItemDictionary().Contains(itemID) || bag.SkillDictionary().Contains(itemID);
}

bool IsTakenUnasked(const dungeon::IPickupItem& item) {
  return item.ItemType() == ItemType::Fragment || item.ItemType() == ItemType::Skill ||
         IsPowerUp(item, PowerUpType::BoxKey, PowerUpType::DoorKey);
}

}  // namespace

void PlayerPickItemManager::Describe(Type<PlayerPickItemManager>& type) {
  using T = PlayerPickItemManager;
  DeclareSource(type);
  type.Fields<&T::infoOffset, &T::infoRoot, &T::nameMesh>();
  type.Getters<&T::IconName, &T::ItemName, &T::EnableItemData>();
}

void PlayerPickItemManager::OnWake() { GameDataSet::Instance().Init(); }

void PlayerPickItemManager::OnStart() {
  if (const auto boxes = shell::MessageBoxManager::Existing(); boxes && boxes->HasBox(kDetailBox)) {
    boxes->RegisterStateEvent(kDetailBox, nullptr, {this, &PlayerPickItemManager::OnExitDetailPanel});
  }
}

void PlayerPickItemManager::OnFrame() {
  // What is destroyed raises no trigger exit.
  if (currentSelectItem.Life().WasSet() && !currentSelectItem) Deselect();
  // WasSet tells a target that has been destroyed from one that was never chosen, as both test as
  // null.
  if (attackInteractableItem.Life().WasSet() && !attackInteractableItem) OnSelectInteractableItem(nullptr);
  if (!currentSelectItem || !infoRoot) return;
  infoRoot->SetPosition(currentSelectItem->TargetPosition() + infoOffset);
  if (const Ref<Camera> camera = Camera::Main()) TiltTowards(*camera);
}

/// Turns only about the horizontal axis, so the panel never leans sideways however the camera is turned. Its face is
/// read along its forward axis, which therefore points away from the camera.
void PlayerPickItemManager::TiltTowards(const Camera& camera) {
  const Vec3 away = infoRoot->Position() - camera.Self().Position();
  // An offset of (3, -4, 3) loses its x and gives the forward axis (0, -0.8, 0.6).
  infoRoot->SetForward(Normalized(Vec3(0, away.y, away.z)));
}

void PlayerPickItemManager::OnSelectPickItem(const Ref<dungeon::IPickupItem>& item) {
  if (!item || currentSelectItem) return;
  const bool known = IsKnown(*item);
  // A known item can be selected at any time, an unknown one only while the player is able to
  // collect.
  if (!known && !PlayerController::Instance()->CanCollectItem()) return;

  // The selection is set before the refresh and the notification below, since both read it.
  currentSelectItem = item;
  RefreshCollectOffer();
  InitItemInfoData(item->ItemID(), item->ItemType());
  NotifyPropertyChanged("EnableItemData");
  // The name left from an earlier item must go, or RevealItemName would later write it over this
  // one's.
  cachedItemName.reset();
  if (!known) {
    // InitItemInfoData has just stored the true name, so it is saved here before the question
    // marks replace it.
    cachedItemName = itemName;
    SetItemName("???");
  }
  // Shop goods stay selected and light the button, but they get no panel here and are not taken at
  // once.
  if (item->IsShopGoods()) return;
  ShowInfo(*item);
  // Taking comes last, because PickupItem may deselect and hide the panel; showing it afterwards
  // would leave it up with nothing selected.
  if (IsTakenUnasked(*item)) PickupItem(true);
}

bool PlayerPickItemManager::IsKnown(const dungeon::IPickupItem& item) const {
  return std::ranges::count(viewedItemIDs, item.ItemID()) > 0 || CheckItemInBag(item.ItemID()) ||
         CheckIsWeapon(item.ItemType()) || IsPowerUp(item, PowerUpType::Hp, PowerUpType::Energy);
}

void PlayerPickItemManager::ShowInfo(const dungeon::IPickupItem& item) const {
  if (!infoRoot) return;
  infoRoot->SetPosition(item.TargetPosition() + infoOffset);
  infoRoot->SetActive(true);
}

void PlayerPickItemManager::OnExitSelectPickItem(const Ref<dungeon::IPickupItem>& item) {
  // While one item is selected others are refused, so leaving one of those must not end the
  // selection.
  if (item && item == currentSelectItem) Deselect();
}

void PlayerPickItemManager::Deselect() {
  currentSelectItem = nullptr;
  // With the flag cleared, a detail box that closes later finds nothing to finish.
  itemPicked = false;
  RefreshCollectOffer();
  if (infoRoot) infoRoot->SetActive(false);
  NotifyPropertyChanged("EnableItemData");
}

void PlayerPickItemManager::OnSelectInteractableItem(const Ref<dungeon::IAttackInteractable>& target) {
  attackInteractableItem = target;
  RefreshCollectOffer();
}

void PlayerPickItemManager::OnLeaveInteractableItem(const Ref<dungeon::IAttackInteractable>& target) {
  if (attackInteractableItem == target) OnSelectInteractableItem(nullptr);
}

void PlayerPickItemManager::RefreshCollectOffer() const {
  GameInput::Instance()->SetIsCollectState(currentSelectItem || attackInteractableItem);
}

void PlayerPickItemManager::PickCurrentItem() {
  if (!attackInteractableItem) return PickupItem(true);
  attackInteractableItem->ExcuteAction();
  // Only the interactable is let go; an item selected beside it waits for a later press.
  OnSelectInteractableItem(nullptr);
}

void PlayerPickItemManager::PickupItem(bool needPlayerAnimation) {
  if (!currentSelectItem) return;
  // The flag below is read after this call, since PlayPickUpAnimation may have set it by then.
  currentSelectItem->PickUp(needPlayerAnimation);
  // An item that is being held up stays selected, for the detail box to show and to finish with.
  if (!itemPicked || !needPlayerAnimation) Deselect();
}

void PlayerPickItemManager::PlayPickUpAnimation() {
  if (!currentSelectItem) return;
  // From here on IsKnown accepts the id, so another item with it shows its real name.
  viewedItemIDs.push_back(currentSelectItem->ItemID());
  RevealItemName();
  const Ref<SceneObject> taker = currentSelectItem->PickOwner();
  const Ref<PlayerController> player = taker ? taker->GetComponent<PlayerController>() : nullptr;
  // An owner without a PlayerController, or no owner, ends it here: the name is revealed, but
  // nothing is paused or held up.
  if (!player) return;
  player->PickUpItem();
  shell::LevelStateMachine::Instance()->ChangeState(shell::LevelStateMachine::kPauseState);
  itemPicked = true;
}

// Replaces the current selection without asking, and needs an item that is not null.
void PlayerPickItemManager::HoldUp(const Ref<dungeon::IPickupItem>& item) {
  currentSelectItem = item;
  cachedItemName.reset();
  InitItemInfoData(item->ItemID(), item->ItemType());
  PlayPickUpAnimation();
}

void PlayerPickItemManager::ViewPickupItemDetail() {
  if (!currentSelectItem) return;
  if (const auto detail = screens::ItemDetailViewModel::Existing())
    detail->ViewPickupItemDetail(currentSelectItem->ItemID(), currentSelectItem->ItemType(), false);
}

void PlayerPickItemManager::OnExitDetailPanel() {
  // The box can also be opened for an item that is merely selected; closing it then takes nothing.
  if (!itemPicked) return;
  RevealItemName();
  // Passing false makes PickupItem deselect although itemPicked is still set.
  PickupItem(false);
}

void PlayerPickItemManager::InitItemInfoData(const std::string& itemID, ItemType itemType) {
  GameDataSet::Instance().VisitItemRow(itemType, itemID, [this](const auto& row) {
    // An id without a row leaves the icon and name as they were.
    if (!row) return;
    SetProperty(iconName, row->IconName, "IconName");
    SetItemName(NameOf(*row));
  });
}

void PlayerPickItemManager::SetItemName(std::string value) {
  // The text comes from itemName, because the argument has been moved from by now.
  if (SetProperty(itemName, std::move(value)) && nameMesh) nameMesh->SetText(itemName);
}

void PlayerPickItemManager::RevealItemName() {
  if (cachedItemName) SetItemName(*cachedItemName);
}

}  // namespace player
