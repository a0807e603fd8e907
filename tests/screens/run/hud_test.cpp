/*
 * Checks what the player sees during a run: damage numbers, pick-up notices, enemy indicators,
 * minimap, grey screen, reward flights, the revive panel's mask and the map between levels. A test
 * starts a run through its fixture, calls a controller or moves the hero, lets frames pass with
 * Step, RunFor or RunUntil, and then reads back what the scene shows. Changes often appear only
 * after a frame, so the waits between a call and its check are part of the test. Places seen by
 * different cameras are compared as viewport coordinates, the one space they share.
 */
#include "data/models/level_item_model.h"
#include "dungeon/run/run_shortcuts.h"
#include "engine/render/camera.h"
#include "game_support/run_test.h"
#include "player/customization/customization_controller.h"
#include "presentation/camera/camera_effect_controller.h"
#include "presentation/figures/custom_config.h"
#include "presentation/screen/screen_gray_effect.h"
#include "screens/run/hud/follow_player_in_ui.h"
#include "screens/run/hud/game_gui_instance.h"
#include "screens/run/hud/in_game_mask_controller.h"
#include "screens/run/indicators/enemy_position_monitor.h"
#include "screens/run/map/level_view_model.h"
#include "screens/run/minimap/minimap_graphics.h"
#include "screens/run/minimap/minimap_player_controller.h"
#include "screens/run/pops/damage_pop_controller.h"
#include "screens/run/pops/pickitem_pop_controller.h"

namespace screens {
namespace {

using dungeon::RunTest;

// The run starts in the constructor, so the hero, the run and the HUD's singletons are there from
// the first line of a test body.
class HudTest : public RunTest {
 protected:
  HudTest() { StartAt(); }

  /// The one in the HUD's corner, rather than the map box's.
  static Ref<VerticesDrawingGraphic> CornerRooms() {
    // Inactive graphics are searched too, so the corner map is found even while it is hidden. The
    // result is null when no path contains the folder's name.
    for (const auto& rooms : Scenes::FindComponents<VerticesDrawingGraphic>(Inactive::Include)) {
      if (rooms->Self().Path().find("/Minimap/") != std::string::npos) return rooms;
    }
    return nullptr;
  }
};

/// Something off the floor's plan that the HUD can be shown.
struct Target : Object, IPositionMonitorTarget, dungeon::IMinimapItem {
  // Both interfaces report the same fixed point, so one type can serve as an enemy for the
  // indicators and as an item for the minimap. The tests keep targets on the stack and register
  // them by address, so they unregister them before the scope ends.
  explicit Target(Vec3 at) : at(at) {}
  Vec3 TargetPosition() const override { return at; }
  PositionMonitorTargetType MonitorType() const override { return PositionMonitorTargetType::Enemy; }
  Vec3 Position() const override { return at; }
  std::shared_ptr<Sprite> IconSprite() const override { return nullptr; }
  Vec3 at;
};

// Unlike CornerRooms, this does not ask for inactive objects. The tests rely on getting just the
// numbers now on show, because they match the exact set after earlier numbers have gone back to
// the pool.
std::vector<Ref<DamagePopElement>> ShownNumbers() {
  std::vector<Ref<DamagePopElement>> shown;
  for (const auto& number : DamagePopController::Instance()->GetComponentsInChildren<DamagePopElement>()) {
    shown.push_back(number);
  }
  return shown;
}

std::vector<std::string> ShownTexts() {
  std::vector<std::string> texts;
  for (const auto& number : ShownNumbers()) texts.push_back(number->ShownText());
  return texts;
}

TEST_F(HudTest, EveryHitShowsItsRoundedNumberOnTheRayThroughIt) {
  DamagePopController& pops = *DamagePopController::Instance();
  const Vec3 wound = hero->Self().Position() + Vec3(1, 1, 0);
  // Halves round to the even neighbour: 0.5 becomes 0, while 1.5 and 2.5 both become 2. A result
  // of 0 pops nothing, which the empty string stands for.
  for (const auto& [damage, shown] :
       std::vector<std::pair<float, std::string>>{{0.4f, ""}, {0.5f, ""}, {0.6f, "1"}, {1.5f, "2"}, {2.5f, "2"}}) {
    // Numbers from earlier rows are still on the screen, so the count is compared with the one
    // just before the hit and not with zero.
    const int before = pops.PopedItemCount();
    pops.PopElement(damage, wound, combat::AdditionalEffect::None, false);
    if (shown.empty()) {
      EXPECT_EQ(pops.PopedItemCount(), before) << damage;
    } else {
      EXPECT_THAT(ShownTexts(), testing::Contains(shown)) << damage;
    }
  }
  // This outlasts the life of a number. The screen must be empty before the next part, which
  // expects exactly three numbers.
  RunFor(1.2f);
  EXPECT_EQ(pops.PopedItemCount(), 0) << "every number went back to the pool";

  const Camera& camera = *presentation::CameraEffectController::Instance()->MainCamera();
  // Three hits on the same point in the same frame, so that only the spacing between the numbers
  // can tell them apart.
  for (int hit = 0; hit < 3; ++hit) pops.PopElement(10, wound, combat::AdditionalEffect::None, false);
  std::vector<float> depths;
  for (const auto& number : ShownNumbers()) {
    const Vec3 onScreen = camera.WorldToViewportPoint(number->Self().Position());
    const Vec3 hit = camera.WorldToViewportPoint(wound);
    // Equal viewport x and y at different depths mean that the number lies on the line from the
    // camera through the wound. It covers the wound on the screen however near the camera it is
    // drawn.
    EXPECT_NEAR(onScreen.x, hit.x, 1e-4f);
    EXPECT_NEAR(onScreen.y, hit.y, 1e-4f);
    depths.push_back(onScreen.z);
  }
  // The three numbers stand half a unit apart in depth, at 2, 2.5 and 3 from the camera, so they
  // never share a plane. The order in which the depths are handed out is left open.
  EXPECT_THAT(depths, testing::UnorderedElementsAre(testing::FloatNear(2, 1e-3f), testing::FloatNear(2.5f, 1e-3f),
                                                    testing::FloatNear(3, 1e-3f)));

  // Twelve frames into the flight a number has risen by less than a tenth of the screen's height
  // and has not drifted sideways.
  Step(12);
  for (const auto& number : ShownNumbers()) {
    const Vec3 onScreen = camera.WorldToViewportPoint(number->Self().Position());
    const Vec3 hit = camera.WorldToViewportPoint(wound);
    EXPECT_NEAR(onScreen.x, hit.x, 1e-3f);
    EXPECT_GT(onScreen.y, hit.y) << "it springs upward from the wound";
    EXPECT_LT(onScreen.y, hit.y + 0.1f);
  }

  RunFor(1.2f);
  pops.PopElement(12, wound, DamagePopController::PopType::PlayerHp);
  pops.PopElement(7, wound, combat::AdditionalEffect::Critical, true);
  pops.PopElement(7, wound, combat::AdditionalEffect::Critical | combat::AdditionalEffect::KnockBack, false);
  std::vector<std::string> kinds;
  for (const auto& number : ShownNumbers())
    kinds.push_back(fmt::format("{}{}", int(number->Kind()), number->ShownText()));
  // Each entry is the kind followed by the text. "2+12" is kind 2 showing "+12", as healing
  // carries a plus sign, while "17" and "57" are the two hits of 7 shown as kinds 1 and 5.
  EXPECT_THAT(kinds, testing::UnorderedElementsAre("2+12", "17", "57"));
}

TEST_F(HudTest, PickUpNoticesEnterOneAtATime) {
  PickitemPopController& pops = *PickitemPopController::Instance();
  pops.PopPickitemInfo("Icon_jinbi", "", 0);
  // The waiting queue is counted as well, since a notice that was merely delayed would not be in
  // the list yet.
  EXPECT_EQ(pops.ItemList().Count() + pops.WaitingCount(), 0) << "nothing is shown for none";
  pops.PopPickitemInfo("Icon_jinbi", "", 5);
  pops.PopPickitemInfo("Icon_key", "", 1);
  ASSERT_TRUE(RunUntil([&] { return pops.ItemList().Count() == 1; }, 0.3f));
  EXPECT_EQ(pops.ItemList()[0]->Count(), 5);
  EXPECT_EQ(pops.ItemList()[0]->IconName(), "Icon_jinbi");
  // Together with the next wait this brackets the gap between two notices: after the first has
  // entered, the second is still missing 0.2 seconds later but arrives within a further 0.1.
  RunFor(0.2f);
  EXPECT_EQ(pops.ItemList().Count(), 1) << "the second waits its turn";
  ASSERT_TRUE(RunUntil([&] { return pops.ItemList().Count() == 2; }, 0.1f));
  // The difference between the two offsets is the size of the notice, 271 by 100, wherever it
  // stands.
  const Vec2 low = pops.ItemList()[1]->ItemOffsetMin(), high = pops.ItemList()[1]->ItemOffsetMax();
  EXPECT_EQ(high - low, Vec2(271, 100));
  RunFor(2.2f);
  EXPECT_EQ(pops.ItemList().Count(), 0);
}

TEST_F(HudTest, PickUpNoticesStackInAColumnBesideTheLeftPanels) {
  PickitemPopController& pops = *PickitemPopController::Instance();
  // Two of the icons are the same on purpose: equal pick-ups are not merged, and each gets its own
  // row.
  for (const char* icon : {"Icon_jinbi", "Icon_jinbi", "Icon_key"}) pops.PopPickitemInfo(icon, "", 1);
  ASSERT_TRUE(RunUntil([&] { return pops.ItemList().Count() == 3; }, 1));
  Step(1);
  // Two levels above the pop point is the page that holds both the left panels and the column of
  // pick-ups.
  const Ref<SceneObject> page = GameGUIInstance::Instance()->pickupPopPoint->Parent()->Parent();
  // Every rectangle here is measured against nullptr, so the bounds of objects under different
  // parents can be compared directly.
  const Rect left = page->Find("TopLeft/Challenge")->GetComponent<RectTransform>()->BoundsIn(nullptr);
  std::vector<Rect> rows;
  for (const auto& row : page->Find("Center/Pickups")->Children()) {
    // Inactive children of the column are not on the screen and must not count as rows.
    if (row->Active()) rows.push_back(row->GetComponent<RectTransform>()->BoundsIn(nullptr));
  }
  ASSERT_EQ(rows.size(), 3u);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_GE(rows[i].x, left.Max().x) << "notice " << i << " stays clear of the challenge";
    if (i == 0) continue;
    // The rows come from oldest to newest and y grows upward, so each row has to lie wholly below
    // the one before it.
    EXPECT_FALSE(rows[i].Overlaps(rows[i - 1])) << "notice " << i;
    EXPECT_LT(rows[i].y, rows[i - 1].y) << "the newest is at the bottom, the older ones above it";
    EXPECT_EQ(rows[i].x, rows[i - 1].x);
  }
}

// A notice over the head is drawn where the hero's head is on the screen: the point is carried from the world through
// both cameras into the interface's own units, where the notice's size of 271 by 100 means what it says.
TEST_F(HudTest, APickUpNoticeOverTheHeadStandsOverTheHerosHead) {
  // Moving the hero away from the starting point first makes sure that the notice follows the hero
  // and not a fixed place.
  hero->Self().SetPosition(hero->Self().Position() + Vec3(2, 0, 1));
  Step(2);
  PickitemPopController& pops = *PickitemPopController::Instance();
  // Gives the following camera time to catch up with the moved hero before the notice is placed.
  RunFor(0.5f);
  pops.PopPickitemInfoOnHead("Icon_key", "", 1);
  ASSERT_TRUE(RunUntil([&] { return pops.HeadPopItemList().Count() == 1; }, 0.5f));
  RunFor(0.3f);
  const Ref<SceneObject> over = GameGUIInstance::Instance()->pickupPopPoint->Parent()->Find("OverHead");
  ASSERT_TRUE(over);
  ASSERT_EQ(over->ChildCount(), 1);
  RectTransform& notice = *over->Children()[0]->GetComponent<RectTransform>();
  const GameGUIInstance& hud = *GameGUIInstance::Instance();
  const Camera& world = *presentation::CameraEffectController::Instance()->MainCamera();
  const Vec3 head = world.WorldToViewportPoint(hero->Self().Position() + Vec3(0, 2, 0));
  // It is the notice's first corner, not its middle, that is pinned to the head. The interface's
  // camera projects the corner and the world's camera projects the head, and both results are
  // fractions of the same screen.
  const Vec3 corner = hud.mainUICamera->WorldToViewportPoint(notice.WorldCorners()[0]);
  // The camera follows the hero a little behind, so the head has moved on by a pixel or two since the notice came.
  EXPECT_NEAR(corner.x, head.x, 0.005f);
  EXPECT_NEAR(corner.y, head.y, 0.005f);
  EXPECT_NEAR(notice.GetRect().width, 271, 1e-3f);
}

TEST_F(HudTest, IndicatorsStandAtTheEdgeForWhatIsOffTheScreen) {
  EnemyPositionMonitor& monitor = *EnemyPositionMonitor::Instance();
  // The loop walks a copy of the list, because RemoveTarget changes the list that Targets returns.
  for (const auto& target : std::vector(monitor.Targets())) monitor.RemoveTarget(target);
  const Vec3 here = hero->Self().Position();
  Target near(here + Vec3(1, 0, 0)), high(here + Vec3(0, 40, 0)), east(here + Vec3(40, 0, 0)),
      west(here - Vec3(40, 0, 3));
  // The east target is added twice but is listed once, hence four targets from five calls.
  for (Target* target : {&near, &high, &east, &east, &west}) monitor.AddTarget(target);
  EXPECT_EQ(monitor.Targets().size(), 4u);
  Step(2);
  // Only east and west need an indicator. The near target is on the screen, and the high one
  // counts as standing where the hero stands once its height is ignored.
  ASSERT_EQ(monitor.Positions().size(), 2u) << "a target high above the hero is judged by its place on the floor";
  const Camera& camera = *presentation::CameraEffectController::Instance()->MainCamera();
  const auto indicators = Scenes::FindComponents<EnemyMonitorItem>(Inactive::Include);
  ASSERT_GE(indicators.size(), 3u);
  // Indicators that are not in use stay in the scene as inactive objects, which is why the search
  // includes them.
  EXPECT_TRUE(indicators[0]->Self().Active() && indicators[1]->Self().Active() && !indicators[2]->Self().Active());
  for (int i = 0; i < 2; ++i) {
    const Vec3 shown = camera.WorldToViewportPoint(indicators[i]->Self().Position());
    const Vec3 computed = camera.WorldToViewportPoint(monitor.Positions()[i]);
    EXPECT_NEAR(shown.x, computed.x, 1e-4f);
    EXPECT_NEAR(shown.y, computed.y, 1e-4f);
    EXPECT_NEAR(shown.z, computed.z + 0.001f * i, 1e-4f)
        << "each stands at its own point, a little nearer than the last";
  }
  // The positions keep the order in which the targets were added: east first, at the right edge,
  // then west, at the left edge.
  EXPECT_GT(camera.WorldToViewportPoint(monitor.Positions()[0]).x, 0.9f);
  EXPECT_LT(camera.WorldToViewportPoint(monitor.Positions()[1]).x, 0.1f);
  // Removing a target a second time does nothing, so four targets become three and not two.
  monitor.RemoveTarget(&near);
  monitor.RemoveTarget(&near);
  EXPECT_EQ(monitor.Targets().size(), 3u);
  for (Target* target : {&high, &east, &west}) monitor.RemoveTarget(target);
}

TEST_F(HudTest, TheMinimapScrollsOnceTheHeroLeavesItsMiddle) {
  const auto corner = CornerRooms()->Self().Parent()->GetComponent<MinimapPlayerController>();
  const float scale = corner->scale;
  // The base point must be at rest before it is set by hand, or a scroll still under way would
  // move it again.
  ASSERT_TRUE(RunUntil([&] { return !run->EnableBasePointLerp(); }));
  // The range is 70 units on the map, so in the world it is 70 divided by the scale. At a scale of
  // 7, for example, the hero could stray 10 world units; 69.9 lies just inside and 71 just
  // outside.
  const Vec3 inside = hero->Self().Position() - Vec3(69.9f / scale, 0, 0);
  run->minimapBasePoint = inside;
  Step();
  EXPECT_FALSE(run->EnableBasePointLerp()) << "within the range nothing moves";
  const Vec3 beyond = hero->Self().Position() - Vec3(71 / scale, 0, 0);
  run->minimapBasePoint = beyond;
  Step();
  EXPECT_TRUE(run->EnableBasePointLerp());
  RunFor(1);
  // The base point moves by the whole range and not only by the excess: it starts 71 map units
  // behind the hero and ends 1 behind.
  EXPECT_NEAR(run->minimapBasePoint.x, beyond.x + 70 / scale, 1e-3f) << "it moves by the range, at the map's scale";

  const int icons = corner->IconCount();
  Target fleeting(hero->Self().Position());
  run->RegisterMinimapItem(&fleeting);
  run->UnregisterMinimapItem(&fleeting);
  Step();
  EXPECT_EQ(corner->IconCount(), icons) << "an item that came and went between frames never gets an icon";
}

TEST_F(HudTest, CorridorsReachBeyondTheirEndsOnlyUntilTheFirstMove) {
  // The first corridor runs from right to left and the second leans slightly, by 1 across for 10
  // along. Both are appended last, so that their quads are the last two of the graphic.
  run->lineDataList.push_back({.startPoint = {10, 0, 0}, .endPoint = {0, 0, 0}});
  run->lineDataList.push_back({.startPoint = {0, 0, 0}, .endPoint = {1, 0, 10}});
  // With the base point at the origin, a place on the map is simply the world position times the
  // scale, so x = 10 is drawn at 30.
  run->minimapBasePoint = {};
  const auto lines = Spawn(R"({"rect": "fill", "LineDrawingGraphic": {"scale": 3, "lineWidth": 1}})")
                         ->GetComponent<LineDrawingGraphic>();
  const auto spans = [&] {
    const auto& quads = lines->Quads();
    const auto& across = quads[quads.size() - 2];
    // Opposite corners are ordered with min and max, because the direction of a corridor decides
    // which corner comes first.
    const auto& upright = quads.back();
    return fmt::format("{} {} {}", std::min(across[0].x, across[2].x), std::max(across[0].x, across[2].x),
                       upright[1].x);
  };
  // With a line width of 1, the first drawing of the corridor from 0 to 30 reaches half a width
  // past each end, from -0.5 to 30.5. The next update stops half a width short instead, from 0.5
  // to 29.5. The upright quad's x stays at 1.
  EXPECT_EQ(spans(), "-0.5 30.5 1");
  lines->UpdateVertices();
  EXPECT_EQ(spans(), "0.5 29.5 1");
  // Takes the two added corridors out of the run's own list again.
  run->lineDataList.resize(run->lineDataList.size() - 2);
}

TEST_F(HudTest, TheScreenGreysForAFallenHeroAndReturnsToColourOnce) {
  GameGUIInstance& hud = *GameGUIInstance::Instance();
  using State = GameGUIInstance::GrayEffectState;
  // Stopping while nothing is grey must leave the state at None and not begin a return to colour.
  hud.StopGrayEffect();
  EXPECT_EQ(hud.GetGrayEffectState(), State::None);
  hud.StartGrayEffect();
  EXPECT_EQ(hud.GetGrayEffectState(), State::Enter);
  EXPECT_TRUE(hud.screenGrayEffect->Enabled());
  RunFor(1.5f);
  EXPECT_EQ(hud.GetGrayEffectState(), State::Hold);
  EXPECT_FLOAT_EQ(hud.screenGrayEffect->blend, 1);
  hud.StopGrayEffect();
  // The effect is advanced by frames. On the way out the blend does not fall from 1 but starts
  // again near -1, so one frame after the stop it is still below -0.9.
  Step();
  EXPECT_EQ(hud.GetGrayEffectState(), State::Exit);
  EXPECT_LT(hud.screenGrayEffect->blend, -0.9f) << "the colour comes back from the middle outward";
  hud.StartGrayEffect();
  EXPECT_EQ(hud.GetGrayEffectState(), State::Exit) << "it finishes returning to colour";
  RunFor(1.2f);
  EXPECT_EQ(hud.GetGrayEffectState(), State::None);
  EXPECT_FALSE(hud.screenGrayEffect->Enabled());
}

TEST_F(HudTest, RewardsFlyToTheirCountersAndTheirFlightsAreReused) {
  GameGUIInstance& hud = *GameGUIInstance::Instance();
  const int children = hud.Self().ChildCount();
  hud.StartFlyItem("NoSuchTag", hero->Self().Position());
  EXPECT_EQ(hud.Self().ChildCount(), children);
  hud.StartFlyItem("Gold", hero->Self().Position());
  ASSERT_EQ(hud.Self().ChildCount(), children + 1);
  // A new flight is appended as the last child, so the old child count is its index. The reference
  // is kept to see whether the same object is used again.
  const Ref<SceneObject> flight(&hud.Self().Child(children));
  EXPECT_TRUE(flight->Active());
  RunFor(1);
  EXPECT_FALSE(flight->Active());
  // A finished flight is switched off and kept as idle. The next one wakes it even for another
  // tag, so the child count does not grow.
  EXPECT_EQ(hud.IdleFlyItemCount(), 1);
  hud.StartFlyItem("Soul", hero->Self().Position());
  EXPECT_EQ(hud.Self().ChildCount(), children + 1);
  EXPECT_TRUE(flight->Active());
}

TEST_F(HudTest, AnElementOfTheInterfaceStaysOverTheHero) {
  const auto mark = Spawn(R"({"FollowPlayerInUI": {"offset": [0, 2, 0]}})");
  hero->Self().SetPosition(hero->Self().Position() + Vec3(3, 0, 1));
  Step(2);
  const GameGUIInstance& hud = *GameGUIInstance::Instance();
  const Camera& world = *presentation::CameraEffectController::Instance()->MainCamera();
  // The hero is projected by the world's camera and the mark by the interface's camera, and the
  // two must agree on the screen. The mark's depth does not follow the hero: it stays on the
  // interface's plane.
  const Vec3 overHead = world.WorldToViewportPoint(hero->Self().Position() + Vec3(0, 2, 0));
  const Vec3 shown = hud.mainUICamera->WorldToViewportPoint(mark->Position());
  EXPECT_NEAR(shown.x, overHead.x, 1e-3f);
  EXPECT_NEAR(shown.y, overHead.y, 1e-3f);
  EXPECT_FLOAT_EQ(mark->Position().z, hud.mainUIPlaneDistance);
}

TEST_F(HudTest, TheRevivePanelShowsTheHerosMaskWhileItIsOpen) {
  const auto panel = Spawn(R"({"InGameMaskController": {"pivot": "Pivot"}, "/Pivot": {"position": [0, 50, 0]}})");
  Step();
  TakeErrors();  // This scene has no revive panel to follow.
  InGameMaskController& masks = *panel->GetComponent<InGameMaskController>();
  // Without a mask worn, the figure's own one is shown.
  hero->customization->customConfig->mask = Spawn(R"({"/Visor": {}})");
  masks.OnEnter();
  ASSERT_TRUE(masks.MaskInstance());
  EXPECT_EQ(masks.MaskInstance()->Parent(), panel->Find("Pivot"));
  EXPECT_EQ(masks.MaskInstance()->Position(), Vec3(0, 50, 0));
  // This reference turns false once the object is destroyed, which is how the last check sees that
  // closing the panel removed the mask.
  const Ref<SceneObject> shown = masks.MaskInstance();
  masks.OnExit();
  Step();
  EXPECT_FALSE(shown);
}

// Counts the polygons that have an outline. A room that is not yet explored keeps its place in the
// list as an empty polygon.
int Revealed(const VerticesDrawingGraphic& rooms) {
  int shown = 0;
  for (const auto& polygon : rooms.Polygons()) shown += polygon.empty() ? 0 : 1;
  return shown;
}

TEST_F(HudTest, TheMinimapFillsAsRoomsAreExplored) {
  const Ref<VerticesDrawingGraphic> rooms = CornerRooms();
  ASSERT_TRUE(rooms);
  // Every room and every area has its slot from the start, so exploring fills slots and never adds
  // any.
  EXPECT_EQ(rooms->Polygons().size(), run->rooms.size() + run->areaDataList.size());
  const Vec4 before = rooms->RevealedBounds();
  GoTo("Fight");
  WinFight();
  RunFor(1);
  const Vec4 after = rooms->RevealedBounds();
  // The bounds hold the lower corner in x and y and the upper corner in z and w, so each product
  // is the area revealed.
  EXPECT_GT((after.z - after.x) * (after.w - after.y), (before.z - before.x) * (before.w - before.y));
  EXPECT_GE(Revealed(*rooms), 2);
}

// Checks the map shown between levels. A level has five floors, so each test starts on the fifth
// and moves on from there.
class FloorMapTest : public RunTest {
 protected:
  /// Clears the last floor of that level, and waits for the map.
  Ref<LevelViewModel> OpenMapAfter(int level) {
    StartAt(level, 5);
    // A run that would end after its last level.
    run->endDungeonLevel = 5;
    run->LoadNextLevelRoom();
    Step();
    // The map comes up only after the transition has settled. If it never does, the search below
    // finds nothing and the caller's own assertion stops the test.
    EXPECT_TRUE(RunUntil(&dungeon::RunShortcuts::IsSettled));
    Step(2);
    return Scenes::FindComponent<LevelViewModel>();
  }

  static std::string Flags(const LevelViewModel& map) {
    // Builds one entry for each node: the level, a colon, then a letter for each flag that is set,
    // in the fixed order c, p, v, g, s. "1:cps " is level 1, cleared, protected and selected. The
    // trailing space belongs to the expected strings.
    std::string flags;
    for (const auto& node : map.LevelItemList()) {
      flags += fmt::format("{}:{}{}{}{}{} ", node->NestData()->LevelID, node->HadCleared() ? "c" : "",
                           node->ProtectState() ? "p" : "", node->ValidNode() ? "v" : "", node->GrayState() ? "g" : "",
                           node->IsSelected() ? "s" : "");
    }
    return flags;
  }

  /// For each node of the map in turn, whether its cleared mark is drawn.
  static std::string ClearedMarks() {
    std::string marks;
    for (const Ref<SceneObject>& node : Scenes::FindObject("Content/Nodes")->Children()) {
      // Asks about the whole hierarchy, so a mark under a hidden parent counts as not drawn.
      marks += node->FindDescendant("Cleared")->IsActiveInHierarchy() ? "c" : "-";
    }
    return marks;
  }
};

TEST_F(FloorMapTest, AfterTheFirstLevelOnlyTheSecondIsOpenAndEnteringItLoadsIt) {
  const Ref<LevelViewModel> map = OpenMapAfter(1);
  ASSERT_TRUE(map);
  EXPECT_EQ(Flags(*map), "0:p 1:cps 2:v 3:g 4:g ");
  // The selected node is still the level just cleared, so there is nothing to enter until another
  // one is chosen.
  EXPECT_FALSE(map->CanEnterLevel());
  map->OnSelectItem(map->LevelItemList()[1]);
  EXPECT_EQ(map->SelectItem(), map->LevelItemList()[1]) << "the node the hero stands on is not chosen again";
  map->OnSelectItem(map->LevelItemList()[2]);
  EXPECT_EQ(map->CurrentPosition(), 2);
  EXPECT_FALSE(map->LevelItemList()[1]->IsSelected());
  ASSERT_TRUE(map->CanEnterLevel());
  map->EnterLevel();
  RunUntilPlaying();
  EXPECT_EQ(run->mainDungeonLevel, 2);
  // Five floors lie behind the hero, so the first floor of level 2 is the sixth of the run.
  EXPECT_EQ(run->FloorOfRun(), 6);
  EXPECT_FALSE(Scenes::Find("MapScene"));
}

// The way home is flagged cleared after the second level, as the map's rules have it, but it is no level that the run
// has cleared, and so it never wears the mark.
TEST_F(FloorMapTest, TheWayHomeNeverWearsTheClearedMark) {
  const Ref<LevelViewModel> map = OpenMapAfter(2);
  ASSERT_TRUE(map);
  EXPECT_EQ(Flags(*map), "0:c 1:cp 2:cps 3:v 4:g ");
  // The flags above give node 0 a c, while the marks give it a dash: the two must not be derived
  // from each other.
  EXPECT_EQ(ClearedMarks(), "-cc--");
}

TEST_F(FloorMapTest, AfterTheLastLevelTheRunGrowsHarderAndBeginsAgain) {
  const Ref<LevelViewModel> map = OpenMapAfter(4);
  ASSERT_TRUE(map);
  EXPECT_TRUE(map->IsLastLevel());
  EXPECT_EQ(run->currentDifficulty, 1);
  // Node 1 is still cleared and protected here, but it is valid as well, and that is what lets the
  // player choose it for the new round.
  EXPECT_EQ(Flags(*map), "0:v 1:cpv 2:cp 3:cp 4:cps ");
  map->OnSelectItem(map->LevelItemList()[1]);
  map->EnterLevel();
  RunUntilPlaying();
  EXPECT_EQ(run->mainDungeonLevel, 1);
  // The count of floors starts again with the round instead of going on from twenty.
  EXPECT_EQ(run->FloorOfRun(), 1);
}

}  // namespace
}  // namespace screens
