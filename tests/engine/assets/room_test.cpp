/*
 * Spawns a room drawn as a grid of characters and checks what is made of it: wall heights,
 * colliders, placed objects, doorway fillings and the lifetime of the shared mesh. The kit mounted
 * first gives each character its meaning, and the room takes it as its base. The fixture's own
 * room stays in the scene during each test, which counts wherever meshes are shared or freed.
 */
#include "engine/assets/content.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class RoomTest : public EngineTest {
 protected:
  RoomTest() {
    Content::Mount("rooms/TrialKit.json", R"({
      "floor": "plain", "floors": {"plain": {"tile": [{"box": [1, 0.1, 1], "bevel": 0, "at": [0, -0.05, 0]}]}},
      "walls": {"plain": {"tall": [{"box": [0.5, 6, 0.5]}], "low": [{"box": [0.5, 2, 0.5]}]}},
      "wallObject": {"tag": "Wall"},
      "legend": {".": {}, "#": {"wall": "plain"}, "D": {"doorway": "plain"},
                 "T": {"wall": "plain", "name": "Torch", "object": {"position": [0, 2, 0.5]}}}})");
    // Columns run along x from 0 to 8, and the rows from z = 4 at the top to z = 0 at the bottom.
    Content::Mount("rooms/Trial.json", R"({"base": "TrialKit", "grid": [
      "#T#DDD###",
      "#.......#",
      "#.......T",
      "#.......#",
      "###DDD###"]})");
    room = Spawn(R"({"room": "Trial"})");
  }

  static float HeightAt(const std::string& mesh, float x, float z) {
    float height = 0;
    for (const Vertex& vertex : Assets::Load<Mesh>(mesh)->Vertices()) {
      // Half a cell around the point takes in the corners of its own wall, 0.35 away, and none of
      // the next cell's. Where no vertex rises above the floor the result is 0.
      if (glm::distance(Flat(vertex.position), Vec3(x, 0, z)) < 0.5f) height = std::max(height, vertex.position.y);
    }
    return height;
  }

  static std::shared_ptr<Mesh> MeshOf(const Ref<SceneObject>& object) {
    return object->GetComponent<MeshRenderer>()->GetMesh();
  }

  Ref<SceneObject> room;
};

TEST_F(RoomTest, WallsAreLowOnlyWhereTheyWouldHideFloor) {
  // The shapes are centred on the ground, so a tall wall of 6 rises to 3 and a low one of 2 to 1.
  // The walls at the back and sides stay tall and the near one is low. "#0" and "#1" are the
  // fillings of the near and the far doorway.
  EXPECT_EQ(HeightAt("Room/Trial", 2, 4), 3);
  EXPECT_EQ(HeightAt("Room/Trial", 0, 2), 3);
  EXPECT_EQ(HeightAt("Room/Trial", 2, 0), 1);
  EXPECT_EQ(HeightAt("Room/Trial", 4, 0), 0);
  EXPECT_EQ(HeightAt("Room/Trial#0", 4, 0), 1);
  EXPECT_EQ(HeightAt("Room/Trial#1", 4, 4), 3);
}

TEST_F(RoomTest, FewCollidersCoverEveryWallCellAndNoOther) {
  int walls = 0;
  float area = 0;
  for (const Ref<BoxCollider>& box : room->GetComponentsInChildren<BoxCollider>()) {
    if (!box->Self().HasTag("Wall")) continue;
    ++walls;
    area += box->Size().x * box->Size().z;
  }
  // The grid has 18 wall cells: 6 in each of the outer rows and 2 in each of the three between. A
  // higher sum would mean overlaps or a blocked doorway.
  EXPECT_EQ(area, 18);
  EXPECT_LE(walls, 6);
  EXPECT_EQ(room->Find("Floor1")->Position(), Vec3(4, 0, 2));
  EXPECT_FALSE(room->Find("Floor2"));
}

TEST_F(RoomTest, PlacedObjectsFaceIntoTheRoom) {
  // The object's 0.5 points away from its wall: from z = 4 to 3.5 at the back, and from x = 8 to
  // 7.5 at the right.
  EXPECT_TRUE(Approximately(room->Find("Torch1")->Position(), {1, 2, 3.5f}));
  EXPECT_TRUE(Approximately(room->Find("Torch2")->Position(), {7.5f, 2, 2}));
}

TEST_F(RoomTest, AFillerWallsUpTheDoorwayItStandsIn) {
  // The filler stands in the far doorway, which is Doorway2, and acts once a step has run.
  Spawn(R"({"DoorwayFiller": {}})", room)->SetPosition({4, 0, 4});
  Step();
  EXPECT_FALSE(room->Find("Doorway1/Filling")->Active());
  EXPECT_TRUE(room->Find("Doorway2/Filling")->Active());
}

// A room's mesh is large: only placed rooms hold it, so that a level's unused variants cost only their description.
TEST_F(RoomTest, AMeshIsBuiltForPlacedRoomsSharedByThemAndFreedWithTheLast) {
  const Ref<SceneObject> original = Templates::Build(Json::Parse(R"({"room": "Trial"})"), "Variant");
  EXPECT_EQ(MeshOf(original)->TriangleCount(), 0);
  EXPECT_EQ(MeshOf(original)->Path(), "Room/Trial");

  const Ref<SceneObject> first = Instantiate(original), second = Instantiate(original);
  // Weak pointers let the test watch the meshes without keeping them alive itself.
  const std::weak_ptr<Mesh> held = MeshOf(first);
  const int triangles = MeshOf(first)->TriangleCount();
  EXPECT_GT(triangles, 0);
  EXPECT_EQ(MeshOf(second), MeshOf(first));
  EXPECT_EQ(MeshOf(room), MeshOf(first));
  EXPECT_EQ(Assets::Load<Mesh>("Room/Trial"), MeshOf(first));
  const std::weak_ptr<Mesh> doorway = MeshOf(first->Find("Doorway1/Filling"));
  EXPECT_EQ(MeshOf(original)->TriangleCount(), 0);

  for (const Ref<SceneObject>& placed : {first, second}) Destroy(placed);
  Step();
  // The fixture's room still uses the mesh, so it outlives the two copies.
  EXPECT_FALSE(held.expired());
  Destroy(room);
  Step();
  EXPECT_TRUE(held.expired());
  EXPECT_TRUE(doorway.expired());

  // The template kept just the path, and that must be enough to build the same mesh anew.
  const Ref<SceneObject> again = Instantiate(original);
  EXPECT_EQ(MeshOf(again)->TriangleCount(), triangles);
  EXPECT_EQ(MeshOf(Instantiate(again)), MeshOf(again));
}

TEST_F(RoomTest, AModelMeshStaysBuiltForTheTemplatesThatUseIt) {
  Content::Mount("models/TrialStool.json", R"({"shapes": [{"box": [1, 1, 1]}]})");
  const Ref<SceneObject> original =
      Templates::Build(Json::Parse(R"({"MeshRenderer": {"mesh": "TrialStool"}})"), "Stool");
  // Unlike a room's, this mesh is held by the template itself, and copies share it.
  EXPECT_GT(MeshOf(original)->TriangleCount(), 0);
  EXPECT_EQ(MeshOf(Instantiate(original)), MeshOf(original));
}

}  // namespace
}  // namespace engine
