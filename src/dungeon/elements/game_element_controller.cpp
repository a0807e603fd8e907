/*
 * Turns a room's element records into live scene objects, and runs the pool that drops and effects
 * are borrowed from. ActiveElement asks of each record whether it is due, and Create builds the
 * object under the room and gives it its stored data. A persistent object marks its record as
 * created; the others are kept in elementsInstance until ReleaseAllElement gives them up. Pool
 * users register a template first, borrow through GetPooledInstance or Spawn, and hand back
 * through FreePooledObject.
 */
#include "dungeon/elements/game_element_controller.h"

#include "data/saves/game_storage_message.h"
#include "dungeon/drops/blueprint_drop_item.h"
#include "dungeon/drops/drop_manager.h"
#include "dungeon/dungeon_serializer.h"
#include "dungeon/elements/element.h"
#include "dungeon/elements/item_stela.h"
#include "dungeon/layout/room_container.h"
#include "dungeon/rooms/room_data_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "engine/scene/templates.h"
#include "foundation/pooling/object_pool.h"

namespace dungeon {
namespace {

constexpr int kPooledDrops = 10;

// Level 0 suits every floor, and so does any level while the manager has no list. With a list of 2
// and 3, an element of level 3 passes and one of level 1 does not; a list that is there but empty
// refuses all but level 0.
bool SuitsThisFloor(const Element& element) {
  if (element.spawnLevel == 0) return true;
  const auto levels = DungeonRoomManager::Instance()->GetSpawnLevelValue();
  return !levels || std::ranges::count(*levels, element.spawnLevel) > 0;
}

/// A stela that has not appeared gets another chance at every visit.
bool DecideToCreate(Element& element) {
  if (element.created || !SuitsThisFloor(element)) return false;
  // The template's own component is asked, so a refusal costs no instance. Elements without a
  // stela keep the markDead they came with, and a dead one is not created.
  if (const auto stela = element.elementTemplate->GetComponent<ItemStela>())
    element.markDead = !stela->DrawAppearance();
  return !element.markDead;
}

Ref<SceneObject> DynamicGroup() {
  const Ref<DungeonRoomManager> dungeon = DungeonRoomManager::Existing();
  return dungeon && dungeon->roomTemplate ? dungeon->roomTemplate->dynamicGroup : nullptr;
}

}  // namespace

REGISTER_TYPE(GameElementController, Component);

void GameElementController::Describe(Type<GameElementController>& type) { type.Fields<&GameElementController::pool>(); }

bool GameElementController::CheckIgnoreRelease(const SceneObject& item) {
  return bool(item.GetComponent<IPersistentElement>());
}

void GameElementController::OnWake() {
  RegisterTemplate(DropManager::Instance()->commonDropTemplate, kPooledDrops);
  RegisterTemplate(DropManager::Instance()->soulTemplate, kPooledDrops);
}

void GameElementController::RegisterTemplate(const Ref<SceneObject>& objectTemplate, int number) {
  pool->RegisterTemplate(objectTemplate, number, true, number);
}

Ref<SceneObject> GameElementController::GetPooledInstance(const Ref<SceneObject>& objectTemplate, bool activeInstance) {
  const Ref<SceneObject> instance = pool->GetFreeObject(objectTemplate);
  // It is off while it changes parent, so it is never active in its old place. Without a current
  // room template the parent is null.
  instance->SetActive(false);
  instance->SetParent(DynamicGroup());
  instance->SetActive(activeInstance);
  return instance;
}

Ref<SceneObject> GameElementController::Spawn(const Ref<SceneObject>& objectTemplate, Vec3 position, Quat rotation) {
  const Ref<SceneObject> instance = GetPooledInstance(objectTemplate, false);
  instance->SetPosition(position);
  instance->SetRotation(rotation);
  instance->SetActive(true);
  return instance;
}

void GameElementController::FreePooledObject(SceneObject& instance) {
  // An element that is freed singly must leave the list too, or ReleaseAllElement would free it a
  // second time. For an object that was never listed this does nothing.
  std::erase(elementsInstance, Ref<SceneObject>(instance));
  // Off at once, so that it meets nothing more in this step.
  instance.SetActive(false);
  pool->SetFreeObject(instance);
}

void GameElementController::ClearPoolInstance(const Ref<SceneObject>& objectTemplate) {
  pool->ReleaseInstance(objectTemplate);
}

void GameElementController::ActiveElement(RoomDataContainer& room) {
  for (const std::shared_ptr<Element>& element : room.elementList) {
    if (DecideToCreate(*element)) Create(element, room);
  }
}

void GameElementController::Create(const std::shared_ptr<Element>& element, RoomDataContainer& room) {
  const Ref<SceneObject> object =
      Instantiate(element->elementTemplate, element->parent->Position(), element->parent->Rotation());
  object->SetParent(room.Self());
  // Stored data goes in before EnterRoom, so that the item enters its room with its state
  // restored.
  if (const auto keeper = object->GetComponent<IDungeonElementSerializer>())
    keeper->InitStorageData(element->jsonStorageData);
  if (const Ref<IDungeonItem> item = object->GetComponent<IDungeonItem>()) {
    item->EnterRoom();
    item->SetElementOwner(element);
  }
  // Records of passing objects stay uncreated, which lets the next visit build them anew. Two
  // calls of ActiveElement with no release between them would therefore build such objects twice.
  element->created = CheckIgnoreRelease(*object);
  if (!element->created) elementsInstance.push_back(object);
}

void GameElementController::ActiveDropItem(const std::vector<data::DropElement>& dataList, RoomDataContainer& room) {
  for (const data::DropElement& record : dataList) {
    const Ref<BlueprintDropItem> item = DropManager::Instance()->NewPickup(record.position);
    item->Restore(record);
    item->EnterRoom(room);
  }
}

void GameElementController::ReleaseAllElement() {
  // The member is emptied before the loop, because FreePooledObject erases from it and would
  // otherwise invalidate the iteration.
  for (const Ref<SceneObject>& object : std::exchange(elementsInstance, {})) {
    if (object) FreePooledObject(*object);
  }
}

}  // namespace dungeon
