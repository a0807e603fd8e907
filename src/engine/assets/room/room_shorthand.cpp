/*
 * Expands the shorthand "room", whose value is a room's path, into the JSON of an object with
 * children. The root draws the whole room as one static mesh, while the children carry the
 * colliders, the doorways and the objects that the legend places. Everything passes through Add,
 * which positions and numbers the children. Describe moves the result out, so it is called once
 * per RoomObjects.
 */
#include "engine/assets/mesh_loader.h"
#include "engine/assets/room/room_plan.h"
#include "engine/reflect/serialize.h"
#include "engine/scene/templates.h"

namespace engine {
namespace {

using Spot = RoomPlan::Spot;

/// Also for walls that look low: what flies or is thrown must stay in the room.
constexpr float kWallHeight = 4;
constexpr float kFloorDepth = 1;

Json StaticRenderer(const std::string& mesh) { return Json::Members{{"mesh", mesh}, {"isStatic", true}}; }

/// Writes the objects of one room, numbering those of a kind from 1.
class RoomObjects {
 public:
  explicit RoomObjects(const std::string& path) : path(path), plan(path), room(plan.Source()) {}

  Json Describe() {
    root.Set("MeshRenderer", StaticRenderer(RoomMeshPath(path)));
    // Every cell that the grid fills gets floor under it, walls and doorways included.
    AddBlocks("Floor", room.floorObject, -kFloorDepth, 0, [this](Spot spot) { return plan.CellAt(spot); });
    AddBlocks("Wall", room.wallObject, 0, kWallHeight, [this](Spot spot) { return plan.IsWall(spot); });
    // This index counts from 0 and picks the doorway's mesh, so it has to follow the order of
    // Doorways(); the object's name is numbered separately by Add.
    for (int index = 0; const RoomPlan::Block& doorway : plan.Doorways()) AddDoorway(doorway, index++);
    for (Spot spot : plan.Spots()) AddFurnishings(*plan.CellAt(spot), spot);
    return std::move(root);
  }

 private:
  // A new kind starts at 0, so its first object is "/Floor1". Legend names that equal a built-in
  // kind share its counter and do not overwrite its objects.
  void Add(const std::string& kind, Json object, Vec3 position) {
    object.Set("position", WriteJson(position));
    root.Set(fmt::format("/{}{}", kind, ++counts[kind]), std::move(object));
  }

  static Json WithBox(Json object, Vec3 size, float bottom) {
    // The box stands on `bottom`: a wall from 0 to 4 has its centre at 2, the floor from -1 to 0
    // at -0.5.
    object.Set("BoxCollider",
               Json::Members{{"center", WriteJson(kUp * (bottom + size.y / 2))}, {"size", WriteJson(size)}});
    return object;
  }

  void AddBlocks(const std::string& kind, const Json& object, float bottom, float top,
                 const std::function<bool(Spot)>& chosen) {
    for (const RoomPlan::Block& block : plan.Merge(chosen)) {
      Add(kind, WithBox(object, Vec3(block.size.x, top - bottom, block.size.y), bottom), plan.Center(block));
    }
  }

  void AddDoorway(const RoomPlan::Block& doorway, int index) {
    // The mesh is in the room's space but hangs below an object at the doorway's centre, so the
    // negative position cancels that offset. It stays inactive until Doorway::WallUp shows it.
    const Json filling = Json::Members{{"active", false},
                                       {"position", WriteJson(-plan.Center(doorway))},
                                       {"MeshRenderer", StaticRenderer(DoorwayMeshPath(path, index))}};
    Add("Doorway", Json::Members{{"Doorway", Json::Members{{"filling", "Filling"}}}, {"/Filling", filling}},
        plan.Center(doorway));
  }

  void AddFurnishings(const Room::Cell& cell, Spot spot) {
    const float yaw = plan.Facing(spot);
    if (cell.solid) {
      Json prop = WithBox(room.propObject, *cell.solid, 0);
      prop.Set("rotation", WriteJson(Yaw(yaw)));
      Add("Prop", std::move(prop), plan.Position(spot));
    }
    if (cell.name.empty()) return;
    Json object = cell.object;
    // The object's own rotation applies first, then the cell's. Its own offset turns with the cell
    // too, and is read from the untouched cell.
    object.Set("rotation", WriteJson(Yaw(yaw) * Euler(VectorOf(object, "rotation"))));
    Add(cell.name, std::move(object), plan.Position(spot) + Yaw(yaw) * VectorOf(cell.object, "position"));
  }

  static Vec3 VectorOf(const Json& object, std::string_view key) {
    Vec3 vector{};
    if (const Json* json = object.Find(key)) ReadJson(vector, *json);
    return vector;
  }

  std::string path;
  RoomPlan plan;
  // Refers into the plan, which must therefore be declared, and so constructed, before it.
  const Room& room;
  Json root;
  OrderedMap<std::string, int> counts;
};

Json ExpandRoom(const Json& path) { return RoomObjects(path.AsText()).Describe(); }

}  // namespace

REGISTER_SHORTHAND("room", ExpandRoom);

}  // namespace engine
