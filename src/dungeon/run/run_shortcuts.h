#pragma once

#include <string>

#include "engine/core/object.h"
#include "foundation/namespaces.h"

/// Ways to get about in a run without playing it, for tests and tools.
namespace dungeon {

class RoomDataContainer;

namespace RunShortcuts {

/// What the start scene and the hub do before a run, on the current saves: the services come up and the server begins
/// a run. The dungeon's scene is still to be loaded.
void BeginRun(const std::string& difficulty);
/// Whether a floor is being played, or the map shows: nothing is loading.
bool IsSettled();
bool IsPlaying();
/// The first room of a kind: "Fight" (one that is still to be fought), "Boss", "Exit", or the name of its template.
Ref<RoomDataContainer> FindRoom(std::string_view kind);
/// The room of a kind, as above, whose start point lies nearest to a place.
Ref<RoomDataContainer> FindNearestRoom(std::string_view kind, Vec3 from);
/// Puts the hero at the room's start point, with all that coming in by a corridor brings about.
void MoveHeroInto(RoomDataContainer& room);

}  // namespace RunShortcuts
}  // namespace dungeon
