/*
 * Checks that a thing added under a category lights the markers along its chain, is counted once,
 * and goes out again when removed.
 */
#include "data/red_points/red_point_manager.h"

#include "support/engine_test.h"

namespace data {
namespace {

class RedPointTest : public EngineTest {
 protected:
  // Two links: the category feeds DailyMissionIcon, which passes on to MainMenuMissionIcon. Only
  // the first is fed directly.
  const Value markers = Spawn(R"({"RedPointManager": {
    "itemArray": [{"category": "DailyMissionItem", "observerNodes": ["DailyMissionIcon"]}],
    "observerArray": [{"observer": "DailyMissionIcon", "nextNodeItems": ["MainMenuMissionIcon"]},
                      {"observer": "MainMenuMissionIcon"}]}})")
                            ->GetComponent<RedPointManager>();
};

TEST_F(RedPointTest, AThingCountsOnceAllTheWayUp) {
  std::vector<std::string> notices;
  RedPointManager::Instance()->PropertyChanged.Add(
      this, [&](Object&, PropertyName name) { notices.emplace_back(name.View()); });
  RedPointUtility::AddItem(BaseNodeType::DailyMissionItem, this);
  // The same object again changes nothing: the four notices below come from the first call.
  RedPointUtility::AddItem(BaseNodeType::DailyMissionItem, this);
  EXPECT_THAT(notices, testing::ElementsAre("DailyMissionIcon", "DailyMissionCount", "MainMenuMissionIcon",
                                            "MainMenuMissionCount"));
  EXPECT_TRUE(markers.Get("MainMenuMissionIcon").As<bool>());

  // One removal is enough although the object was added twice.
  RedPointUtility::RemoveItem(BaseNodeType::DailyMissionItem, this);
  EXPECT_FALSE(markers.Get("MainMenuMissionIcon").As<bool>());
}

TEST_F(RedPointTest, ACountShowsAtMost99) {
  // Objects are told apart by identity, so 150 equal ones count as 150 before the limit.
  const std::vector<Object> missions(150);
  for (const Object& mission : missions) RedPointUtility::AddItem(BaseNodeType::DailyMissionItem, mission);
  EXPECT_EQ(markers.Get("MainMenuMissionCount").As<int>(), 99);
}

}  // namespace
}  // namespace data
