// Builds the meshes of models and rooms ahead, so that a floor or the hub reads them as they are instead of building
// them when it starts.
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <set>

#include "bake.h"
#include "engine/assets/content.h"
#include "engine/assets/mesh_file.h"
#include "engine/assets/mesh_loader.h"
#include "engine/assets/room/room_plan.h"
#include "engine/render/mesh.h"

namespace bake {
namespace {

namespace MeshFile = engine::MeshFile;
using engine::Mesh;

/// Raise it with any change to how a model's or a room's mesh is built. The file's layout counts too.
constexpr int kRevision = 2;
constexpr int kRevisionOfLayout = kRevision * 1000 + static_cast<int>(MeshFile::kLayout);
constexpr std::string_view kEnding = ".json";
constexpr std::string_view kRoomFolder = "rooms";
constexpr std::string_view kModelFolder = "models";

/// The engine's assets serve one thread at a time.
std::mutex& EngineAssets() {
  static std::mutex lock;
  return lock;
}

std::string ResourcePath(std::string_view source, std::string_view folder) {
  return std::string(source.substr(folder.size() + 1, source.size() - folder.size() - 1 - kEnding.size()));
}

/// What the last bake found that the mesh was built from; the mesh's own file at least.
std::vector<std::string> KnownSources(const Baker& baker, const std::string& mesh, const std::string& source) {
  std::set<std::string> sources{source};
  if (const std::optional<std::string> baked = baker.ReadBaked(engine::BakedMeshFile(mesh))) {
    for (const MeshFile::Source& known : MeshFile::ReadSources(*baked).value_or(std::vector<MeshFile::Source>{})) {
      sources.insert(known.file);
    }
  }
  return {sources.begin(), sources.end()};
}

/// Builds the meshes of one model or of one room with its doorways, each with all the files that any of them read.
class MeshBatch {
 public:
  /// `resource` is the path of the model or the room.
  std::vector<BakedFile> Make(const std::string& resource, bool isRoom) {
    std::vector<std::pair<std::string, std::shared_ptr<Mesh>>> meshes;
    std::vector<MeshFile::Source> sources;
    {
      const std::scoped_lock locked(EngineAssets());
      madeFrom = engine::Content::FilesBehind([&] {
        for (const std::string& path : isRoom ? RoomMeshes(resource) : std::vector{resource}) {
          meshes.emplace_back(path, Build(path));
        }
      });
      for (const std::string& file : madeFrom) {
        const std::optional<uint64_t> digest = engine::Content::Digest(file);
        if (!digest) throw std::runtime_error(fmt::format("{} was read but cannot be found", file));
        sources.push_back({file, *digest});
      }
    }
    // Packing needs nothing of the engine's assets, so recipes pack side by side.
    std::vector<BakedFile> baked;
    for (const auto& [path, mesh] : meshes) {
      std::string contents = MeshFile::Write(*mesh, sources);
      // What the game reads must be what it would have built.
      const std::optional<Mesh> read = MeshFile::Read(contents);
      if (!read || !MeshFile::Same(*read, *mesh)) throw std::logic_error(path + " does not read back as it was built");
      baked.push_back({engine::BakedMeshFile(path), std::move(contents)});
    }
    return baked;
  }

  std::vector<std::string> MadeFrom() const { return madeFrom; }

 private:
  static std::vector<std::string> RoomMeshes(const std::string& room) {
    std::vector<std::string> paths{engine::RoomMeshPath(room)};
    const size_t doorways = engine::RoomPlan(room).Doorways().size();
    for (size_t doorway = 0; doorway < doorways; ++doorway) {
      paths.push_back(engine::DoorwayMeshPath(room, static_cast<int>(doorway)));
    }
    return paths;
  }

  static std::shared_ptr<Mesh> Build(const std::string& path) {
    std::shared_ptr<Mesh> mesh = engine::BuildMesh(path);
    if (!mesh) throw std::runtime_error(fmt::format("there is no mesh \"{}\"", path));
    return mesh;
  }

  std::vector<std::string> madeFrom;
};

void AddMeshes(Baker& baker, std::string_view folder, bool isRoom) {
  for (const std::string& source : baker.Sources(folder, kEnding)) {
    const std::string path = ResourcePath(source, folder);
    const std::string mesh = isRoom ? engine::RoomMeshPath(path) : path;
    auto batch = std::make_shared<MeshBatch>();
    baker.Add({.name = "mesh " + mesh,
               .sources = KnownSources(baker, mesh, source),
               .revision = kRevisionOfLayout,
               .make = [batch, path, isRoom] { return batch->Make(path, isRoom); },
               .madeFrom = [batch] { return batch->MadeFrom(); }});
  }
}

void AddAllMeshes(Baker& baker) {
  AddMeshes(baker, kModelFolder, false);
  AddMeshes(baker, kRoomFolder, true);
}

const Step kMeshes(AddAllMeshes);

}  // namespace
}  // namespace bake
