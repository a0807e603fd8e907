#include "screens/meta/merchant/businessman.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_route.h"
#include "engine/navigation/nav_world.h"
#include "engine/physics/collider.h"
#include "game_support/run_test.h"

namespace screens {
namespace {

class BusinessmanTest : public dungeon::RunTest {};

// The hero and the enemies walk by the floor's paths; a way through the merchant's stall ends against his body.
TEST_F(BusinessmanTest, TheFloorsPathsLeadRoundHisStall) {
  StartAt(2, 1);
  GoTo("Merchant");
  Step();
  const Ref<Businessman> merchant = Scenes::FindComponent<Businessman>();
  ASSERT_TRUE(merchant);
  const Ref<SceneObject> solid = merchant->Self().Find("Solid");
  ASSERT_TRUE(solid);
  const Volume body = solid->GetComponent<Collider>()->WorldVolume();
  const std::shared_ptr<const NavMesh> mesh = NavWorld::Instance().Mesh();
  ASSERT_TRUE(mesh);
  EXPECT_FALSE(mesh->NearestPoint(Flat(body.center), 0.5f));

  // From in front of his wares to behind him, the way goes round.
  const Vec3 front = merchant->Self().Position() - Flat(merchant->Self().Forward()) * 3.0f;
  const Vec3 behind = merchant->Self().Position() + Flat(merchant->Self().Forward()) * 3.0f;
  ASSERT_TRUE(mesh->HasPath(front, behind));
  const std::unique_ptr<NavRoute> route = NavRoute::Begin(mesh, front);
  ASSERT_TRUE(route);
  route->SetGoal(behind);
  const Bounds bounds = body.WorldBounds();
  const auto underHim = [&](Vec3 point) {
    return point.x > bounds.Min().x && point.x < bounds.Max().x && point.z > bounds.Min().z && point.z < bounds.Max().z;
  };
  for (int corner = 0; corner < 8 && glm::length(Flat(route->Position() - behind)) > 0.1f; ++corner) {
    const Vec3 from = route->Position(), to = route->NextCorner();
    for (float t = 0; t <= 1; t += 0.05f) {
      ASSERT_FALSE(underHim(Lerp(from, to, t))) << "the way from " << from.x << " " << from.z << " crosses his stall";
    }
    route->WalkTo(to);
  }
}

}  // namespace
}  // namespace screens
