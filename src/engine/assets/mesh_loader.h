#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Asset;

/// Builds the mesh of a model ("Hero/Knight"), or of a room by one of the paths below. Null when there is none.
std::shared_ptr<Asset> LoadMesh(const std::string& path);

/// A room's meshes are large and quick to build, so they are built when a room is placed and freed with the last one.
bool IsRoomMeshPath(std::string_view path);
std::string RoomMeshPath(const std::string& room);
std::string DoorwayMeshPath(const std::string& room, int doorway);

}  // namespace engine
