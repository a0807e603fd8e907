/*
 * Finds a mesh by its path, first among the baked files and otherwise by building it. LoadMesh
 * asks ReadBaked, which refuses a file whose sources have changed, and then falls back on
 * BuildMesh, which chooses between a room and a model by the prefix. Exceptions end in LoadMesh as
 * a logged error and null, while BuildMesh lets them through.
 */
#include "engine/assets/mesh_loader.h"

#include <algorithm>

#include "engine/assets/content.h"
#include "engine/assets/mesh_file.h"
#include "engine/assets/model/model.h"
#include "engine/assets/room/room_mesh.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace engine {
namespace {

constexpr std::string_view kRoomPrefix = "Room/";
constexpr char kDoorwayMark = '#';
constexpr std::string_view kBakedFolder = "meshes/";
constexpr std::string_view kBakedEnding = ".mesh";

std::shared_ptr<Mesh> BuildModel(const std::string& path) {
  const auto model = Assets::Load<Model>(path);
  return model ? std::make_shared<Mesh>(model->MakeMesh()) : nullptr;
}

std::shared_ptr<Mesh> BuildRoom(std::string_view path) {
  const std::vector<std::string> pieces = Text::Split(path, kDoorwayMark);
  const RoomPlan plan(pieces[0]);
  if (pieces.size() == 1) return std::make_shared<Mesh>(BuildRoomMesh(plan));
  // The part after the mark counts doorways from zero: "Hall#2" gives the third one of the plan
  // "Hall". Text that yields no number, or a number beyond the doorways, throws.
  return std::make_shared<Mesh>(BuildDoorwayMesh(plan, plan.Doorways().at(Text::ParseInt(pieces[1]).value())));
}

/// Null when the bake has not kept it, or kept it from sources that have changed since.
std::shared_ptr<Mesh> ReadBaked(const std::string& path) {
  const std::string file = BakedMeshFile(path);
  const std::optional<std::string> baked = Content::Read(file);
  if (!baked) return nullptr;
  const std::optional<std::vector<MeshFile::Source>> sources = MeshFile::ReadSources(*baked);
  // A source that is missing now has no digest, and an empty optional never equals a number, so
  // the mesh counts as changed.
  const auto isCurrent = [](const MeshFile::Source& source) { return Content::Digest(source.file) == source.digest; };
  // Compared before the triangles are unpacked, so a stale file costs no unpacking.
  if (sources && !std::ranges::all_of(*sources, isCurrent)) return nullptr;
  std::optional<Mesh> mesh = sources ? MeshFile::Read(*baked) : std::nullopt;
  if (!mesh) {
    Log::Warning("{} is damaged, so the mesh is built again", file);
    return nullptr;
  }
  return std::make_shared<Mesh>(*std::move(mesh));
}

}  // namespace

std::shared_ptr<Mesh> BuildMesh(const std::string& path) {
  return IsRoomMeshPath(path) ? BuildRoom(path.substr(kRoomPrefix.size())) : BuildModel(path);
}

std::string BakedMeshFile(std::string_view path) { return fmt::format("{}{}{}", kBakedFolder, path, kBakedEnding); }

std::shared_ptr<Asset> LoadMesh(const std::string& path) {
  try {
    if (std::shared_ptr<Mesh> baked = ReadBaked(path)) return baked;
    return BuildMesh(path);
  } catch (const std::exception& error) {
    Log::Error("The mesh {} cannot be built: {}", path, error.what());
    return nullptr;
  }
}

bool IsRoomMeshPath(std::string_view path) { return path.starts_with(kRoomPrefix); }

std::string RoomMeshPath(const std::string& room) { return std::string(kRoomPrefix) + room; }

// Room "Hall" and doorway 2 give "Room/Hall#2", which BuildMesh takes apart again.
std::string DoorwayMeshPath(const std::string& room, int doorway) {
  return RoomMeshPath(room) + kDoorwayMark + std::to_string(doorway);
}

}  // namespace engine
