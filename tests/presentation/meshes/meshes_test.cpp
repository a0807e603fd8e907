/*
 * Feeds outlines to the triangulator and fill amounts to two kinds of bar, then compares indices
 * and corners with values worked out by hand, building meshes on demand without stepping a frame.
 */
#include "presentation/meshes/slice_fill_image.h"
#include "presentation/meshes/sliced_mesh.h"
#include "presentation/meshes/wyrmvale_triangulator.h"
#include "support/engine_test.h"

namespace presentation {
namespace {

using MeshesTest = EngineTest;
using WyrmvaleTriangulator::CalculateTriangulate;

TEST_F(MeshesTest, TriangulatesUpToAHundredPoints) {
  const std::vector<Vec3> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  EXPECT_TRUE(std::ranges::equal(CalculateTriangulate(square, 2), std::array{3, 0, 1, 1, 2, 3}));

  std::vector<Vec3> star;
  // A hundred points, 3.6 degrees apart, alternate between radius 1 and 2. They make 98 triangles,
  // hence 294 indices; one more point must throw.
  for (float point = 0; point < 100; ++point) star.push_back(Yaw(point * 3.6f) * kForward * (1 + Repeat(point, 2)));
  MeshBuilder mesh;
  int vertexIndex = 0;
  WyrmvaleTriangulator::FillUIVertexHelper(vertexIndex, star, 1, mesh, kWhite);
  EXPECT_EQ(vertexIndex, 294);
  star.emplace_back(kRight);
  EXPECT_THROW(CalculateTriangulate(star, 1), std::out_of_range);
}

TEST_F(MeshesTest, BarsKeepTheirCaps) {
  const auto bar = Spawn(R"({"SlicedMesh": {"maxWidth": 2}})")->GetComponent<SlicedMesh>();
  // At fill 0.05 the bar is only 0.1 wide, so two caps of 0.1 would overlap and each shrinks to
  // half the width. A negative fill mirrors the bar.
  for (const auto& [fill, cap] : {std::pair(1.0f, 0.1f), {0.05f, 0.05f}, {-0.5f, -0.1f}}) {
    bar->SetFillAmount(fill);
    EXPECT_FLOAT_EQ(bar->BuildMesh().vertices[1].position.x, cap);
    EXPECT_FLOAT_EQ(bar->BuildMesh().vertices[3].position.x, 2 * fill);
  }

  const auto image = Spawn(R"({"rect": "left 200 30", "SliceFillImage": {"sprite": "BarFill", "fillAmount": 0.5}})")
                         ->GetComponent<Image>();
  const BatchVertex corner = image->GetMesh().vertices.rbegin()[1];
  EXPECT_FLOAT_EQ(corner.position.x, 100);
  EXPECT_EQ(corner.uv, image->GetSprite()->UvAt({1, 1}));
}

}  // namespace
}  // namespace presentation
