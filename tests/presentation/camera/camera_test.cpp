/*
 * Spawns the camera rig and screen scripts, advances simulated frames or seconds, and checks
 * positions, view sizes and the time scale. The rig tests share one fixture whose rig, effect
 * controller and camera are set up in order. Follow tests set a target, let the camera settle and
 * then compare the rig's place, or the ground under the view's corners, with values worked out by
 * hand. The hit-feel tests need no rig and watch the global time scale or the hurt flash instead.
 */
#include "engine/render/camera.h"

#include "presentation/camera/camera_effect_controller.h"
#include "presentation/camera/camera_follow_controller.h"
#include "presentation/screen/screen_effect_controller.h"
#include "presentation/screen/screen_gray_effect.h"
#include "presentation/screen/stand_still_controller.h"
#include "support/engine_test.h"

namespace presentation {
namespace {

// Members initialise in declaration order: the rig is spawned before the controller is looked up,
// and the camera is read through the controller, so do not reorder them.
class CameraRigTest : public EngineTest {
 protected:
  // The lookup is dereferenced at once, so the name must exist somewhere below the rig.
  bool Runs(std::string_view effect) const { return rig->FindDescendant(effect)->Active(); }

  Ref<SceneObject> rig = Spawn(R"({"base": "Camera/GameRig"})");
  Ref<CameraEffectController> effects = CameraEffectController::Instance();
  Ref<Camera> camera = effects->MainCamera();
};

TEST_F(CameraRigTest, RunsOneEffectOfEachKindAndRestoresTheCamera) {
  const float size = camera->OrthographicSize();
  // BigShake comes second to SmallShake and must not start while that runs. AttackZoom is of
  // another kind, so it runs beside the shake. The unknown and empty names must do no harm.
  for (const char* name : {"SmallShake", "BigShake", "AttackZoom", "Unknown", ""}) effects->AddCameraEffect(name);
  Step(3);
  EXPECT_FALSE(Runs("BigShake"));
  EXPECT_FALSE(IsZero(camera->Self().LocalPosition()));
  EXPECT_LT(camera->OrthographicSize(), size);

  effects->ReleaseAllEffect();
  // Removing an effect that was already released must leave it able to start again below.
  effects->RemoveCameraEffect("BigShake");
  EXPECT_TRUE(IsZero(camera->Self().LocalPosition()));
  EXPECT_EQ(camera->OrthographicSize(), size);
  effects->AddCameraEffect("BigShake");
  EXPECT_TRUE(Runs("BigShake"));
}

TEST_F(CameraRigTest, EffectsFreezeInAPauseButNotInSlowMotion) {
  Time::SetScale(0);
  effects->AddCameraEffect("SmallShake");
  effects->AddCameraEffect("AttackZoom");
  Step(60);
  EXPECT_TRUE(Runs("SmallShake") && Runs("AttackZoom"));
  // Thirty frames at this scale hold hardly any game time, yet both effects end. Their clock
  // therefore ignores the scale unless it is exactly zero.
  Time::SetScale(0.01f);
  Step(30);
  EXPECT_FALSE(Runs("SmallShake") || Runs("AttackZoom"));
}

TEST_F(CameraRigTest, FollowsAheadOfItsTargetUnlessStopped) {
  const auto follower = CameraFollowController::Instance();
  follower->target = Spawn(R"({"position": [4, 0, 0]})");
  // The upward 5 must not count: the rig settles 0.9 along z from its target, at height 0.
  follower->UpdateMoveDirection({0, 5, 1});
  follower->stopFollow = true;
  Step(5);
  EXPECT_TRUE(IsZero(rig->Position()));
  follower->stopFollow = false;
  RunFor(5);
  EXPECT_LT(glm::distance(rig->Position(), Vec3(4, 0, 0.9f)), 0.01f);

  follower->KeepInView(Spawn(R"({"position": [4, 0, 10]})"));
  RunFor(5);
  // The midpoint between z 0 and z 10 is 5, and the lead of 0.9 is added to it, giving 5.9.
  EXPECT_LT(glm::distance(rig->Position(), Vec3(4, 0, 5.9f)), 0.01f) << "halfway to what is kept in view";
  follower->KeepInView(nullptr);
  RunFor(5);
  EXPECT_LT(glm::distance(rig->Position(), Vec3(4, 0, 0.9f)), 0.01f);
}

// The ground under each corner of the view, as the lowest and the highest x and z.
std::pair<Vec2, Vec2> GroundInView(const Camera& camera) {
  // Starting from inverted extremes lets the first corner set both ends.
  Vec2 low(1e9f), high(-1e9f);
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    const Vec3 point = camera.ViewportToWorldPoint(Vec3(corner, 0));
    const Vec3 forward = camera.Self().Forward();
    // Slides the corner along the view direction until its height is 0. From height 10 with
    // forward.y at -0.5 the factor is -20, so the point moves 20 forward and drops by 10. The view
    // must not be level, and using one direction for four corners suits an orthographic camera.
    const Vec3 ground = point - forward * (point.y / forward.y);
    low = glm::min(low, Vec2(ground.x, ground.z));
    high = glm::max(high, Vec2(ground.x, ground.z));
  }
  return {low, high};
}

TEST_F(CameraRigTest, KeepsTheViewOverItsBoundsAndNarrowsAViewThatIsTooWide) {
  const auto bounded = Spawn(R"({"base": "Camera/GameRig",
    "CameraFollowController": {"keepInBounds": true, "boundsMin": [0, 0], "boundsMax": [40, 30]}})");
  const auto follower = bounded->GetComponent<CameraFollowController>();
  // This rig is spawned beside the fixture's, so its own follower and camera are used rather than
  // the shared instance.
  const Camera& view = *bounded->GetComponentInChildren<Camera>();
  const float size = view.OrthographicSize();
  const auto target = Spawn("{}");
  follower->target = target;
  const std::pair<Vec3, const char*> places[] = {
      {{-20, 0, -20}, "south-west"}, {{60, 0, 50}, "north-east"}, {{20, 0, 15}, "middle"}};
  for (const auto& [place, name] : places) {
    target->SetPosition(place);
    RunFor(5);
    const auto [low, high] = GroundInView(view);
    EXPECT_GE(low.x, -0.01f) << name;
    EXPECT_GE(low.y, -0.01f) << name;
    EXPECT_LE(high.x, 40.01f) << name;
    EXPECT_LE(high.y, 30.01f) << name;
  }
  // On the default screen the bounds are kept by moving the view alone, without zooming.
  EXPECT_EQ(view.OrthographicSize(), size);

  // Wider than the bounds: the view is narrowed to their width, and centred on them.
  GetHost().SetScreenSize({2400, 600});
  RunFor(1);
  const auto [low, high] = GroundInView(view);
  EXPECT_LT(view.OrthographicSize(), size);
  EXPECT_NEAR(low.x, 0, 0.01f);
  EXPECT_NEAR(high.x, 40, 0.01f);
}

// Bounds may reach past a place's edge for the view to follow a hero there; a wide screen still shows no more ground
// across than the widest view, so the view over the middle keeps to the place.
TEST_F(CameraRigTest, AWideScreenShowsNoMoreGroundAcrossThanTheWidestView) {
  const auto bounded = Spawn(R"({"base": "Camera/GameRig",
    "CameraFollowController": {"keepInBounds": true, "boundsMin": [-4, 0], "boundsMax": [40, 30], "widestView": 40}})");
  const auto follower = bounded->GetComponent<CameraFollowController>();
  const Camera& view = *bounded->GetComponentInChildren<Camera>();
  const auto target = Spawn("{}");
  follower->target = target;
  GetHost().SetScreenSize({2400, 600});
  // A view 40 wide round x 36 would span 16 to 56, so it is pushed back to 0 to 40. Round x -10 it
  // is pushed to -4 to 36.
  for (const float x : {36.0f, -10.0f}) {
    target->SetPosition({x, 0, 15});
    RunFor(5);
    const auto [low, high] = GroundInView(view);
    EXPECT_NEAR(high.x - low.x, 40, 0.01f);
    EXPECT_NEAR(x > 0 ? high.x : low.x, x > 0 ? 40 : -4, 0.01f) << "the view reaches the bounds on either side";
  }
}

TEST_F(CameraRigTest, GreyShowsOnlyWhileEnabledAndBlended) {
  const auto grey = camera->GetComponent<ScreenGrayEffect>();
  grey->ChangeToGray();
  Step();
  EXPECT_FALSE(camera->ScreenEffect());
  // Turning grey is not enough while nothing is blended in; the blend has to rise above zero.
  grey->blend = 0.5f;
  Step();
  EXPECT_TRUE(camera->ScreenEffect());
  grey->SetEnabled(false);
  EXPECT_FALSE(camera->ScreenEffect());
}

using HitFeelTest = EngineTest;

TEST_F(HitFeelTest, HitStopLastsRealTimeAndCoolsDown) {
  const auto hitStop = Spawn(R"({"TimeController": {}, "StandStillController": {"curve": 0.1, "idleTime": 0.5}})")
                           ->GetComponent<StandStillController>();
  // Outlasts the idle time of 0.5, so that the first stop is accepted.
  RunFor(0.6f);
  hitStop->StartStandStill(0.1f);
  Step(3);
  EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
  // Eight frames in all outlast 0.1 real seconds. Measured in game time at a tenth of the speed,
  // the stop would still hold.
  Step(5);
  EXPECT_EQ(Time::Scale(), 1);
  hitStop->StartStandStill(0.1f);
  EXPECT_FALSE(hitStop->IsEffectActive());

  RunFor(0.6f);
  hitStop->StartStandStill(5);
  Step(2);
  // Disabling the script in the middle of a long stop must give the speed back at once, or the
  // game would stay slow.
  hitStop->SetEnabled(false);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HitFeelTest, ASecondHurtProlongsTheFlashAndLowHealthReplacesIt) {
  const auto hurt = Spawn(R"({"base": "UI/ScreenEffects"})")->Find("Hurt");
  const auto screen = ScreenEffectController::Instance();
  for (int hit = 0; hit < 2; ++hit) {
    screen->PlayHurtAnimation();
    RunFor(0.3f);
  }
  // By now 0.6 seconds have passed since the first hit but only 0.3 since the second, which keeps
  // the flash showing.
  EXPECT_TRUE(hurt->Active());
  screen->SetEnableLowHp(true);
  screen->PlayHurtAnimation();
  EXPECT_FALSE(hurt->Active());
}

}  // namespace
}  // namespace presentation
