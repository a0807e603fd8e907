/*
 * Runs one room from the hero's first step inside to its clearing, and keeps its contents while he
 * is elsewhere. EnterRoom shuts the doors of a room with waves and starts the first one;
 * EnemyAllDead then brings the next wave or ends in Clear, which opens the doors and reports the
 * results. Apart from the fight, elements and loose drops are made and put away as often as
 * needed. A stored run comes back through the ActiveRoomElements that takes a message.
 */
#include "dungeon/rooms/room_data_container.h"

#include <algorithm>

#include "combat/characteristics/weapon_characteristic_controller.h"
#include "combat/damage/spawned.h"
#include "combat/runes/rune_container.h"
#include "dungeon/elements/element.h"
#include "dungeon/elements/game_element_controller.h"
#include "dungeon/exits/rune_stone.h"
#include "dungeon/floor/room_minimap_data.h"
#include "dungeon/rooms/dungeon_door_trigger.h"
#include "dungeon/rooms/room_challenge_config_asset.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "dungeon/waves/enemy_spawn_config_asset.h"
#include "dungeon/waves/enemy_spawner.h"
#include "dungeon/waves/pre_spawn_controller.h"
#include "player/player_controller.h"
#include "screens/meta/merchant/businessman.h"
#include "screens/run/challenges/room_challenge_view_model.h"
#include "screens/run/in_game_kpi_manager.h"
#include "screens/run/indicators/enemy_position_monitor.h"
#include "shell/hints/hint_controller.h"
#include "shell/level/game_play_state_controller.h"
#include "shell/tutorial/game_tutorial_manager.h"
#include "shell/tutorial/tutorial_room.h"

namespace dungeon {
namespace {

using data::KPIType;
using player::PlayerController;
using screens::Businessman;
using shell::GamePlayStateController;
using shell::HintController;

constexpr char kHurtDamageUpClearTag[] = "HurtDamageUp";

}  // namespace

REGISTER_TYPE(RoomDataContainer, Component);

void RoomDataContainer::DoorWallConfig::Describe(Type<DoorWallConfig>& type) {
  type.Fields<&DoorWallConfig::direction, &DoorWallConfig::wallTarget>();
}

void RoomDataContainer::Describe(Type<RoomDataContainer>& type) {
  using T = RoomDataContainer;
  type.Fields<&T::ignoreCreateDoor, &T::isBossRoom, &T::runeRoom, &T::minimapData, &T::wallConfigs>();
  type.Fields<&T::centerPoint, &T::gameStartPoint, &T::itemTeleporterPoint, &T::challengeBoxPoint>();
  type.Fields<&T::enemyAsset, &T::enemySpawnController, &T::challengeConfig, &T::openDoorCondition>();
}

void RoomDataContainer::InitDoors() {
  for (const Ref<DungeonDoorTrigger>& door : doorTriggers) {
    const auto wall = std::ranges::find(wallConfigs, door->direction, &DoorWallConfig::direction);
    // The wall must be known before SetEnableDoor, which shows or hides it.
    if (wall != wallConfigs.end()) door->wallTarget = wall->wallTarget;
    door->SetEnableDoor(connectedRooms.Contains(door->direction));
  }
}

bool RoomDataContainer::VisibleOnMap() const { return visibleOnMap || DungeonRoomManager::Instance()->minimapVisible; }

Ref<SceneObject> RoomDataContainer::GetStartPointByDirection(Direction direction) const {
  const auto door = std::ranges::find_if(doorTriggers, [&](auto& trigger) { return trigger->direction == direction; });
  return door == doorTriggers.end() ? nullptr : (*door)->entryPoint;
}

void RoomDataContainer::EnterRoom() {
  if (!enemyAsset || explored) {
    DeserializeDropItemData();
    SetEnableSign(true);
  }
  if (const auto runes = combat::RuneContainer::Existing()) runes->ClearHourglassData();
  if (explored) return;
  enterRoomTime = Time::Game();
  if (enemyAsset) PlayerController::Instance()->clearAllEnemy = false;
  // The doors shut before the enemies come: a fight that brings none runs through Clear inside
  // ActiveEnemy, and shutting afterwards would lock the hero in with nobody left to beat.
  LockDoor(true, false);
  ActiveEnemy();
  // A room that is still locked reports itself later, from Clear.
  if (roomState == RoomState::Normal) DungeonRoomManager::Instance()->OnRoomExplored();
}

void RoomDataContainer::ActiveEnemy() {
  if (const auto challenge = screens::RoomChallengeViewModel::Existing())
    challenge->LoadCurrentRoomChallengeMission(*this);
  // Must run before explored is set, since Furnish puts out a rune stone only in an unexplored
  // room. It returns at once if the elements have been made already.
  ActiveRoomElements();
  explored = true;
  screens::ReportKPI(KPIType::ExploreRoom, -1);
  if (!enemyAsset) {
    if (enemySpawnController) enemySpawnController->PrepareSpawnEnemy();
    return;
  }
  enemyAsset->Reset();
  if (StartNextWave()) return;
  // The fight is announced even when no wave comes.
  DungeonRoomManager::Instance()->PlayEnemyBornAudio();
  Clear();
}

// May be called again after a clear, or while enemies are still to land, and then does nothing. A
// room without an asset has no further wave and is cleared straight away.
void RoomDataContainer::EnemyAllDead() {
  if (enemyAllDead || HasEnemiesToCome()) return;
  if (!enemyAsset || !StartNextWave()) Clear();
}

/// Passes over waves that bring nobody, since no death would ever end them.
bool RoomDataContainer::StartNextWave() {
  // If the first wave brings nobody and the second brings 3, the loop runs twice and returns true.
  // False means that no wave is left, and both callers then clear the room.
  while (enemyAsset->SpawnEnemy(Site())) {
    DungeonRoomManager::Instance()->PlayEnemyBornAudio();
    if (HasEnemiesToCome() || !EnemySpawner::Instance()->CurrentAliveEnemy().empty()) return true;
  }
  return false;
}

bool RoomDataContainer::HasEnemiesToCome() const { return enemySpawnController && enemySpawnController->IsBusy(); }

WaveSite RoomDataContainer::Site() {
  return {*EnemySpawner::Instance(), *centerPoint, enemySpawnController, enemyStorageContainer};
}

void RoomDataContainer::Clear() {
  DungeonRoomManager& manager = *DungeonRoomManager::Instance();
  LockDoor(false, false);
  // Set before the event is raised, so that a listener that leads back to EnemyAllDead cannot
  // clear the room twice.
  enemyAllDead = true;
  manager.CurrentRoomEnemyAllDead.Raise();
  // The clear's own reports (time, health, energy) come before the challenge ends, since its missions of a swift or
  // a healthy clear are judged by them.
  ReportClear();
  const auto challengeView = screens::RoomChallengeViewModel::Existing();
  const auto challenge =
      static_cast<HintController::SubCategory>(challengeView ? challengeView->EndCurrentRoomChallenge() : 0);
  manager.PlayOpenDoorAudio();
  if (const auto banner = HintController::Existing())
    banner->SetEnableHint(HintController::HintCategory::UnlockDoor, challenge);
  manager.OnRoomExplored();
  PlayerController& hero = *PlayerController::Instance();
  hero.characteristicController->ClearState(kHurtDamageUpClearTag);
  hero.clearAllEnemy = true;
}

void RoomDataContainer::ReportClear() const {
  const PlayerController& hero = *PlayerController::Instance();
  screens::ReportKPI(KPIType::HpLine, Truncate(hero.HP()));
  screens::ReportKPI(KPIType::MpLine, Truncate(hero.Energy()));
  screens::ReportKPI(KPIType::OutTime, Round(Time::Game() - enterRoomTime));
}

void RoomDataContainer::LockDoor(bool flag, bool ignoreSign) {
  // Only shutting can be refused. Opening goes through in any room, so Clear need not know whether
  // the doors were ever shut.
  if (flag && (!enemyAsset || openDoorCondition != OpenDoorCondition::Fighting)) return;
  roomState = flag ? RoomState::Locked : RoomState::Normal;
  using enum GamePlayStateController::GameState;
  if (const auto play = GamePlayStateController::Existing()) play->gameState = flag ? Fighting : Safe;
  if (flag) DungeonRoomManager::Instance()->PlayAudio();
  for (const Ref<DungeonDoorTrigger>& door : doorTriggers) {
    door->SetDoorState(flag);
    if (const auto monitor = screens::EnemyPositionMonitor::Existing(); monitor && !flag && !door->isLocked) {
      monitor->AddTarget(door);
    }
  }
  if (!flag && !ignoreSign) SetEnableSign(true);
}

void RoomDataContainer::SetEnableSign(bool flag) {
  // The old signs go first, so that asking for them twice, as EnterRoom and a later Clear can,
  // does not leave two at one door.
  for (const Ref<SceneObject>& sign : std::exchange(doorSignContainer, {})) {
    if (sign) combat::FreeElement(*sign);
  }
  if (!flag) return;
  for (const Ref<DungeonDoorTrigger>& door : doorTriggers) {
    if (door->isLocked) continue;
    doorSignContainer.push_back(
        DungeonRoomManager::Instance()->GeneraterNextRoomSign(door->TargetPosition(), door->direction));
  }
}

void RoomDataContainer::ReleaseDoorAndSign() {
  for (const Ref<DungeonDoorTrigger>& door : doorTriggers) {
    door->LoadDoorFx(false);
    if (const auto monitor = screens::EnemyPositionMonitor::Existing(); monitor && !door->isLocked) {
      monitor->RemoveTarget(door);
    }
  }
  SetEnableSign(false);
}

void RoomDataContainer::ActiveRoomElements() {
  // This flag turns with each activation and each putting away, whereas furnished stays set, so
  // that coming back does not put out a second rune stone or draw new goods.
  if (std::exchange(elementsActived, true)) return;
  DeserializeDropItemData();
  if (const auto elements = GameElementController::Existing()) elements->ActiveElement(*this);
  // Comes after the elements are made, because the merchant is looked for among the room's
  // children.
  if (!std::exchange(furnished, true)) Furnish();
}

void RoomDataContainer::Furnish() {
  if (runeRoom && !explored) runeStone = DungeonRoomManager::Instance()->GenerateRuneStone(*this);
  const auto businessMan = GetComponentInChildren<Businessman>();
  if (!businessMan) return;
  if (storedGoods) {
    businessMan->InitShopWithStorageData(Self(), *std::exchange(storedGoods, std::nullopt));
  } else {
    businessMan->InitShop(Self());
  }
}

void RoomDataContainer::StoreGoods(data::GameStorageMessage& message) const {
  // Goods that still wait for the room to be furnished are saved again, so a run stored before the
  // merchant has been made does not lose them.
  if (storedGoods) message.goodsItems.insert(message.goodsItems.end(), storedGoods->begin(), storedGoods->end());
  if (const auto businessMan = GetComponentInChildren<Businessman>()) businessMan->SerializeData(message);
}

void RoomDataContainer::RestoreGoods(const data::GameStorageMessage& message) {
  const auto isMerchant = [](const std::shared_ptr<Element>& element) {
    return element->elementTemplate->GetComponent<Businessman>() != nullptr;
  };
  // No goods means sold out in a room that has been entered, and not yet drawn in any other.
  const bool wereDrawn = explored || !message.goodsItems.empty();
  // An empty list is kept too: Furnish then opens a shop with nothing left, where no list at all
  // would make it draw new goods. By now explored must have been restored, and elementList filled.
  if (wereDrawn && std::ranges::any_of(elementList, isMerchant)) storedGoods = message.goodsItems;
}

void RoomDataContainer::DeactiveRoomElements() {
  if (!std::exchange(elementsActived, false)) return;
  SerializeDropItemData();
  if (const auto elements = GameElementController::Existing()) elements->ReleaseAllElement();
}

bool RoomDataContainer::ActiveRoomElements(const data::GameStorageMessage& message) {
  // Set first, so that Furnish does not put out a rune stone of its own beside the one made below.
  explored = true;
  enterRoomTime = Time::Game();
  ActiveRoomElements();
  if (runeRoom) runeStone = DungeonRoomManager::Instance()->GenerateRuneStone(*this);
  if (runeStone && message.isRuneLocked) runeStone->LockTrigger();
  // The stored wave number is that of a shared asset, and means nothing in a room that was cleared earlier.
  if (!enemyAsset || enemyAllDead) return false;
  // When the asset brings nothing back, the room counts as beaten without going through Clear. The
  // result tells the caller whether the fight goes on.
  enemyAllDead = !enemyAsset->SpawnEnemy(Site(), message.enemyWaveIndex, message.enemyStorageData);
  if (!enemyAllDead) DungeonRoomManager::Instance()->PlayEnemyBornAudio();
  return !enemyAllDead;
}

void RoomDataContainer::SaveCurrentRoomData(data::GameStorageMessage& message) {
  message.roomInstanceID = instanceID;
  message.enemyStorageData = enemyStorageContainer;
  for (const Ref<SceneObject>& instance : EnemySpawner::Instance()->CurrentAliveEnemy()) {
    const auto enemy = instance->GetComponent<combat::IEnemy>();
    // An enemy may be dead and not yet taken back, and would rise again with the stored run. It is
    // removed from the message, not from the room's own container.
    if (enemy->IsDead()) message.enemyStorageData.Remove(enemy->InstanceID());
  }
  message.enemyWaveIndex = enemyAsset ? enemyAsset->GetWaveIndex() : -1;
  // With nobody left to bring back, the run resumes at the next wave: index 1 is stored as 2. A
  // room without waves goes from -1 to 0.
  if (message.enemyStorageData.IsEmpty()) ++message.enemyWaveIndex;
  message.isRuneLocked = runeStone && runeStone->TriggerLocked();
}

void RoomDataContainer::RegisterDropItem(const Ref<Component>& item, const data::DropElement& record) {
  dropItemDataDictionary.TryAdd(item, record);
}

void RoomDataContainer::UnRegisterDropItem(const Ref<Component>& item) {
  if (!dropItemDataDictionary.Remove(item) || !dropItemDataDictionary.IsEmpty()) return;
  if (!DungeonRoomManager::Instance()->tutarialRoom || !shell::Tutorial::CurrentStep()) return;
  if (const auto doors = shell::TutorialRoomDoorConditionManager::Existing())
    doors->AchiveCondition(shell::ConditionConfig::DropAll);
  shell::Tutorial::AchiveStep(shell::GuideStepType::Dungeon_DropAllItem);
}

std::optional<data::DropElement> RoomDataContainer::GetDropItemData(const Ref<Component>& item) const {
  const data::DropElement* record = dropItemDataDictionary.Find(item);
  return record ? std::optional(*record) : std::nullopt;
}

std::vector<data::DropElement> RoomDataContainer::AllDropItemData() const {
  std::vector<data::DropElement> records = dropItemSerializeData;
  for (const auto& [item, record] : dropItemDataDictionary) records.push_back(record);
  return records;
}

void RoomDataContainer::SerializeDropItemData() {
  dropItemSerializeData = AllDropItemData();
  // The map is emptied before the items are killed, so an item that unregisters itself as it goes
  // is unknown by then and cannot pass for the last drop of the tutorial.
  for (const Ref<Component>& item : std::exchange(dropItemDataDictionary, {}).Keys()) {
    if (!item) continue;
    DungeonRoomManager::Instance()->UnregisterDropItemMinmapData(item.As<IMinimapItem>());
    item.As<IDynamicGroupElement>()->Kill();
  }
}

void RoomDataContainer::DeserializeDropItemData() {
  if (dropItemSerializeData.empty()) return;
  // The list is emptied as it is handed over, or AllDropItemData would count a drop twice once it
  // is registered again.
  GameElementController::Instance()->ActiveDropItem(std::exchange(dropItemSerializeData, {}), *this);
}

}  // namespace dungeon
