#include "engine/render/draw_list.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

using DrawListTest = EngineTest;

// Quads are written as they come, past whatever the list holds already, and get their triangles when the run ends.
TEST_F(DrawListTest, ARunOfQuadsGetsTrianglesForEachPastThoseBeforeItAndAnEmptyRunIsDropped) {
  Batch before;
  before.AddQuad({{0, 0, 0}}, {{0, 1, 0}}, {{1, 1, 0}}, {{1, 0, 0}});
  DrawList list;
  list.Add(before, Mat4(1), 0);
  const auto quad = [&](float x) { list.AddQuad({{x, 0, 0}}, {{x, 1, 0}}, {{x + 1, 1, 0}}, {{x + 1, 0, 0}}); };
  // Room for one quad, and three given.
  list.BeginQuads(nullptr, nullptr, nullptr, std::nullopt, 0);
  for (const float x : {2, 4, 6}) quad(x);
  list.EndQuads();
  list.BeginQuads(nullptr, nullptr, nullptr, std::nullopt, 0, 8);
  list.EndQuads();
  list.BeginQuads(nullptr, nullptr, nullptr, std::nullopt, 0, 8);
  quad(9);
  list.EndQuads();

  EXPECT_THAT(list.Indices(), ElementsAre(0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 8, 9, 10, 8, 10, 11, 12, 13, 14, 12, 14,
                                          15, 16, 17, 18, 16, 18, 19));
  ASSERT_EQ(list.BlendedItems().size(), 3);
  EXPECT_EQ(list.BlendedItems()[1].firstIndex, 6);
  EXPECT_EQ(list.BlendedItems()[1].indexCount, 18);
  EXPECT_EQ(list.BlendedItems()[2].firstIndex, 24);
  EXPECT_EQ(list.BlendedItems()[2].indexCount, 6);
  ASSERT_EQ(list.Vertices().size(), 20);
  EXPECT_EQ(list.Vertices()[8].position, Vec3(4, 0, 0));
  EXPECT_EQ(list.Vertices()[18].position, Vec3(10, 1, 0));
}

}  // namespace
}  // namespace engine
