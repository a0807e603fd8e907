#pragma once

#include "engine/core/object.h"
#include "foundation/namespaces.h"

/// Ways to get about in a run without playing it, for tests and tools.
namespace dungeon {

class RoomDataContainer;

namespace RunShortcuts {

/// Whether a floor is being played, or the map shows: nothing is loading.
bool IsSettled();
bool IsPlaying();
/// The first room of a kind: "Fight" (one that is still to be fought), "Boss", "Exit", or the name of its template.
Ref<RoomDataContainer> FindRoom(std::string_view kind);
/// Puts the hero at the room's start point, with all that coming in by a corridor brings about.
void MoveHeroInto(RoomDataContainer& room);
/// Takes all health from each living enemy, whatever shields it.
void SlayEnemies();

}  // namespace RunShortcuts
}  // namespace dungeon
