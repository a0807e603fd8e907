#include "engine/render/material.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/system/preferences.h"
#include "presentation/color/color_setter.h"
#include "presentation/particles/configurable_fx.h"
#include "presentation/particles/particle_player.h"
#include "presentation/particles/particle_pool.h"
#include "presentation/quality/graphic_quality_manager.h"
#include "support/engine_test.h"

namespace presentation {
namespace {

class ParticlesTest : public EngineTest {
 protected:
  Ref<ParticleSystem> SpawnFx(std::string_view json) { return Spawn(json)->GetComponent<ParticleSystem>(); }

  Ref<ParticlePool> pool = Spawn(R"({"base": "System/ParticlePool"})")->GetComponent<ParticlePool>();
  Ref<SceneObject> hit = Templates::Load("Effect/Hit");
};

TEST_F(ParticlesTest, AFullPoolRestartsItsOldestAndTakesAllBack) {
  pool->RegisterTemplate(hit, 2);
  const auto first = pool->CreateFx(hit, kUp), second = pool->CreateFx(hit, kUp);
  RunFor(0.4f);
  EXPECT_EQ(pool->CreateFx(hit, kRight), first);
  EXPECT_EQ(first->Position(), kRight);
  RunFor(0.2f);
  EXPECT_TRUE(first->Active());
  EXPECT_FALSE(second->Active());
}

TEST_F(ParticlesTest, PoolsSurviveLostInstancesAndStraysAreDestroyed) {
  const auto stray = pool->CreateFx(hit, kUp);
  Destroy(pool->CreateFxDynamic(hit, kUp));
  RunFor(1);
  EXPECT_FALSE(stray);
  EXPECT_TRUE(pool->CreateFx(hit, kUp));
  EXPECT_FALSE(pool->CreateFxDynamic(nullptr, kUp));
}

TEST_F(ParticlesTest, SmoothStopHidesLaterUnlessPlayedAgain) {
  const auto fire = SpawnFx(R"({"base": "Effect/Fire"})");
  ParticlePlayer::StopSmoothFx(fire);
  ParticlePlayer::PlaySmoothFx(fire);
  RunFor(1);
  ParticlePlayer::StopSmoothFx(fire);
  Step();
  EXPECT_GT(fire->ParticleCount(), 0);
  RunFor(1);
  EXPECT_FALSE(fire->Self().Active());
}

TEST_F(ParticlesTest, AStaticEffectStaysBehindAndComesBackToItsPivot) {
  const auto owner = Spawn(R"({"position": [5, 0, 0], "/Pivot": {"position": [0, 0, 1]},
      "/Fx": {"base": "Effect/Dust", "active": false, "ParticleDestroyer": {"onlyDisable": true}}})");
  const auto fx = owner->Find("Fx"), pivot = owner->Find("Pivot");
  std::vector<GenericEffectConfig> list{
      {.playPoint = 0.5f, .fx = fx->GetComponent<ParticleSystem>(), .fxPivot = pivot, .staticPosition = true}};
  ConfigurableFxUtility::UpdateAttackFx(0.4f, list);
  EXPECT_FALSE(fx->Active());
  ConfigurableFxUtility::UpdateAttackFx(0.5f, list);
  owner->SetPosition({});
  EXPECT_EQ(fx->Position(), Vec3(5, 0, 1));
  RunFor(1);
  EXPECT_EQ(fx->Parent(), pivot);
}

TEST_F(ParticlesTest, StopLoopFxEndsAtTheFirstOneShot) {
  std::vector<GenericEffectConfig> list;
  for (const bool loops : {true, false, true})
    list.push_back({.fx = SpawnFx(R"({"ParticleSystem": {}})"), .loopEffect = loops});
  ConfigurableFxUtility::StopLoopFx(list);
  EXPECT_FALSE(list[0].fx->Self().Active());
  EXPECT_TRUE(list[2].fx->Self().Active());
}

TEST_F(ParticlesTest, SettersTakeTheColoursOrFallBackFromTheTag) {
  const auto fx = SpawnFx(R"({"ParticleSystem": {}, "EffectColorSetter": {},
      "GradientColorSetter": {"gradient": ["#fff", "#fff", "#fff0"]},
      "FxStartColorConfigSetter": {"defaultColor": "#000", "configs": {"Ice": "#00f"}}})");
  const Color red{1, 0, 0}, blue{0, 0, 1};
  fx->GetComponent<EffectColorSetter>()->SetColor(red, blue, "Ice", fx->Self());
  EXPECT_EQ(fx->StartColor(), blue);
  EXPECT_EQ(fx->ColorOverLife(), Gradient({{0, red}, {0.5f, blue}, {1, blue.WithAlpha(0)}}));
  fx->GetComponent<EffectColorSetter>()->SetColor(red, blue, "Unlisted", fx->Self());
  EXPECT_EQ(fx->StartColor(), kBlack);
}

TEST_F(ParticlesTest, EachQualityShowsMoreOfAPooledEffectAndIsKept) {
  const auto quality = Spawn(R"({"base": "System/GraphicQuality"})")->GetComponent<GraphicQualityManager>();
  const auto explosion = Templates::Load("Effect/Explosion");
  pool->RegisterTemplate(explosion, 1);
  Step();
  quality->ChangeLeftQuality();
  size_t layersBefore = 0;
  for (int level = 0; level < 3; ++level, quality->ChangeRightQuality()) {
    const size_t layers = pool->CreateFx(explosion, kUp)->GetComponentsInChildren<ParticleSystem>().size();
    EXPECT_GT(layers, std::exchange(layersBefore, layers));
  }
  EXPECT_EQ(Preferences::GetInt("Quality"), 2);

  Restart();
  Spawn(R"({"GraphicQualityManager": {"graphicsShaderLevel": 20}})");
  Step();
  EXPECT_EQ(Preferences::GetInt("Quality"), 1);
}

TEST_F(ParticlesTest, ClippersShareOneMaterialForEachMask) {
  const auto root =
      Spawn(R"({"/A": {"rect": "center 20 10", "RectMask": {}}, "/B": {"rect": "center 40 40", "RectMask": {}}})");
  std::vector<Ref<ParticleSystem>> fx;
  for (const char* mask : {"A", "A", "B"}) {
    fx.push_back(
        Spawn(R"({"ParticleSystem": {}, "ParticleClipper": {}})", root->Find(mask))->GetComponent<ParticleSystem>());
  }
  Step();
  EXPECT_EQ(fx[0]->SharedMaterial(), fx[1]->SharedMaterial());
  EXPECT_EQ(fx[0]->SharedMaterial()->GetVector("_ClipRect"), Vec4(-10, -5, 10, 5));
  EXPECT_EQ(fx[2]->SharedMaterial()->GetVector("_ClipRect"), Vec4(-20, -20, 20, 20));
}

}  // namespace
}  // namespace presentation
