#pragma once

#include "engine/assets/room/room_plan.h"
#include "engine/render/mesh.h"

namespace engine {

/// The room's floor, walls and props as one mesh, without the faces that a camera looking north cannot see.
Mesh BuildRoomMesh(const RoomPlan& plan);
/// The wall that closes a doorway, in the room's space.
Mesh BuildDoorwayMesh(const RoomPlan& plan, const RoomPlan::Block& doorway);

}  // namespace engine
