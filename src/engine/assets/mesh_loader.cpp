#include "engine/assets/mesh_loader.h"

#include "engine/assets/model/model.h"
#include "engine/assets/room/room_mesh.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace engine {
namespace {

constexpr std::string_view kRoomPrefix = "Room/";
constexpr char kDoorwayMark = '#';

std::shared_ptr<Mesh> BuildModel(const std::string& path) {
  const auto model = Assets::Load<Model>(path);
  return model ? std::make_shared<Mesh>(model->MakeMesh()) : nullptr;
}

std::shared_ptr<Mesh> BuildRoom(std::string_view path) {
  const std::vector<std::string> pieces = Text::Split(path, kDoorwayMark);
  const RoomPlan plan(pieces[0]);
  if (pieces.size() == 1) return std::make_shared<Mesh>(BuildRoomMesh(plan));
  return std::make_shared<Mesh>(BuildDoorwayMesh(plan, plan.Doorways().at(Text::ParseInt(pieces[1]).value())));
}

}  // namespace

std::shared_ptr<Asset> LoadMesh(const std::string& path) {
  try {
    return IsRoomMeshPath(path) ? BuildRoom(path.substr(kRoomPrefix.size())) : BuildModel(path);
  } catch (const std::exception& error) {
    Log::Error("The mesh {} cannot be built: {}", path, error.what());
    return nullptr;
  }
}

bool IsRoomMeshPath(std::string_view path) { return path.starts_with(kRoomPrefix); }

std::string RoomMeshPath(const std::string& room) { return std::string(kRoomPrefix) + room; }

std::string DoorwayMeshPath(const std::string& room, int doorway) {
  return RoomMeshPath(room) + kDoorwayMark + std::to_string(doorway);
}

}  // namespace engine
