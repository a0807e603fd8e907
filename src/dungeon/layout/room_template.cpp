/*
 * Hands out a room's variants in a shuffled rotation that repeats in the same order. DrawRotation
 * fills the rotation on first use, SimulateCreateRoom steps through it, and CreateRoomInstance
 * instantiates what that yields. Storing works on the copy cached as a floor began.
 */
#include "dungeon/layout/room_template.h"

#include <algorithm>

#include "data/saves/game_storage_message.h"
#include "dungeon/layout/dungeon_builder.h"
#include "engine/scene/templates.h"

namespace dungeon {

REGISTER_TYPE(RoomTemplate, Component);

void RoomTemplate::Describe(Type<RoomTemplate>& type) {
  using T = RoomTemplate;
  type.Fields<&T::size, &T::doorList, &T::roomContainer, &T::spwanLevel>();
}

Ref<SceneObject> RoomTemplate::CreateRoomInstance(SceneObject& parent, Vec3 position) {
  const Ref<SceneObject> variant = SimulateCreateRoom();
  return variant ? Instantiate(variant, position, kNoRotation, parent) : nullptr;
}

Ref<SceneObject> RoomTemplate::SimulateCreateRoom() {
  if (roomContainer.empty()) return nullptr;
  if (roomContainer.size() == 1) return roomContainer.front();
  if (indexSequence.empty()) DrawRotation();
  // Moves the front to the back and returns it: [2, 0, 1] becomes [0, 1, 2] and yields variant 2.
  std::ranges::rotate(indexSequence, indexSequence.begin() + 1);
  return roomContainer.at(indexSequence.back());
}

void RoomTemplate::DrawRotation() {
  for (std::vector<Ref<SceneObject>> left = roomContainer; !left.empty();) {
    const auto drawn = left.begin() + DungeonBuilder::Instance()->RandomIndex(left.size());
    for (int position = 0; position < std::ssize(roomContainer); ++position) {
      if (roomContainer[position] == *drawn) indexSequence.push_back(position);
    }
    left.erase(drawn);
  }
}

void RoomTemplate::SerailizeTemplateIndex(data::GameStorageMessage& message, int templateIndex, int configIndex) const {
  // Writes the cached copy, not the rotation as it stands now; an empty one adds no entry.
  if (!cachedSequence.empty()) message.roomTemplateData.push_back({cachedSequence, templateIndex, configIndex});
}

void RoomTemplate::DeserializeTemplateIndex(const data::GameRoomTemplateData& stored) {
  // Both copies are set, so the next use goes on from the stored order instead of drawing a new
  // one.
  if (!stored.sequence.empty()) cachedSequence = indexSequence = stored.sequence;
}

void RoomTemplate::ClearData() {
  indexSequence.clear();
  cachedSequence.clear();
}

}  // namespace dungeon
