#include "dungeon/drops/drop_controller.h"

#include "data/config/game_data_set.h"
#include "data/saves/game_storage_message.h"
#include "dungeon/drops/blueprint_drop_item.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation.h"
#include "support/engine_test.h"

namespace dungeon {
namespace {

constexpr Vec3 kBesideThePit{1.5f, 0, 10};
constexpr Vec3 kOnTheIsland{-2.5f, 0, 10};
constexpr Vec3 kOverTheVoid{-20, 0, 10};
constexpr int kDrops = 8;

/// A floor of 20 m with a pit along its western edge, half a metre wide, and an island of floor beyond it, which one
/// cannot walk to from the floor. Each drop lands where its source stands or on floor joined to it.
class DropControllerTest : public EngineTest {
 protected:
  DropControllerTest() {
    data::GameDataSet::Instance().Init();
    Spawn(R"({"base": "Loot/Managers"})");
    Spawn(R"({"DungeonRoomManager": {"enabled": false}})");
    AddGround({10, -0.5f, 10}, {20, 1, 20});
    AddGround({-2.25f, -0.5f, 10}, {3.5f, 1, 20});
    Spawn(R"({"NavSurface": {}})")->GetComponent<NavSurface>()->Bake();
  }

  void AddGround(Vec3 center, Vec3 size) {
    const Ref<SceneObject> box = Spawn(R"({"BoxCollider": {}})");
    box->SetPosition(center);
    box->SetLocalScale(size);
  }

  /// Where each of the items that a source there throws is to come to rest.
  std::vector<Vec3> DropFrom(Vec3 source) {
    const Ref<DropController> dropper = Spawn(R"({"DropController": {}})")->GetComponent<DropController>();
    dropper->Self().SetPosition(source);
    dropper->dropDataList = {{.ItemID = "Gold_One", .ItemType = data::ItemType::Currency, .Number = kDrops}};
    dropper->DropWithoutDelay();
    std::vector<Vec3> places;
    for (const Ref<BlueprintDropItem>& item : Scenes::FindComponents<BlueprintDropItem>()) {
      places.push_back(item->Record().position);
      item->Kill();
    }
    return places;
  }
};

TEST_F(DropControllerTest, LootLandsOnlyWhereTheSourceCanBeWalkedFrom) {
  ASSERT_FALSE(Navigation::HasPath(kBesideThePit, kOnTheIsland));
  for (const Vec3 source : {kBesideThePit, kOnTheIsland}) {
    for (int round = 0; round < 5; ++round) {
      const std::vector<Vec3> places = DropFrom(source);
      ASSERT_EQ(places.size(), kDrops);
      bool offTheGrid = false;
      for (const Vec3 place : places) {
        EXPECT_TRUE(Navigation::HasPath(source, place)) << "from " << source.x << " to " << place.x << ", " << place.z;
        EXPECT_LT(glm::length(Flat(place - source)), 5.0f);
        offTheGrid |= std::abs(place.z - std::round(place.z)) > 0.01f;
      }
      // Places on a grid of whole metres would lie in rows, which looks made.
      EXPECT_TRUE(offTheGrid) << "no drop strays north or south of its row";
    }
  }
}

TEST_F(DropControllerTest, LootWithNoFloorNearbyLandsWhereItsSourceIs) {
  const std::vector<Vec3> places = DropFrom(kOverTheVoid);
  EXPECT_EQ(places.size(), kDrops);
  for (const Vec3 place : places) EXPECT_LT(glm::length(Flat(place - kOverTheVoid)), 0.25f);
}

}  // namespace
}  // namespace dungeon
