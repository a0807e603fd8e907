/*
 * Builds small models from JSON and measures the resulting meshes: enclosed volume, joint,
 * position, colour and shading at the corners. Each test mounts its model under a new numbered
 * name and loads it like any other asset, so parsing, inclusion, palettes and error reports are
 * all exercised on the way.
 */
#include "engine/assets/model/model.h"

#include <algorithm>

#include "engine/assets/content.h"
#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// Positive only when the surface is closed and faces outward.
float Volume(const Mesh& mesh) {
  float volume = 0;
  for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
    // Moving the mesh by 1 on each axis does not alter the volume of a closed surface. It matters
    // for an open one: a missing face in a plane through the origin would add 0 anyway and go
    // unnoticed.
    const auto corner = [&](size_t offset) { return mesh.Vertices()[mesh.Indices()[i + offset]].position + 1.0f; };
    // Each triangle forms a tetrahedron with the origin, and its signed sixth is added. Triangles
    // facing inward count negative.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

class ModelTest : public EngineTest {
 protected:
  std::shared_ptr<Mesh> Build(const std::string& model) {
    // The number goes up before use, so the first model of a test is Trial1, a name that some
    // tests rely on. A model with a mistake gives null.
    Content::Mount(fmt::format("models/Trial{}.json", ++built), model);
    return Assets::Load<Mesh>(fmt::format("Trial{}", built));
  }

  int built = 0;
};

TEST_F(ModelTest, EveryShapeIsClosedAndFacesOutward) {
  // The volumes follow from geometry. The bevelled box of 8 loses 12 edges of 0.02 × 1.6 and 8
  // corners of 0.0067, which leaves 7.56. A lathe with 4 sides and radius 1 has a square section
  // of area 2. The thin bevelled outline is two frustums between areas 1 and 0.64, each 0.0813. In
  // the last case four mirrored places hold a box of 1 and one of half its size: 4 × 1.125 = 4.5.
  const std::pair<const char*, float> cases[] = {
      {R"("box": [1, 2, 3], "bevel": 0)", 6},
      {R"("box": 2, "bevel": 0.2)", 7.56f},
      {R"("box": 1, "bevel": 0, "taper": 0)", 1.0f / 3},
      {R"("sphere": 2, "sides": 64)", 4.18f},
      {R"("cone": [1, 0, 3], "sides": 64)", 3.14f},
      {R"("lathe": [[1, 1], [1, 0]], "sides": 4)", 2},
      {R"("outline": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 1)", 3},
      {R"("outline": [[0, 0], [1, 0], [1, 1], [0, 1]], "depth": 0.2, "bevel": 0.1)", 0.163f},
      {R"("tube": [[0, 0, 0, 1], [0, -1, 0, 1], [0, -2, 0, 1]], "sides": 4)", 4},
      {R"("box": 1, "bevel": 0, "at": 2, "mirror": "xz", "repeat": {"count": 2, "scale": 0.5})", 4.5f},
  };
  for (const auto& [shape, volume] : cases) {
    EXPECT_NEAR(Volume(*Build(fmt::format(R"({{"shapes": [{{{}}}]}})", shape))), volume, 0.02f) << shape;
  }
}

TEST_F(ModelTest, MirroredShapesFollowTheOtherJointInTheModelsProportions) {
  Content::Mount("rigs/Arms.json", R"({"joints": {"Root": {}, "ArmR": {"parent": "Root", "at": [1, 0, 0]}}})");
  // The model moves the rig's joint to (3, 1, 0) and the shape adds 1 along x; doubled and
  // mirrored that is (-8, 2, 0). The rig names just ArmR, and ArmL comes from the mirroring.
  const auto mesh = Build(R"({"rig": "Arms", "scale": 2, "joints": {"ArmR": {"at": [3, 1, 0]}},
                              "shapes": [{"box": 0.01, "at": [1, 0, 0], "joint": "ArmR", "mirror": "x"}]})");
  const Vertex& last = mesh->Vertices().back();
  EXPECT_EQ(mesh->Joints().at(last.joint).name, "ArmL");
  EXPECT_LT(glm::distance(last.position, Vec3(-8, 2, 0)), 0.05f);

  // The torch's own offset is scaled too: the joint lies at (-6, 2, 0), and 1 upward becomes 2.
  const auto figure = Spawn(R"({"model": "Trial1", "/#ArmL": {"/Torch": {"position": [0, 1, 0]}}})");
  EXPECT_EQ(figure->Find("Root/ArmL/Torch")->Position(), Vec3(-6, 4, 0));
}

TEST_F(ModelTest, WhoeverIncludesOrExtendsAModelDecidesItsColours) {
  Content::Mount("models/Gem.json", R"({"palette": {"gem": "#ff0000", "rim": "gem*0.5"},
      "shapes": [{"name": "stone", "box": 9, "color": "gem"}, {"box": 1, "color": "rim", "glow": 1}]})");
  // The rim is half the gem's colour, so a gem replaced by pure blue must give 0.5, whichever side
  // replaces it.
  const Color blue{0, 0, 0.5f, 1};
  EXPECT_EQ(Build(R"({"palette": {"gem": "#0000ff"}, "shapes": [{"model": "Gem"}]})")->Vertices().back().color, blue);
  EXPECT_EQ(Build(R"({"shapes": [{"model": "Gem", "palette": {"gem": "#0000ff"}}]})")->Vertices().back().color, blue);

  const auto variant = Build(R"({"base": "Gem", "without": ["stone"], "palette": {"gem": "#0000ff"}})");
  EXPECT_EQ(variant->Vertices().front().color, blue);
  // Without the stone of size 9 just the rim box of size 1 is left.
  EXPECT_EQ(variant->LocalBounds().Size(), Vec3(1));
}

TEST_F(ModelTest, ACornerIsDarkerThanTheSameSurfaceInTheOpen) {
  // The first vertex is the same corner of the first box in both builds; the slab in the second
  // touches that box from below.
  const Color open = Build(R"({"shapes": [{"box": 1}]})")->Vertices().front().color;
  const Color cornered =
      Build(R"({"shapes": [{"box": 1}, {"box": [4, 1, 4], "at": [0, -1, 0]}]})")->Vertices().front().color;
  EXPECT_LT(cornered.r, open.r * 0.9f);
}

/// A neighbour darkens only what lies within a hand's breadth of it, however it is turned and stretched: a stretched
/// group makes a turned shape slanted, the hardest shape to bound, and the corners here lie over a turned beam, far
/// outside the beam's own unturned box.
TEST_F(ModelTest, ATurnedAndStretchedNeighbourDarkensTheCornersItReaches) {
  // The darkest corner of the first shape's bottom: the neighbour's own lie lower.
  const auto underside = [](const Mesh& mesh) {
    float darkest = 1;
    for (const Vertex& vertex : mesh.Vertices()) {
      // The box's bottom lies at -0.5, while the neighbours reach down to -1 or lower, so the
      // height keeps their undersides out.
      if (vertex.normal.y < -0.9f && vertex.position.y > -0.51f) darkest = std::min(darkest, vertex.color.r);
    }
    return darkest;
  };
  const float open = underside(*Build(R"({"shapes": [{"box": 1, "bevel": 0}]})"));
  // Stretching halves the neighbour's height to 0.5. Placed 0.75 below, its top touches the box at
  // -0.5; placed 1 below, it leaves a gap of 0.25, which must have no effect at all. The turned
  // beam, stretched along z, runs from (-1.5, 3) right under the origin.
  const struct {
    const char* neighbour;
    float below;
    bool darkens;
  } cases[] = {
      {R"("box": [8, 1, 1], "bevel": 0)", 0.75f, true},
      {R"("box": [8, 1, 1], "bevel": 0)", 1.0f, false},
      {R"("sphere": [8, 1, 1], "sides": 24)", 0.75f, true},
      {R"("sphere": [8, 1, 1], "sides": 24)", 1.0f, false},
  };
  for (const auto& [neighbour, below, darkens] : cases) {
    SCOPED_TRACE(fmt::format("{} at {} below", neighbour, below));
    const float shaded = underside(*Build(fmt::format(
        R"({{"shapes": [{{"box": 1, "bevel": 0}}, {{"at": [-1.5, -{}, 3], "stretch": [1, 0.5, 2],
            "group": [{{{}, "turn": [0, 45, 0]}}]}}]}})",
        below, neighbour)));
    if (darkens) {
      EXPECT_LT(shaded, open * 0.9f);
    } else {
      EXPECT_EQ(shaded, open);
    }
  }
}

TEST_F(ModelTest, MistakesAreNamed) {
  // The first case works because it is itself mounted as Trial1, so it has to stay first.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"shapes": [{"model": "Trial1"}]})", "includes itself"},
      {R"({"shapes": [{"model": "Nope"}]})", "unknown model \"Nope\""},
      {R"({"shapes": [{"box": 1, "color": "nope"}]})", "unknown colour \"nope\""},
      {R"({"shapes": [{"box": 1, "joint": "Nope"}]})", "unknown joint \"Nope\""},
      {R"({"joints": {"A": {}, "B": {"parent": "B"}}})", "unknown joint \"B\""},
  };
  for (const auto& [model, message] : cases) {
    EXPECT_EQ(Build(model), nullptr);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace engine
