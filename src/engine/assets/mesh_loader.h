#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Asset;
class Mesh;

/// The mesh of a model ("Hero/Knight"), or of a room by one of the paths below: as the content bake left it, or built
/// when the bake has none or its sources have changed since. Null when there is none.
std::shared_ptr<Asset> LoadMesh(const std::string& path);
/// Builds it, whatever the bake holds. Throws when it cannot be built.
std::shared_ptr<Mesh> BuildMesh(const std::string& path);
/// Where the bake keeps a mesh, below the baked folder.
std::string BakedMeshFile(std::string_view path);

/// A room's meshes are large and quick to build, so they are built when a room is placed and freed with the last one.
bool IsRoomMeshPath(std::string_view path);
std::string RoomMeshPath(const std::string& room);
std::string DoorwayMeshPath(const std::string& room, int doorway);

}  // namespace engine
