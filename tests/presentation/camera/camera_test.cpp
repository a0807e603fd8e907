#include "engine/render/camera.h"

#include "presentation/camera/camera_effect_controller.h"
#include "presentation/camera/camera_follow_controller.h"
#include "presentation/screen/screen_effect_controller.h"
#include "presentation/screen/screen_gray_effect.h"
#include "presentation/screen/stand_still_controller.h"
#include "support/engine_test.h"

namespace presentation {
namespace {

class CameraRigTest : public EngineTest {
 protected:
  bool Runs(std::string_view effect) const { return rig->FindDescendant(effect)->Active(); }

  Ref<SceneObject> rig = Spawn(R"({"base": "Camera/GameRig"})");
  Ref<CameraEffectController> effects = CameraEffectController::Instance();
  Ref<Camera> camera = effects->MainCamera();
};

TEST_F(CameraRigTest, RunsOneEffectOfEachKindAndRestoresTheCamera) {
  const float size = camera->OrthographicSize();
  for (const char* name : {"SmallShake", "BigShake", "AttackZoom", "Unknown", ""}) effects->AddCameraEffect(name);
  Step(3);
  EXPECT_FALSE(Runs("BigShake"));
  EXPECT_FALSE(IsZero(camera->Self().LocalPosition()));
  EXPECT_LT(camera->OrthographicSize(), size);

  effects->ReleaseAllEffect();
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
  Time::SetScale(0.01f);
  Step(30);
  EXPECT_FALSE(Runs("SmallShake") || Runs("AttackZoom"));
}

TEST_F(CameraRigTest, FollowsAheadOfItsTargetUnlessStopped) {
  const auto follower = CameraFollowController::Instance();
  follower->target = Spawn(R"({"position": [4, 0, 0]})");
  follower->UpdateMoveDirection({0, 5, 1});
  follower->stopFollow = true;
  Step(5);
  EXPECT_TRUE(IsZero(rig->Position()));
  follower->stopFollow = false;
  RunFor(5);
  EXPECT_LT(glm::distance(rig->Position(), Vec3(4, 0, 0.9f)), 0.01f);

  follower->KeepInView(Spawn(R"({"position": [4, 0, 10]})"));
  RunFor(5);
  EXPECT_LT(glm::distance(rig->Position(), Vec3(4, 0, 5.9f)), 0.01f) << "halfway to what is kept in view";
  follower->KeepInView(nullptr);
  RunFor(5);
  EXPECT_LT(glm::distance(rig->Position(), Vec3(4, 0, 0.9f)), 0.01f);
}

TEST_F(CameraRigTest, GreyShowsOnlyWhileEnabledAndBlended) {
  const auto grey = camera->GetComponent<ScreenGrayEffect>();
  grey->ChangeToGray();
  Step();
  EXPECT_FALSE(camera->ScreenEffect());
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
  RunFor(0.6f);
  hitStop->StartStandStill(0.1f);
  Step(3);
  EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
  Step(5);
  EXPECT_EQ(Time::Scale(), 1);
  hitStop->StartStandStill(0.1f);
  EXPECT_FALSE(hitStop->IsEffectActive());

  RunFor(0.6f);
  hitStop->StartStandStill(5);
  Step(2);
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
  EXPECT_TRUE(hurt->Active());
  screen->SetEnableLowHp(true);
  screen->PlayHurtAnimation();
  EXPECT_FALSE(hurt->Active());
}

}  // namespace
}  // namespace presentation
