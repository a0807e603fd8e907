/*
 * Moves objects one metre a frame and checks what their trails leave behind: the starting point of
 * a trail, a limited row of ghosts, and a ribbon that stops growing and fades.
 */
#include "presentation/trails/better_trail_emitter.h"
#include "presentation/trails/smooth_trail_render.h"
#include "presentation/trails/vertex_particle.h"
#include "support/engine_test.h"

namespace presentation {
namespace {

class TrailsTest : public EngineTest {
 protected:
  void Walk(SceneObject& object, int metres) {
    for (int metre = 0; metre < metres; ++metre) {
      object.Translate(kForward);
      // A frame after each metre lets the trail scripts see the places in between, not just the
      // end.
      Step();
    }
  }
};

TEST_F(TrailsTest, AnEmitterRemembersWhereEachOfItsTrailsBegan) {
  const auto sword = Spawn(R"({"position": [1, 0, 0], "BetterTrailEmitter": {}})");
  const auto emitter = sword->GetComponent<BetterTrailEmitter>();
  Step();
  Walk(*sword, 3);
  EXPECT_EQ(emitter->StartPosition(), Vec3(1, 0, 0));
  // Hiding and showing the sword begins a new trail, so its start moves to z 3.
  sword->SetActive(false);
  sword->SetActive(true);
  EXPECT_EQ(emitter->StartPosition(), Vec3(1, 0, 3));
}

TEST_F(TrailsTest, OneRollLeavesALimitedRowOfGhostsThatStayBehind) {
  const auto knight = Spawn(
      R"({"base": "Figure/Knight", "/Ghosts": {"base": "Effect/Afterimages", "VertexParticle": {"maxEmitCount": 2}}})");
  const auto ghosts = knight->GetComponentInChildren<VertexParticle>();
  Step();
  const SceneObject& first = ghosts->Self().Child(0);
  ghosts->Emit(true, false);
  Walk(*knight, 5);
  EXPECT_TRUE(first.Active());
  // The ghost stays where the first metre ended, although it is a descendant of the knight, who is
  // by now at z 5.
  EXPECT_EQ(first.Position(), kForward);
  Walk(*knight, 40);
  EXPECT_FALSE(first.Active());
  ghosts->Emit(true, false);
  Walk(*knight, 1);
  EXPECT_TRUE(first.Active());
}

TEST_F(TrailsTest, AFullRibbonStopsGrowingAndStillFadesAway) {
  const auto ribbon = Spawn(R"({"SmoothTrailRender": {"lifetime": 2}})")->GetComponent<SmoothTrailRender>();
  Walk(ribbon->Self(), 100);
  // The walk overruns the limit on saved points, so the length stays at its cap.
  EXPECT_EQ(ribbon->DisplayedPoints(), (SmoothTrailRender::kMaxSavedPoints - 3) * 4);
  ribbon->SetEmit(false);
  RunFor(1);
  // Half of the lifetime of 2 has passed; soon after the rest, the ribbon is destroyed.
  EXPECT_NEAR(ribbon->Alpha(), 0.5f, 0.02f);
  RunFor(1.1f);
  EXPECT_FALSE(ribbon);
}

}  // namespace
}  // namespace presentation
