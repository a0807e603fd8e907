#include "screens/meta/merchant/businessman.h"

#include "data/config/game_data_set.h"
#include "data/mirrors/player_character.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_route.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/nav_world.h"
#include "engine/physics/collider.h"
#include "engine/ui/events/ui_queries.h"
#include "engine/ui/text/world_text.h"
#include "foundation/binding/model/command.h"
#include "game_support/run_test.h"
#include "screens/meta/merchant/businessman_view_model.h"
#include "screens/meta/merchant/goods_item.h"
#include "screens/run/inventory/in_game_inventory_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/level/level_state_machine.h"
#include "shell/menus/screen_manager_ex.h"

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

  /// What can be pressed in the box, which opens for the ware: either purchase box.
  std::vector<Ref<SceneObject>> OpenBoxWith(const std::shared_ptr<data::BusinessmanItemModel>& ware) {
    ware->SelectCommand()->Execute();
    RunFor(0.5f);
    std::vector<Ref<SceneObject>> pressable;
    for (const Ref<SceneObject>& button : UiQueries::Pressable()) {
      const std::string path = button->Path();
      for (const char* box : {"ShopBuyNomalMessageBox/", "ShopBuyWeaponMessageBox/"}) {
        if (path.find(box) != std::string::npos) pressable.push_back(button);
      }
    }
    return pressable;
  }
  std::vector<std::string> OpenBoxFor(const std::shared_ptr<data::BusinessmanItemModel>& ware) {
    std::vector<std::string> names;
    for (const Ref<SceneObject>& button : OpenBoxWith(ware)) names.push_back(button->Name());
    return names;
  }
  void Tap(SceneObject& button) {
    ASSERT_TRUE(UiQueries::IsVisible(button)) << button.Path();
    const Vec2 point = UiQueries::ScreenCenter(button).value();
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
      Input::PostTouch(0, phase, point);
      Step();
    }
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

// The box tells the price in the currency's colours: orange while the purse holds it, red once it does not.
TEST_F(BusinessmanTest, ThePayDescriptionShowsThePriceBesideItsCurrencyInTheColourOfThePurse) {
  StartAt(1, 1);
  BusinessmanViewModel& merchant = *BusinessmanViewModel::Instance();
  const auto rune = merchant.FindGoods({{.itemID = "Rune_Vigour"}});
  ASSERT_EQ(rune.size(), 1u);
  OpenBoxFor(rune[0]);
  ASSERT_EQ(merchant.SelectItem(), rune[0]);
  const std::string icon = rune[0]->CurrencyIcon();
  EXPECT_EQ(merchant.PayDescription(),
            "<color=\"#00000000\"><quad name=" + icon + " size=70 /></color><color=#FF0000FF>110</color>");
  Collect("Gold_One", data::ItemType::Currency, 110);
  EXPECT_EQ(merchant.PayDescription(),
            "<color=\"#00000000\"><quad name=" + icon + " size=70 /></color><color=#FF7E00FF>110</color>");
  merchant.CloseHintMessage();
  RunFor(0.5f);
  EXPECT_TRUE(shell::MessageBoxManager::Instance()->MsgboxNameStack().empty());
}

// A stand checks its price each time the hero comes near, so a ware that a purchase has put out of reach turns red;
// a power-up that a video may pay for shows the video where its price would be.
TEST_F(BusinessmanTest, AStandChecksItsPriceEachTimeTheHeroComesNear) {
  StartAt(1, 1);
  Collect("Gold_One", data::ItemType::Currency, 120);
  const auto goods = BusinessmanViewModel::Instance()->FindGoods({{.itemID = "Rune_Vigour"}, {.itemID = "PowerUp1"}});
  ASSERT_EQ(goods.size(), 2u);
  std::vector<Ref<GoodsItem>> stands;
  for (size_t i = 0; i < goods.size(); ++i) {
    const Ref<SceneObject> stand = Spawn(R"({"base": "Shop/Stand"})");
    stand->SetPosition(hero->Self().Position() + Vec3(6.0f + 4.0f * static_cast<float>(i), 0, 0));
    stands.push_back(stand->GetComponent<GoodsItem>());
    stands.back()->InitGoods(goods[i]);
  }
  Step();
  const auto priceOf = [&](const Ref<GoodsItem>& stand) {
    return stand->Self().Find("Coin/Price")->GetComponent<WorldText>()->GetColor();
  };
  const auto shows = [&](const Ref<GoodsItem>& stand, const char* panel) {
    return stand->Self().Find(panel)->IsActiveInHierarchy();
  };
  const Color affordable = priceOf(stands[0]);
  EXPECT_TRUE(shows(stands[0], "Coin"));
  EXPECT_FALSE(shows(stands[0], "Video"));

  OpenBoxFor(goods[1]);
  Value(BusinessmanViewModel::Instance()).Get("ConfirmPurchase").As<std::shared_ptr<ICommand>>()->ExecuteIfAble();
  RunFor(0.5f);
  ASSERT_TRUE(goods[1]->IsBuyComplete());
  EXPECT_EQ(priceOf(stands[0]), affordable) << "the hero is still far away";
  hero->Self().SetPosition(stands[0]->Self().Position());
  RunFor(0.2f);
  EXPECT_NE(priceOf(stands[0]), affordable);
  EXPECT_TRUE(shows(stands[0], "Coin")) << "the price stays in sight while the hero stands at it";

  const auto& video = BusinessmanViewModel::Instance()->FreeAdModel();
  ASSERT_TRUE(video.ValidSource());
  hero->Self().SetPosition(stands[1]->Self().Position());
  RunFor(0.2f);
  EXPECT_EQ(stands[1]->IsFreeByVideo(), video.SourceModel()->AdStateAvailable() && video.SourceModel()->AdAvailable());
  EXPECT_TRUE(stands[1]->IsFreeByVideo()) << "a new player's video for the merchant is ready";
  EXPECT_TRUE(shows(stands[1], "Video"));
  EXPECT_FALSE(shows(stands[1], "Coin"));
}

// The box's close button shuts it as the cancel does: the stand that paused the level for it lets the level go on,
// and may be picked up again.
TEST_F(BusinessmanTest, TheCloseButtonOfThePurchaseBoxLetsTheLevelGoOn) {
  StartAt(1, 1);
  const auto goods = BusinessmanViewModel::Instance()->FindGoods({{.itemID = "Rune_Vigour"}});
  ASSERT_EQ(goods.size(), 1u);
  const Ref<SceneObject> stand = Spawn(R"({"base": "Shop/Stand"})");
  stand->SetPosition(hero->Self().Position() + Vec3(6, 0, 0));
  stand->GetComponent<GoodsItem>()->InitGoods(goods[0]);
  Step();
  const shell::LevelStateMachine& level = *shell::LevelStateMachine::Instance();
  for (int visit = 0; visit < 2; ++visit) {
    stand->GetComponent<GoodsItem>()->PickUp(false);
    RunFor(0.5f);
    ASSERT_TRUE(level.IsPaused());
    const Ref<SceneObject> close = Scenes::FindObject("ShopBuyNomalMessageBox/Window/Close");
    ASSERT_TRUE(close);
    Tap(*close);
    RunFor(0.5f);
    EXPECT_TRUE(shell::MessageBoxManager::Instance()->MsgboxNameStack().empty());
    EXPECT_FALSE(level.IsPaused()) << "visit " << visit;
    EXPECT_FALSE(goods[0]->IsBuyComplete());
  }
}

// The shop of currencies belongs to the town. A pack bought from it during a run would go to the player's own purse,
// which the run neither reads nor keeps (its end puts the run's gold in its place), so the merchant could still not be
// paid. None of his boxes' buttons leads there, or to any menu that the run's scene does not have.
TEST_F(BusinessmanTest, HisBoxesLeadToNoShopWhosePacksHisPurseWouldNotHold) {
  SetPurse(0, data::GameDataSet::Instance().GetShopItemData("Shop_GoldPurse")->IntPrice());
  StartAt(1, 1);
  const auto goods = BusinessmanViewModel::Instance()->FindGoods({{.itemID = "Axe_A"}, {.itemID = "Rune_Vigour"}});
  ASSERT_EQ(goods.size(), 2u);
  for (const auto& ware : goods) ASSERT_FALSE(BusinessmanViewModel::CanAffordGoods(*ware));

  Server().BuyShopItem("Shop_GoldPurse");
  ASSERT_EQ(std::get<0>(Await(Facade().ReplyBuyShopItemEvent)), server::InventoryResult::Success);
  EXPECT_GT(data::PlayerCharacter::Instance().Gold(), 0) << "the pack went to the player's own purse";
  for (const auto& ware : goods) EXPECT_FALSE(BusinessmanViewModel::CanAffordGoods(*ware)) << "and not to the run's";

  const shell::ScreenManagerEx& menus = *shell::ScreenManagerEx::Instance();
  const std::vector<std::string> states = menus.StateNames();
  const std::string top = menus.GetPeekStateName();
  const int depth = menus.StateStackCount();
  ASSERT_THAT(states, testing::Contains(top));
  shell::MessageBoxManager& boxes = *shell::MessageBoxManager::Instance();
  for (const auto& ware : goods) {
    const size_t buttons = OpenBoxWith(ware).size();
    ASSERT_GT(buttons, 0u);
    for (size_t tapped = 0; tapped < buttons; ++tapped) {
      const std::vector<Ref<SceneObject>> pressable = OpenBoxWith(ware);
      ASSERT_EQ(pressable.size(), buttons);
      const std::string name = pressable[tapped]->Path();
      TakeWarnings();
      Tap(*pressable[tapped]);
      RunFor(0.5f);
      // A push of a menu that the scene lacks is refused and leaves the stack alone, but says so.
      EXPECT_THAT(TakeWarnings(), testing::Not(testing::Contains(testing::HasSubstr("Invalid state name")))) << name;
      EXPECT_EQ(menus.GetPeekStateName(), top) << name;
      EXPECT_EQ(menus.StateStackCount(), depth) << name;
      while (!boxes.MsgboxNameStack().empty()) boxes.CloseCurrentMessagebox(true);
      RunFor(0.5f);
    }
  }
  EXPECT_THAT(states, testing::Not(testing::Contains("SoulProductMenu")));

  Server().EndGameLevel(false, nullptr, false);
  Await(Facade().ReplyEndGameLevelEvent);
  EXPECT_EQ(data::PlayerCharacter::Instance().Gold(), 0) << "the run's gold came home in the pack's place";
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
