#pragma once

#include <memory>
#include <string>

namespace engine {

class Asset;

/// Builds the mesh of a model ("Hero/Knight"), or of a room by one of the paths below. Null when there is none.
std::shared_ptr<Asset> LoadMesh(const std::string& path);

std::string RoomMeshPath(const std::string& room);
std::string DoorwayMeshPath(const std::string& room, int doorway);

}  // namespace engine
