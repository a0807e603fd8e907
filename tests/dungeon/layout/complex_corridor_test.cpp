/*
 * Draws one bent corridor and checks its corners, the cells it covers, what it writes to a grid,
 * and that a start it does not know is refused.
 */
#include "dungeon/layout/complex_corridor.h"

#include "support/engine_test.h"

namespace dungeon {
namespace {

using ComplexCorridorTest = EngineTest;
using Shape = ComplexCorridor::CorridorType;

TEST_F(ComplexCorridorTest, BendsInStraightLegsAndMarksOnlyCellsOnTheGrid) {
  const auto corridor = std::make_shared<ComplexCorridor>();
  corridor->CreateRootNode({0, 0});
  EXPECT_FALSE(corridor->ContainsPoint(0, 0));
  corridor->ConnectCorridorPoint({0, 0}, {5, 7}, ComplexCorridor::Bottom);

  std::vector<std::tuple<int, int, Shape>> corners;
  for (const auto& point : corridor->ConnectPoints()) corners.emplace_back(point->x, point->y, point->Type());
  // The way goes up 4 cells, across 5 and up the last 3, so the two bends lie at row 4.
  EXPECT_EQ(corners, (decltype(corners){
                         {0, 0, Shape::Vertical}, {0, 4, Shape::SE}, {5, 4, Shape::NW}, {5, 7, Shape::Vertical}}));
  EXPECT_TRUE(corridor->ContainsPoint(3, 4));
  EXPECT_FALSE(corridor->ContainsPoint(3, 5));

  // The grid has columns 0 to 3, so the cells from 4,4 onwards lie outside it and must be skipped.
  FloorGrid grid({4, 8});
  corridor->UpdateCorridorMapData(grid);
  EXPECT_EQ(grid.GetPoint(3, 4), corridor);
  EXPECT_TRUE(grid.IsFree({0, 5}, {3, 7}));

  EXPECT_EQ(corridor->ConnectCorridorPoint({9, 9}, {9, 12}, ComplexCorridor::Bottom), nullptr);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Invalid target position")));
}

}  // namespace
}  // namespace dungeon
