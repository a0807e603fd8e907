#include "screens/meta/merchant/businessman.h"

#include "data/config/game_data_set.h"
#include "data/mirrors/player_character.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_route.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/nav_world.h"
#include "engine/physics/collider.h"
#include "engine/ui/events/ui_queries.h"
#include "game_support/run_test.h"
#include "screens/meta/merchant/businessman_view_model.h"
#include "screens/run/inventory/in_game_inventory_view_model.h"
#include "shell/boxes/message_box_manager.h"

namespace screens {
namespace {

class BusinessmanTest : public dungeon::RunTest {
 protected:
  void Collect(const std::string& itemID, data::ItemType type, int number) {
    std::optional<player::PickItemResult> answer;
    const Ref<SceneObject> listener = SceneObject::Create("Collector");
    InGameInventoryViewModel::Instance()->CollectItem(
        itemID, type, number, {listener.Get(), [&](player::PickItemResult result, int) { answer = result; }});
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    ASSERT_EQ(answer, player::PickItemResult::Success) << itemID;
    Destroy(listener);
  }

  /// The names of what can be pressed in the box, which opens for the ware.
  std::vector<std::string> OpenBoxFor(const std::shared_ptr<data::BusinessmanItemModel>& ware) {
    ware->SelectCommand()->Execute();
    RunFor(0.5f);
    std::vector<std::string> pressable;
    for (const Ref<SceneObject>& button : UiQueries::Pressable()) {
      if (button->Path().find("ShopBuyNomalMessageBox/") != std::string::npos) pressable.push_back(button->Name());
    }
    return pressable;
  }
  bool SaysTheBagIsFull() {
    const Ref<SceneObject> note = Scenes::FindObject("ShopBuyNomalMessageBox/Window/Body/BagFull");
    return note && note->IsActiveInHierarchy();
  }
};

// With every cell of the bag full of draughts, the merchant's draught is not offered, for gold or for a video, and the
// box says why; a rune, which takes no cell, still is.
TEST_F(BusinessmanTest, AWareThatTheBagHasNoRoomForIsNotOffered) {
  StartAt(1, 1);
  Collect("Gold_One", data::ItemType::Currency, 900);
  Collect("PowerUp1", data::ItemType::PowerUp, data::PlayerCharacter::Instance().InventoryCellCount() * 10);
  const auto goods = BusinessmanViewModel::Instance()->FindGoods({{.itemID = "PowerUp1"}, {.itemID = "Rune_Vigour"}});
  ASSERT_EQ(goods.size(), 2u);

  EXPECT_THAT(OpenBoxFor(goods[0]), testing::ElementsAre("Close"));
  EXPECT_TRUE(SaysTheBagIsFull());
  shell::MessageBoxManager::Instance()->Close("ShopBuyNomalMessageBox", true);
  RunFor(0.5f);
  EXPECT_THAT(OpenBoxFor(goods[1]), testing::Contains("Buy"));
  EXPECT_FALSE(SaysTheBagIsFull());
}

// Each ware's bound within its category and over all wares runs up to 1, and a ware that may not be offered (a rune
// that the hero holds) has none.
TEST_F(BusinessmanTest, TheWaresBoundsRiseToOneAndSkipWhatMayNotBeOffered) {
  StartAt(1, 1);
  Collect("Rune_Vigour", data::ItemType::Rune, 1);
  BusinessmanViewModel& merchant = *BusinessmanViewModel::Instance();
  const auto drawn = merchant.DrawGoods();
  ASSERT_FALSE(drawn.empty());
  std::map<data::GoodsRandomCategory, float> highest;
  float highestOverAll = 0;
  for (const auto& [itemID, row] : data::GameDataSet::Instance().businessmanItemDataDictionary) {
    const auto ware = merchant.FindGoods({{.itemID = row->ItemRef.ItemID()}});
    if (ware.empty() || row->RandomCategory == data::GoodsRandomCategory::None) continue;
    if (row->ItemRef.ItemID() == "Rune_Vigour") {
      EXPECT_EQ(ware[0]->probability, 0);
      EXPECT_EQ(ware[0]->totalProbability, 0);
      EXPECT_TRUE(std::ranges::count(drawn, ware[0]) == 0);
    }
    highest[row->RandomCategory] = std::max(highest[row->RandomCategory], ware[0]->probability);
    highestOverAll = std::max(highestOverAll, ware[0]->totalProbability);
  }
  for (const auto& [category, bound] : highest) EXPECT_NEAR(bound, 1, 1e-5f) << EnumName(category);
  EXPECT_NEAR(highestOverAll, 1, 1e-5f);
}

// The hero and the enemies walk by the floor's paths; a way through the merchant's stall ends against his body.
TEST_F(BusinessmanTest, TheFloorsPathsLeadRoundHisStall) {
  StartAt(2, 1);
  GoTo("Merchant");
  // The stall's rebake follows any that the room's doors left under way.
  Step(2 * NavSurface::kRebakeFrames + 1);
  const Ref<Businessman> merchant = Scenes::FindComponent<Businessman>();
  ASSERT_TRUE(merchant);
  const Ref<SceneObject> solid = merchant->Self().Find("Solid");
  ASSERT_TRUE(solid);
  const Volume body = solid->GetComponent<Collider>()->WorldVolume();
  const std::shared_ptr<const NavMesh> mesh = NavWorld::Instance().Mesh();
  ASSERT_TRUE(mesh);
  EXPECT_FALSE(mesh->NearestPoint(Flat(body.center), 0.5f));
  // Cut in where he stands, and not baked anew over the whole floor, which would hitch.
  EXPECT_LE(mesh->BuiltTileCount(), 4);
  EXPECT_GT(mesh->TileCount(), 10);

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
