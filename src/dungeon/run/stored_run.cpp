// A stored run holds no layout: the floor is drawn again from the seed, and then each room is told what became of it.

#include <algorithm>

#include "data/models/gear/weapon_item_model.h"
#include "data/saves/game_storage_message.h"
#include "dungeon/dungeon_serializer.h"
#include "dungeon/elements/element.h"
#include "dungeon/layout/dungeon_builder.h"
#include "dungeon/layout/room_container.h"
#include "dungeon/npcs/companion.h"
#include "dungeon/rooms/room_data_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/templates.h"
#include "player/customization/customization_controller.h"
#include "player/player_controller.h"
#include "player/shooting/reloading_controller.h"
#include "screens/run/inventory/in_game_inventory_view_model.h"

namespace dungeon {
namespace {

using data::GameRoomStorageData;
using data::GameStorageMessage;

/// Their places in this list are the keys of their texts.
std::vector<std::shared_ptr<Element>> ElementsWithTexts(const RoomDataContainer& room) {
  // A copy, so that the filtering leaves the room's own list whole.
  std::vector<std::shared_ptr<Element>> elements = room.elementList;
  std::erase_if(elements, [](const std::shared_ptr<Element>& element) {
    // The template is asked, not a spawned object, so storing and restoring pick the same
    // elements. If only the first and third of three elements qualify, their keys are 0 and 1.
    // Changing this test or the order of elementList would hand stored texts to the wrong
    // elements.
    return !element->elementTemplate->GetComponent<IDungeonElementSerializer>();
  });
  return elements;
}

void SerializeElementStorageData(GameRoomStorageData& stored, const RoomDataContainer& room) {
  // The keepers refresh their data before the texts are read below. Inactive ones are included, so
  // that elements switched off in the room are not passed over.
  for (const auto& keeper : room.GetComponentsInChildren<IDungeonElementSerializer>(Inactive::Include))
    keeper->RefreshStorageData();
  for (int key = 0; const auto& element : ElementsWithTexts(room))
    stored.jsonStorage.Add(key++, element->jsonStorageData);
}

void DeserializeStorageDataToElement(const GameRoomStorageData& stored, const RoomDataContainer& room) {
  for (int key = 0; const auto& element : ElementsWithTexts(room)) {
    // An element without a stored text keeps the one it has.
    element->jsonStorageData = stored.jsonStorage.GetOr(key++, element->jsonStorageData);
  }
}

GameRoomStorageData StoreRoom(const RoomDataContainer& room) {
  GameRoomStorageData stored;
  stored.visible = room.VisibleOnMap();
  stored.explored = room.explored;
  stored.enemyAllDeadFlag = room.enemyAllDead;
  stored.dropData = room.AllDropItemData();
  // The flags go by the place in the full elementList, unlike the texts, whose keys count only the
  // elements that have one.
  stored.elementDeadFlag = BitArraySlim(static_cast<int>(room.elementList.size()));
  for (int index = 0; const auto& element : room.elementList) stored.elementDeadFlag.Set(index++, element->markDead);
  SerializeElementStorageData(stored, room);
  return stored;
}

void RestoreRoom(RoomDataContainer& room, const GameRoomStorageData& stored) {
  room.SetVisibleOnMap(stored.visible);
  room.explored = stored.explored;
  room.enemyAllDead = stored.enemyAllDeadFlag;
  room.dropItemSerializeData = stored.dropData;
  // The shorter of the two lengths sets the limit: with 6 elements and 4 stored flags, the last
  // two elements keep the flags they were built with.
  for (int index = 0; index < std::min<int>(room.elementList.size(), stored.elementDeadFlag.Length()); ++index) {
    room.elementList[index]->markDead = stored.elementDeadFlag.Get(index);
  }
  DeserializeStorageDataToElement(stored, room);
}

void StoreGear(GameStorageMessage& message, const player::CustomizationController& gear) {
  // An empty slot is stored as -1.
  const auto idOf = [](const player::OwnedGear& item) { return item ? item->InstanceID() : -1; };
  message.mainWeaponID = idOf(gear.mainWeaponModel);
  message.secondWeaponID = idOf(gear.secondWeaponModel);
  // An instance of 0 means that no current weapon is set. The main weapon's id then stands in,
  // which is itself -1 if that slot is empty.
  message.currentWeaponID = gear.currentWeaponInstance != 0 ? gear.currentWeaponInstance : message.mainWeaponID;
  message.firearmID = idOf(gear.firearmWeaponModel);
  message.maskID = idOf(gear.maskModel);
  message.stampID = idOf(gear.stampModel);
  message.cloakID = idOf(gear.cloakModel);
}

void StoreHero(GameStorageMessage& message, const player::PlayerController& hero, const RoomDataContainer& room) {
  message.playerHp = hero.HP();
  message.playerEnergy = hero.Energy();
  // In a boss room the start point is stored in place of the hero's position, so a restored run
  // does not begin in the middle of that room.
  message.playerPosition = room.isBossRoom ? room.gameStartPoint->Position() : hero.Self().Position();
  message.playerRotation = hero.Self().Rotation();
  message.isLockRevive = hero.LockRevivePanel();
  StoreGear(message, *hero.customization);
  // An empty magazine is stored as one bullet.
  message.bulletCount = std::max(hero.reloadingController->CurrentBullet(), 1);
}

void RestoreHero(const GameStorageMessage& message, player::PlayerController& hero) {
  if (const auto inventory = screens::InGameInventoryViewModel::Existing()) inventory->LoadStorageData();
  hero.SetHP(message.playerHp);
  hero.SetEnergy(message.playerEnergy);
  hero.SetLockRevivePanel(message.isLockRevive);
  hero.reloadingController->SetCurrentBullet(message.bulletCount);
  hero.reloadingController->SetState(player::ReloadingState::Reloading);
}

}  // namespace

// Needs a finished floor: the builder, roomTemplate, currentRoom and the player are all used
// without a test. The layout is kept only as the seed and offsets; the rest records what has
// changed in the rooms, the hero and the registered participants.
std::shared_ptr<GameStorageMessage> DungeonRoomManager::GenerateStorageData() {
  const DungeonBuilder& builder = *DungeonBuilder::Instance();
  const auto message = std::make_shared<GameStorageMessage>();
  message->mainDungeonLevel = mainDungeonLevel;
  message->subDungeonLevel = subDungeonLevel;
  message->difficulty = currentDifficulty;
  message->randomSeed = builder.RandomSeed();
  // Two offsets are kept because the plan of special rooms is drawn for a whole level, while each
  // floor starts from its own place in the sequence.
  message->randomOffset = builder.DungeonStartRandomOffset();
  message->roomTypeOffset = specialRooms.RoomTypeRandomOffset();
  message->buildStartRoom = builder.buildStartRoom;
  message->configIndex = roomTemplate->CurrentConfigIndex();
  roomTemplate->SerializeConfigTemplate(*message);

  for (const Ref<RoomDataContainer>& room : rooms) {
    message->roomStorageData.Add(room->instanceID, StoreRoom(*room));
    room->StoreGoods(*message);
  }
  if (robotInstitante) robotInstitante->Serialize(*message);
  currentRoom->SaveCurrentRoomData(*message);
  StoreHero(*message, *player->GetComponent<player::PlayerController>(), *currentRoom);
  // The loop runs over a copy, so a participant may register or unregister during its call without
  // breaking the iteration. Those that have been destroyed test as null and are skipped.
  for (const auto& serializer : std::vector(dungeonSerializeTarget)) {
    if (serializer) serializer->Serialize(*message);
  }
  return message;
}

void DungeonRoomManager::RestoreRun() {
  RestoreHero(*storageData, *player->GetComponent<player::PlayerController>());
  mainDungeonLevel = storageData->mainDungeonLevel;
  // Building the floor counts it.
  subDungeonLevel = storageData->subDungeonLevel - 1;
  currentDifficulty = storageData->difficulty;

  DungeonBuilder& builder = *DungeonBuilder::Instance();
  // The generator is set twice. With stored offsets of 12 and 40, the special rooms are drawn
  // again from draw 12 and the floor from draw 40, however many draws the plan itself takes.
  // Swapping the two would change the layout, and the stored room states would no longer fit it.
  builder.InitRandom(storageData->randomSeed, storageData->roomTypeOffset);
  DrawSpecialRooms();
  builder.InitRandom(storageData->randomSeed, storageData->randomOffset);
  ContinueDungeonWithStorageData();
  // The participants come last, and the list is copied only now, so those that registered while
  // the floor was being built are included.
  for (const auto& serializer : std::vector(dungeonSerializeTarget)) {
    if (serializer) serializer->Deserialize(*storageData);
  }
}

void DungeonRoomManager::RestoreRooms() {
  for (const Ref<RoomDataContainer>& room : rooms) {
    // If no room has the stored id, currentRoom stays as it was.
    if (room->instanceID == storageData->roomInstanceID) currentRoom = room;
    // A room without a record keeps its freshly built state, though its goods are still restored
    // below.
    if (const auto* stored = storageData->roomStorageData.Find(room->instanceID)) RestoreRoom(*room, *stored);
    room->RestoreGoods(*storageData);
  }
}

void DungeonRoomManager::LoadRobot() {
  constexpr float kReach = 1;
  if (storageData->robotStorageData.empty()) return;
  std::string name;
  // Unreadable text costs the run only its companion: the error is logged and the rest of the
  // restoring goes on.
  try {
    name = JsonExtension::FromJson<ICompanion::StorageData>(storageData->robotStorageData).robotItemName;
  } catch (const JsonError& error) {
    return Log::Warning("The stored companion is dropped: {}", error.what());
  }
  const Ref<SceneObject> robotTemplate = name.empty() ? nullptr : GetNpcItem(name);
  // The name is looked up among the current level's templates. An empty or unknown name, or a
  // template that is no companion, leaves the hero without one.
  if (!robotTemplate || !robotTemplate->GetComponent<ICompanion>()) return;
  const auto hero = player->GetComponent<player::PlayerController>();
  // The companion appears on the nearest walkable point within reach of the hero's target
  // position, or at that position itself if there is none.
  const Vec3 place = Navigation::NearestPoint(hero->TargetPosition(), kReach).value_or(hero->TargetPosition());
  const Ref<SceneObject> body = Instantiate(robotTemplate, place, hero->Self().Rotation());
  const auto robot = body->GetComponent<ICompanion>();
  robot->InitRobot(hero, name, nullptr);
  // The stored state is applied after InitRobot, so that the set-up does not overwrite it.
  robot->Deserialize(*storageData);
  // From here on GenerateStorageData stores the companion again.
  robotInstitante = robot.As<IDungeonSerializer>();
}

void DungeonRoomManager::RegisterSerializer(const Ref<IDungeonSerializer>& serializer) {
  // A second entry would be stored and restored twice, so it is refused and the first one stays.
  if (std::ranges::count(dungeonSerializeTarget, serializer) > 0) return Log::Error("Duplicate serializer");
  dungeonSerializeTarget.push_back(serializer);
}

void DungeonRoomManager::UnregisterSerializer(const Ref<IDungeonSerializer>& serializer) {
  // Removing one that was never registered changes nothing and is only logged.
  if (std::erase(dungeonSerializeTarget, serializer) == 0) Log::Error("Invalid serializer");
}

}  // namespace dungeon
