/*
 * Runs one floor item as a small state machine, from the throw through landing and bobbing to
 * being taken. A caller fills it with `Init`, throws it with `Drop` and then registers it with
 * `EnterRoom`. Once grounded, currency tries to collect itself, while other items are offered to
 * the pick-up manager as long as the hero touches them. A request to the hero parks the item in
 * `Pending`, and the answer makes it leave, hop, land again or turn into the weapon it replaced.
 */
#include "dungeon/drops/blueprint_drop_item.h"

#include "data/config/game_data_set.h"
#include "data/config/item_kinds.h"
#include "data/models/gear/weapon_item_model.h"
#include "data/saves/game_storage_message.h"
#include "dungeon/drops/item_display.h"
#include "dungeon/drops/refreshment.h"
#include "dungeon/elements/game_element_controller.h"
#include "dungeon/rooms/room_data_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "engine/physics/physics.h"
#include "engine/ui/sprites/sprite.h"
#include "foundation/sensors/tag.h"
#include "player/attributes/character_attribute.h"
#include "player/attributes/pick_item_result.h"
#include "player/pickup/player_pick_item_manager.h"
#include "player/player_controller.h"
#include "screens/run/hud/game_gui_instance.h"
#include "screens/run/in_game_kpi_manager.h"
#include "screens/run/inventory/in_game_inventory_view_model.h"
#include "screens/run/pops/pickitem_pop_controller.h"
#include "shell/tutorial/game_tutorial_manager.h"

namespace dungeon {

using data::GameDataSet;
using player::PickItemResult;
using player::PlayerController;
using player::PlayerPickItemManager;
using shell::GuideStepType;
using Kind = data::ItemType;

namespace {

constexpr float kTutorialProtection = 1.5f;

bool InTutorial() { return DungeonRoomManager::Instance()->tutarialRoom; }

player::CharacterAttribute& HeroHand() {
  return *PlayerController::Instance()->GetComponent<player::CharacterAttribute>();
}

}  // namespace

REGISTER_TYPE(BlueprintDropItem, Component, IDynamicGroupElement);

void BlueprintDropItem::Describe(Type<BlueprintDropItem>& type) {
  using T = BlueprintDropItem;
  type.Fields<&T::display, &T::minimapIcon, &T::curve, &T::cycleCurve, &T::moveTime, &T::idleTimeCycle>();
}

void BlueprintDropItem::Init(const std::string& id, Kind type, int number) {
  itemID = id;
  itemType = type;
  markInstanceID = false;
  const auto currency = type == Kind::Currency ? GameDataSet::Instance().GetCurrencyItemData(id) : nullptr;
  // Three of a currency whose row has `Amount` 10 make a count of 30. Other items, and a currency
  // without a row, keep `number`.
  count = currency ? number * currency->Amount : number;
  look = ItemLook::Of(id, type);
  display->Show(look);
  tutorialProtectTimer = Timer(InTutorial() ? kTutorialProtection : 0, true);
}

void BlueprintDropItem::Init(int instance, const std::string& id, Kind type) {
  // Must come first, because the other `Init` clears `markInstanceID`.
  Init(id, type, 1);
  instanceID = instance;
  // Without an instance id it is new to the run, and the bag must first be asked to make it.
  markInstanceID = instance != 0 && data::IsGear(type);
}

data::DropElement BlueprintDropItem::Record() const {
  // In flight the landing point is recorded, so a restored item does not hang in mid-air. The
  // height is replaced as well, so that a bob is not recorded.
  const Vec3 place = state == MoveState::Move ? targetPosition : Self().Position();
  return {WithY(place, kRestHeight), Self().Rotation(), itemType, itemID, count, instanceID, markInstanceID};
}

void BlueprintDropItem::Restore(const data::DropElement& record) {
  // `record.number` is already multiplied by the currency's `Amount`. Passing it to `Init` would
  // multiply it again, 30 to 300 at 10 apiece, so 1 goes in and the count is set afterwards.
  Init(record.itemID, record.itemType, 1);
  count = record.number;
  instanceID = record.instanceID;
  markInstanceID = record.markInstanceID;
  Land();
}

void BlueprintDropItem::EnterRoom(const Ref<RoomDataContainer>& into) {
  DungeonRoomManager& dungeon = *DungeonRoomManager::Instance();
  room = into ? into : dungeon.CurrentRoom();
  // The record is taken now. Call `Drop` first, or the room notes the starting point instead of
  // the landing point.
  if (room) room->RegisterDropItem(this, Record());
  dungeon.RegisterDropItemMinmapData(this);
}

void BlueprintDropItem::ExitRoom() {
  if (room) room->UnRegisterDropItem(this);
  DungeonRoomManager::Instance()->UnregisterDropItemMinmapData(this);
  Kill();
}

void BlueprintDropItem::Kill() {
  // With `None`, `PickUp` refuses and an answer that arrives late is ignored.
  state = MoveState::None;
  // Going back to the pool raises no trigger exit.
  if (const auto selection = PlayerPickItemManager::Existing()) selection->OnExitSelectPickItem(this);
  GameElementController::Instance()->FreePooledObject(Self());
}

void BlueprintDropItem::Drop(Vec3 landingPoint) {
  // Takes out any bob before the start is read, so the arc begins at rest height. A hop has the
  // same start and target, and `curve` alone lifts it.
  SetHeight(0);
  startPosition = Self().Position();
  targetPosition = WithY(landingPoint, kRestHeight);
  timer = 0;
  state = MoveState::Move;
}

void BlueprintDropItem::OnFrame() {
  tutorialProtectTimer.Update();
  if (state == MoveState::Move) return Fly();
  if (state == MoveState::Fall) return Fall();
  if (state != MoveState::Grounded) return;
  Bob();
  // Currency tries again on each grounded frame, so a refused attempt needs no further trigger.
  if (!NeedsPlayerAnimation() && tutorialProtectTimer.IsEnd()) PickUp(false);
}

void BlueprintDropItem::Fly() {
  timer += Time::Delta();
  // Clamped so that a long last frame does not carry it past the target. With `moveTime` 1, 0.25
  // seconds in is a quarter of the way.
  const float progress = Clamp01(timer / moveTime);
  Self().SetPosition(Lerp(startPosition, targetPosition, progress) + kUp * curve.Evaluate(progress));
  if (timer > moveTime) Land();
}

void BlueprintDropItem::Fall() {
  // Gravity serves as a steady velocity here; no speed builds up. The item sinks straight down
  // from where it met the wall.
  Self().Translate(Physics::kGravity * Time::Delta());
  if (Self().Position().y <= kRestHeight) Land();
}

void BlueprintDropItem::Land() {
  SetHeight(0);
  timer = 0;
  state = MoveState::Grounded;
}

void BlueprintDropItem::Bob() {
  // Wraps round instead of stopping: in a cycle of 1 second, 0.98 plus 0.04 gives 0.02. Dividing
  // by the cycle below hands the curve a phase from 0 to 1.
  timer = Repeat(timer + Time::Delta(), idleTimeCycle);
  SetHeight(cycleCurve.Evaluate(timer / idleTimeCycle));
}

// Works on contact that lasts, not on its beginning. A hero already standing where the item lands
// is still offered it, and an offer held back by the tutorial is tried again while the contact
// goes on.
void BlueprintDropItem::OnTriggerStay(Collider& other) {
  if (state == MoveState::Move && other.Self().HasTag(Tag::Wall)) {
    state = MoveState::Fall;
    GetComponent<Collider>()->IgnoreCollision(other);
  } else if (state == MoveState::Grounded && other.Self().HasTag(Tag::Player) && NeedsPlayerAnimation()) {
    Offer();
  }
}

void BlueprintDropItem::OnTriggerExit(Collider& other) {
  // Leaving during `Pending` is passed over here, since `OnCollectItemResult` clears the selection
  // itself.
  if (state != MoveState::Grounded || !other.Self().HasTag(Tag::Player)) return;
  PlayerPickItemManager::Instance()->OnExitSelectPickItem(this);
}

void BlueprintDropItem::Offer() {
  if (!tutorialProtectTimer.IsEnd()) return;
  if (InTutorial() && !PlayerController::Instance()->CheckCanCollectForTutorial()) return;
  PlayerPickItemManager::Instance()->OnSelectPickItem(this);
  if (InTutorial()) PickTutorialSpecialItem();
}

void BlueprintDropItem::PickTutorialSpecialItem() {
  const shell::TutorialGuideStep* step = shell::Tutorial::CurrentStep();
  const auto row = itemType == Kind::PowerUp ? GameDataSet::Instance().GetPowerUpData(itemID) : nullptr;
  if (!row || row->Type != data::PowerUpType::Energy) return;
  // The exchange stands last, so the flag is used up only when the right step is current. Contact
  // before that step leaves it unset.
  if (!step || step->guideStepType != GuideStepType::Dungeon_Button_Drop || std::exchange(pointedOut, true)) return;
  shell::Tutorial::AchiveStep(shell::GuideStageType::DungeonTutorialRoom, GuideStepType::Dungeon_Button_Drop);
}

Ref<SceneObject> BlueprintDropItem::PickOwner() const { return PlayerController::Instance()->Self(); }

void BlueprintDropItem::PickUp(bool) {
  // `Pending` blocks a second request while the first is unanswered, which could otherwise collect
  // the item twice.
  if (state == MoveState::Pending || state == MoveState::None) return;
  // Power-ups that work at once are settled here and do not go through the bag.
  if (CollectPowerUpItem()) return HeroHand().PickUpSpecialItem();

  // Set first, because the answer may come inside the call.
  const MoveState before = std::exchange(state, MoveState::Pending);
  const player::PickItemCallback onResult{this, &BlueprintDropItem::OnCollectItemResult};
  const bool asked = markInstanceID ? HeroHand().PickUpWeaponItem(instanceID, onResult)
                                    : HeroHand().PickUpItem(itemType, itemID, count, onResult);
  // A refused request gives the old state back so the item can be tried again, unless the callback
  // has already moved it on, for example to `None`.
  if (!asked && state == MoveState::Pending) state = before;
  if (asked && itemType == Kind::Currency) FlyToHud(GoldFlyTag);
}

bool BlueprintDropItem::CollectPowerUpItem() {
  const auto row = itemType == Kind::PowerUp ? GameDataSet::Instance().GetPowerUpData(itemID) : nullptr;
  if (!row) return false;
  if (row->Type == data::PowerUpType::BoxKey && !row->PutInBag) FlyToHud(KeyFlyTag);
  const Refreshment outcome = TakeRefreshment(*row);
  if (outcome == Refreshment::NotOne) return false;
  // Feeds the outcome through the same path as the bag's answer, with 0 because no weapon was
  // replaced. A refreshment that was not taken counts as a full inventory, so the item hops and
  // stays.
  OnCollectItemResult(outcome == Refreshment::Taken ? PickItemResult::Success : PickItemResult::InventoryFull, 0);
  return true;
}

void BlueprintDropItem::OnCollectItemResult(PickItemResult result, int replaceInstanceID) {
  // The hero has left the room, which has put it away.
  if (state == MoveState::None) return;
  // Withdrawn whatever the result. If the item stays, `OnTriggerStay` offers it again once it is
  // grounded.
  PlayerPickItemManager::Instance()->OnExitSelectPickItem(this);
  switch (result) {
    case PickItemResult::Success:
      return OnCollected();
    case PickItemResult::NetworkBusy:
      // Back to `Grounded` without a hop, ready for another attempt.
      return Land();
    case PickItemResult::Fail:
    case PickItemResult::Replace:
      // Both results try to make this object the weapon named by `replaceInstanceID`. If the
      // inventory does not have it, nothing is left to show and the item goes.
      if (!TurnIntoWeapon(replaceInstanceID)) return Vanish();
      if (result == PickItemResult::Replace) PlayCollectEffect();
      return Hop();
    case PickItemResult::Invalid:
    case PickItemResult::InstancedFail:
      PlayCollectEffect();
      return Hop();
    case PickItemResult::InventoryFull:
      return Hop();
  }
}

void BlueprintDropItem::Vanish() {
  shell::Tutorial::ContinueStep(GuideStepType::Dungeon_Text_DropItem);
  ExitRoom();
}

void BlueprintDropItem::FlyToHud(const std::string& tag) const {
  if (const auto hud = screens::GameGUIInstance::Existing()) hud->StartFlyItem(tag, Self().Position());
}

void BlueprintDropItem::OnCollected() {
  // Returns the object to the pool first. The lines below still read `itemID`, `look` and `count`,
  // which neither `ExitRoom` nor `Kill` clears.
  Vanish();
  const auto fragment = itemType == Kind::Fragment ? GameDataSet::Instance().GetFragmentItemData(itemID) : nullptr;
  if (fragment && !fragment->IsBlueprint) screens::ReportKPI(data::KPIType::CollectFragment);
  if (const auto pops = screens::PickitemPopController::Existing())
    pops->PopPickitemInfo(look.iconName, look.name, count);
  PlayCollectEffect();
}

bool BlueprintDropItem::TurnIntoWeapon(int instance) {
  const auto inventory = screens::InGameInventoryViewModel::Existing();
  const auto weapon = inventory ? inventory->GetWeaponByInstanceID(instance) : nullptr;
  if (!weapon) return false;
  // Renews look and count too. For gear with a nonzero instance it sets `markInstanceID`, so the
  // next pick-up asks for the weapon by its instance.
  Init(instance, weapon->ItemID(), weapon->ItemType());
  return true;
}

void BlueprintDropItem::PlayCollectEffect() const {
  HeroHand().CollectCoin(1);
  if (NeedsPlayerAnimation()) HeroHand().PickUpSpecialItem();
}

}  // namespace dungeon
