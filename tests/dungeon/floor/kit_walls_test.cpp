#include "engine/assets/content.h"
#include "engine/assets/room/room_mesh.h"
#include "engine/physics/character_controller.h"
#include "foundation/namespaces.h"
#include "support/engine_test.h"

namespace dungeon {
namespace {

class KitWallsTest : public EngineTest, public testing::WithParamInterface<const char*> {};

/// The camera looks north, so a wall along the south of a floor stands between it and a hero who walks by the wall,
/// as one always does in a corridor that runs east. The low form is there to keep that hero in sight, feet and all.
TEST_P(KitWallsTest, ASouthWallLeavesTheHeroBesideItInSight) {
  const std::string kit = GetParam();
  Content::Mount("rooms/WallTrial.json", R"({"base": "Kit/)" + kit + R"(", "grid": [".....", ".....", "#####"]})");
  const Mesh mesh = BuildRoomMesh(RoomPlan("WallTrial"));

  const Vec3 view = Templates::Load("Camera/GameCamera")->Forward();
  const float drop = -view.y / view.z;
  // The wall's collider fills its cell, whose middle is at z = 0.
  const float heroAt = 0.5f + Templates::Load<CharacterController>("Player/Player")->Radius();
  float hidden = 0;
  for (const Vertex& vertex : mesh.Vertices()) {
    if (vertex.position.z > 0.5f) continue;
    hidden = std::max(hidden, vertex.position.y - drop * (heroAt - vertex.position.z));
  }
  EXPECT_LE(hidden, 0.05f) << "metres of the hero's legs hidden by the low wall of " << kit;
}

INSTANTIATE_TEST_SUITE_P(Kits, KitWallsTest, testing::Values("Prison", "Garden", "City", "Abyss", "Hub"));

}  // namespace
}  // namespace dungeon
