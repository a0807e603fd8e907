/*
 * Lists the kinds of room that RoomContainer::GetRandomRoom can be asked for.
 */
#pragma once

namespace dungeon {

enum class RoomTemplateType { Normal, Treasure, Boss, BusinessMan, ItemTeleporter, CheckPointRoom, NPC };

}  // namespace dungeon
