#include "player/control/player_motor.h"

#include "game_support/player_test.h"

namespace player {
namespace {

/// Solid blocks on the wall layer, as a room's props and walls are, a little north of the hero: their x from the
/// hero's, and their widths.
struct Obstacle {
  const char* name;
  std::vector<std::pair<float, float>> blocks;
  /// Whether a way leads past it, close beside the hero's line.
  bool passable;
};

void PrintTo(const Obstacle& obstacle, std::ostream* out) { *out << obstacle.name; }

/// The hero runs north, off the middle of what stands in the way, as a player steering by eye does: 0.3 m off the
/// middle of a torch stand, and 0.6 m off the middle of a doorway one tile wide, in front of its jamb.
class PlayerMotorTest : public PlayerTest, public testing::WithParamInterface<Obstacle> {};

TEST_P(PlayerMotorTest, TheHeroIsEasedRoundAnEdgeButHeldByAWall) {
  for (const auto& [x, width] : GetParam().blocks) {
    Spawn(fmt::format(R"({{"tag": "Wall", "layer": "Wall", "position": [{}, 0, {}],
                         "BoxCollider": {{"center": [0, 1, 0], "size": [{}, 2, 0.9]}}}})",
                      kStart.x + x, kStart.z + 1.5f, width));
  }
  Step(2);
  Input::PostKey(Key::W, true);
  RunFor(1.5f);
  Input::PostKey(Key::W, false);
  Step(2);
  const Vec3 went = hero->Self().Position() - kStart;
  if (GetParam().passable) {
    EXPECT_GT(went.z, 2.2f) << "the hero is held at the edge";
  } else {
    EXPECT_LT(went.z, 1.1f);
    EXPECT_NEAR(went.x, 0, 0.05f) << "a wall pushes the hero aside";
  }
}

INSTANTIATE_TEST_SUITE_P(Edges, PlayerMotorTest,
                         testing::Values(Obstacle{"TorchStand", {{0.3f, 0.9f}}, true},
                                         Obstacle{"OneTileDoorway", {{-2.4f, 5}, {3.6f, 5}}, true},
                                         Obstacle{"Wall", {{0, 8}}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace player
