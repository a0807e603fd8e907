/*
 * Plays particle effects through the pool, the smooth player, the attack-effect lists and the
 * helper scripts, and checks what is showing after simulated time has passed. Other tests pass
 * colours and a tag to the setters and read back the start colour, gradient, material or tint. The
 * quality tests go through the quality manager, whose level decides materials, visible layers and
 * the engine's drawing level, and which stores its choice in the preferences. The fixture provides
 * a pool and one loaded hit template.
 */
#include "engine/render/drawing.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/system/preferences.h"
#include "engine/ui/sprites/sprite.h"
#include "presentation/color/color_setter.h"
#include "presentation/color/fx_color_setters.h"
#include "presentation/particles/configurable_fx.h"
#include "presentation/particles/particle_helpers.h"
#include "presentation/particles/particle_player.h"
#include "presentation/particles/particle_pool.h"
#include "presentation/quality/graphics_settings.h"
#include "presentation/quality/lightmaps.h"
#include "shell/quality/graphic_quality_manager.h"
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
  // With both places taken, the third request returns the oldest instance, moved to the new
  // position.
  EXPECT_EQ(pool->CreateFx(hit, kRight), first);
  EXPECT_EQ(first->Position(), kRight);
  RunFor(0.2f);
  // The second has played for 0.6 seconds and is put away. The first was restarted 0.2 seconds
  // ago; had it kept its old age, it would be gone as well.
  EXPECT_TRUE(first->Active());
  EXPECT_FALSE(second->Active());
}

TEST_F(ParticlesTest, PoolsSurviveLostInstancesAndStraysAreDestroyed) {
  // No pool is registered for this template, so the instance is destroyed when it ends instead of
  // being kept for reuse.
  const auto stray = pool->CreateFx(hit, kUp);
  // Destroys an instance behind the pool's back. Later requests must cope with the lost object and
  // still return a live one.
  Destroy(pool->CreateFxDynamic(hit, kUp));
  RunFor(1);
  EXPECT_FALSE(stray);
  EXPECT_TRUE(pool->CreateFx(hit, kUp));
  // A null template gives a null result rather than a failure.
  EXPECT_FALSE(pool->CreateFxDynamic(nullptr, kUp));
}

TEST_F(ParticlesTest, SmoothStopHidesLaterUnlessPlayedAgain) {
  const auto fire = SpawnFx(R"({"base": "Effect/Fire"})");
  ParticlePlayer::StopSmoothFx(fire);
  // Playing again must cancel the pending hide of the stop above, or the fire would vanish during
  // the following second.
  ParticlePlayer::PlaySmoothFx(fire);
  RunFor(1);
  ParticlePlayer::StopSmoothFx(fire);
  Step();
  // Just after a stop the living particles remain; the object is hidden only later.
  EXPECT_GT(fire->ParticleCount(), 0);
  RunFor(1);
  EXPECT_FALSE(fire->Self().Active());
}

TEST_F(ParticlesTest, AStaticEffectStaysBehindAndComesBackToItsPivot) {
  const auto owner = Spawn(R"({"position": [5, 0, 0], "/Pivot": {"position": [0, 0, 1]},
      "/Fx": {"base": "Effect/Dust", "active": false, "ParticleDestroyer": {"onlyDisable": true}}})");
  // The pivot lies at z 1 below an owner at x 5, which puts the effect at (5, 0, 1) when it
  // starts.
  const auto fx = owner->Find("Fx"), pivot = owner->Find("Pivot");
  std::vector<GenericEffectConfig> list{
      {.playPoint = 0.5f, .fx = fx->GetComponent<ParticleSystem>(), .fxPivot = pivot, .staticPosition = true}};
  ConfigurableFxUtility::UpdateAttackFx(0.4f, list);
  EXPECT_FALSE(fx->Active());
  // The play point is inclusive: 0.4 is too early and exactly 0.5 starts the effect.
  ConfigurableFxUtility::UpdateAttackFx(0.5f, list);
  // Moving the owner must not drag the running effect along. Once it has finished, it hangs below
  // the pivot, although it began as the owner's child.
  owner->SetPosition({});
  EXPECT_EQ(fx->Position(), Vec3(5, 0, 1));
  RunFor(1);
  EXPECT_EQ(fx->Parent(), pivot);
}

TEST_F(ParticlesTest, StopLoopFxEndsAtTheFirstOneShot) {
  std::vector<GenericEffectConfig> list;
  // The one-shot in the middle ends the walk, so the loop behind it keeps running. Loops that
  // should be stopped must come before the first one-shot.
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
  // One call reaches the other setters on the object too, so both the start colour and the
  // gradient change.
  fx->GetComponent<EffectColorSetter>()->SetColor(red, blue, "Ice", fx->Self());
  EXPECT_EQ(fx->StartColor(), blue);
  // The configured keys keep only their times and alpha: the first takes the first colour, the
  // later ones the second, and the last stays transparent.
  EXPECT_EQ(fx->ColorOverLife(), Gradient({{0, red}, {0.5f, blue}, {1, blue.WithAlpha(0)}}));
  fx->GetComponent<EffectColorSetter>()->SetColor(red, blue, "Unlisted", fx->Self());
  EXPECT_EQ(fx->StartColor(), kBlack);
}

TEST_F(ParticlesTest, TheTagChoosesAGradientOrAMaterialAndACallFadesAColour) {
  const auto fx = SpawnFx(R"({"ParticleSystem": {"colorOverLife": ["#fff", "#fff0"]},
      "GradientConfigSetter": {"defaultGradient": ["#000", "#0000"], "configs": {"Ice": ["#00f", "#00f0"]}},
      "MaterialConfigSetter": {"fx": ".", "defaultMaterial": "Material/Blended", "configs": {"Ice": "Material/Additive"}},
      "AnimateMaterialColor": {"currentRenderer": ".", "length": 1}})");
  // The fallback of -1 cannot equal an expected tint, so a value that was never set shows up as a
  // failure.
  const auto tint = [&] { return fx->Values().FindVector("_TintColor").value_or(Vec4(-1)); };
  for (const auto& [tag, start, material] :
       {std::tuple("Ice", Color(0, 0, 1), "Material/Additive"), {"Unlisted", kBlack, "Material/Blended"}}) {
    // The tag alone decides gradient and material here; the red and green passed in must not
    // appear in either.
    for (const auto& setter : fx->GetComponents<IColorSetter>()) setter->SetColor({1, 0, 0}, {0, 1, 0}, tag);
    EXPECT_EQ(fx->ColorOverLife().Evaluate(0), start) << tag;
    EXPECT_EQ(fx->SharedMaterial()->Path(), material) << tag;
  }
  fx->GetComponent<AnimateMaterialColor>()->StartEffect();
  // The fade starts from the red handed to the setters above. Over a length of 1 the alpha is
  // about 0.5 halfway, and it stays at 0 once the time is over.
  EXPECT_EQ(tint(), Vec4(1, 0, 0, 1));
  RunFor(0.5f);
  EXPECT_NEAR(tint().w, 0.5f, 0.05f);
  RunFor(1);
  EXPECT_EQ(tint().w, 0);
}

/// The helpers that start effects: on being shown, a while later, at real speed in a pause, or bigger at random.
TEST_F(ParticlesTest, HelpersPlayTheirEffectsWhenTheySay) {
  // These effects do not play by themselves, so any playing seen below is the helper's doing.
  constexpr std::string_view kFlow = R"("ParticleSystem": {"playOnEnable": false, "loop": true, "rate": 10})";
  const auto onShow = SpawnFx(fmt::format(R"({{{}, "ParticlePalyOnEnable": {{}}}})", kFlow));
  const auto later = SpawnFx(fmt::format(
      R"({{"active": false, {}, "ParticlePlayHelper": {{"playPoint": "Delay", "fx": ".", "delayTime": 0.5}}}})",
      kFlow));
  // A life of 3 seconds outlasts the half second of pause, so particles once emitted are still
  // there to be counted.
  constexpr std::string_view kBurst = R"("ParticleSystem": {"playOnEnable": false, "burst": 5, "life": [3, 3]})";
  const auto paused = SpawnFx(fmt::format(R"({{{}, "ParticleRealTimeEmiter": "."}})", kBurst));
  // The same burst without the helper serves as the control: in a pause it must emit nothing.
  const auto stopped = SpawnFx(fmt::format("{{{}}}", kBurst));
  const auto sized = SpawnFx(
      R"({"active": false, "ParticleSystem": {}, "RandomSizeParticle": {"fxSizeRange": [2, 3], "fxs": ["."]}})");
  Step();
  // Its first showing comes before its start, and is left to the effect itself.
  EXPECT_FALSE(onShow->IsPlaying());
  // It plays again each time that it is shown again.
  onShow->Self().SetActive(false);
  for (const auto& fx : {onShow, later, sized}) fx->Self().SetActive(true);
  Step();
  EXPECT_TRUE(onShow->IsPlaying());
  // The delay of 0.5 seconds counts from being shown: one frame is too soon, 0.6 seconds is
  // enough.
  EXPECT_FALSE(later->IsPlaying());
  RunFor(0.6f);
  EXPECT_TRUE(later->IsPlaying());
  EXPECT_GE(sized->StartSizeMultiplier(), 2);
  EXPECT_LE(sized->StartSizeMultiplier(), 3);
  onShow->Self().SetActive(false);
  EXPECT_FALSE(onShow->IsPlaying());

  Time::SetScale(0);
  paused->Play();
  stopped->Play();
  RunFor(0.5f);
  EXPECT_GT(paused->ParticleCount(), 0);
  EXPECT_EQ(stopped->ParticleCount(), 0);
}

/// What a scene's renderers take from the quality level, from a light picture and from a packed texture.
TEST_F(ParticlesTest, RenderersTakeTheirQualitysMaterialTheLightPictureAndTheirPartOfAPackedTexture) {
  const auto quality = Spawn(R"({"base": "System/GraphicQuality"})")->GetComponent<shell::GraphicQualityManager>();
  // Set before the effect is spawned, because the material is checked straight afterwards without
  // a step.
  quality->SetQuality(QualityLevel::Low, true);
  const auto fx = SpawnFx(R"({"ParticleSystem": {"material": "Material/Blended"},
      "MaterialSetting": {"currentRenderer": ".", "configs": {"Low": "Material/Additive"}}})");
  EXPECT_EQ(fx->SharedMaterial()->Path(), "Material/Additive");

  const auto room =
      Spawn(R"({"CustomLightmapController": {"pivot": "Pivot", "texture": "Glow", "width": 4, "height": 2},
      "/Pivot": {"position": [3, 0, 1]}, "/Floor": {"MeshRenderer": {"material": "Material/Scenery"}}})");
  const Material& floor = *room->Find("Floor")->GetComponent<MeshRenderer>()->SharedMaterial();
  // The pivot's position reaches the floor's material, with 0 as the fourth component.
  EXPECT_EQ(floor.GetVector("_LightLocalPos"), Vec4(3, 0, 1, 0));

  const auto card = Spawn(R"({"MeshRenderer": {}, "PackedUVLoader": {"uv": [0.5, 0.25, 0.25, 0.5]}})");
  const auto& corners = card->GetComponent<MeshRenderer>()->GetMesh()->Vertices();
  ASSERT_EQ(corners.size(), 4u);
  // The four numbers are a corner and a size: 0.5 + 0.25 and 0.25 + 0.5 both give 0.75 at the
  // opposite corner.
  EXPECT_EQ(corners[1].uv, Vec2(0.75f, 0.75f));

  // A named sprite is shown upright wherever the bake packed it.
  const auto crest = Spawn(R"({"MeshRenderer": {}, "PackedUVLoader": {"sprite": "Icon_Town"}})");
  MeshRenderer& renderer = *crest->GetComponent<MeshRenderer>();
  const auto sprite = Sprite::Find("Icon_Town");
  const auto& crestCorners = renderer.GetMesh()->Vertices();
  EXPECT_LT(glm::distance(crestCorners[0].uv, sprite->UvAt({0, 0})), 1e-6f);
  EXPECT_LT(glm::distance(crestCorners[1].uv, sprite->UvAt({1, 1})), 1e-6f);
  EXPECT_EQ(renderer.Values().FindTexture(ShaderValues::Id("_MainTex")), sprite->GetTexture().get());
}

TEST_F(ParticlesTest, EachQualityShowsMoreOfAPooledEffectAndIsKept) {
  const auto quality = Spawn(R"({"base": "System/GraphicQuality"})")->GetComponent<shell::GraphicQualityManager>();
  const auto explosion = Templates::Load("Effect/Explosion");
  // One place in the pool means that the same instance is shown again at each level and must adapt
  // to it.
  pool->RegisterTemplate(explosion, 1);
  Step();
  quality->ChangeLeftQuality();
  size_t layersBefore = 0;
  for (int level = 0; level < 3; ++level, quality->ChangeRightQuality()) {
    const size_t layers = pool->CreateFx(explosion, kUp)->GetComponentsInChildren<ParticleSystem>().size();
    // Compares with the previous count and stores the new one in the same step, so the layers must
    // strictly grow. The loop also steps right once more at the top level, which must leave the
    // stored value at 2.
    EXPECT_GT(layers, std::exchange(layersBefore, layers));
  }
  EXPECT_EQ(Preferences::GetInt("Quality"), 2);

  Restart();
  Spawn(R"({"GraphicQualityManager": {"graphicsShaderLevel": 20}})");
  Step();
  EXPECT_EQ(Preferences::GetInt("Quality"), 1);
}

// Only High draws cast shadows and smoothed edges; a first start, at Normal, does without them, which halves what a
// picture costs.
TEST_F(ParticlesTest, EachQualityGivesTheEngineItsLevelFromTheFirstStart) {
  const auto quality = Spawn(R"({"base": "System/GraphicQuality"})")->GetComponent<shell::GraphicQualityManager>();
  Step();
  ASSERT_EQ(quality->Quality(), QualityLevel::Normal);
  EXPECT_EQ(Drawing::QualityLevel(), 0);
  // High comes first so that the two levels after it show the engine's level falling back to 0.
  for (const auto [level, engineLevel] :
       {std::pair{QualityLevel::High, 1}, {QualityLevel::Low, 0}, {QualityLevel::Normal, 0}}) {
    quality->SetQuality(level, true);
    EXPECT_EQ(Drawing::QualityLevel(), engineLevel) << EnumName(level);
  }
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
  // The rectangle is stored as lowest x and y, then highest: 20 by 10 round the centre gives -10,
  // -5, 10, 5.
  EXPECT_EQ(fx[0]->SharedMaterial()->GetVector("_ClipRect"), Vec4(-10, -5, 10, 5));
  EXPECT_EQ(fx[2]->SharedMaterial()->GetVector("_ClipRect"), Vec4(-20, -20, 20, 20));
}

}  // namespace
}  // namespace presentation
