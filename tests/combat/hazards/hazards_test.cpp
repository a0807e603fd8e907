#include <optional>

#include "combat/attacks/attack_box.h"
#include "combat/attacks/attack_box_variants.h"
#include "combat/buffs/buff_controller.h"
#include "combat/hazards/bezier_course.h"
#include "combat/hazards/fireworks.h"
#include "combat/hazards/moving_hazards.h"
#include "combat/hazards/ponding.h"
#include "combat/hazards/spike_traps.h"
#include "combat/hazards/trap_columns.h"
#include "data/config/game_data_set.h"
#include "data/models/gear/weapon_item_model.h"
#include "dungeon/elements/element.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "foundation/serialization/json_extension.h"
#include "game_support/player_test.h"
#include "player/customization/customization_controller.h"
#include "server/protocol/results.h"

namespace combat {
namespace {

/// The real hero in a real room, with the hazards of the game's templates placed in front of it as their rooms place
/// them: made, entered, then given a record.
class HazardTest : public player::PlayerTest {
 protected:
  Ref<SceneObject> PlaceHazard(std::string_view path, Vec3 offset, float yaw = 0,
                               std::shared_ptr<dungeon::Element> record = std::make_shared<dungeon::Element>()) {
    const Ref<SceneObject> hazard = Instantiate(Templates::Load(path), hero->TargetPosition() + offset, Yaw(yaw));
    if (const auto item = hazard->GetComponent<dungeon::IDungeonItem>()) {
      item->EnterRoom();
      item->SetElementOwner(record);
    }
    for (const auto& box : hazard->GetComponentsInChildren<AttackBox>(Inactive::Include)) {
      box->DamageEvent.Add(this, [this](SceneObject&, const SharedDamage& hit) { hits.push_back(*hit); });
    }
    return hazard;
  }

  /// Walks north to that offset from where the hero stood, and waits there until it is hurt. Answers the health lost.
  float WalkAndWait(Vec3 offset, float timeout) {
    const Vec3 goal = hero->TargetPosition() + offset;
    const float health = hero->HP();
    const auto hurt = [&] { return hero->HP() < health; };
    if (offset.z > 0) {
      Input::PostKey(Key::W, true);
      RunUntil([&] { return hurt() || hero->TargetPosition().z >= goal.z; }, 3);
      Input::PostKey(Key::W, false);
    }
    RunUntil(hurt, timeout);
    return health - hero->HP();
  }

  std::vector<DamageArgs> hits;
};

TEST_F(HazardTest, EachHazardHurtsTheHeroWhoWalksIntoIt) {
  const struct {
    const char* path;
    Vec3 at;
    float yaw;
    /// Where the hero goes and waits.
    Vec3 stand;
    float damage;
    /// Of the boxes' hits; the floor traps are told apart by what they do.
    std::optional<GenericAttackType> type;
    const char* debuff;
    const char* state;
  } hazards[] = {
      {"Hazard/Spikes", {0, 0, 2}, 0, {0, 0, 2}, 4, {}, nullptr, nullptr},
      {"Hazard/Ice", {0, 0, 2}, 0, {0, 0, 2}, 6, {}, nullptr, "FrozenState"},
      {"Hazard/FlameVent", {0, 0, 2}, 0, {0, 0, 2}, 5, GenericAttackType::Fire, "FireDebuff", nullptr},
      {"Hazard/Bramble", {0, 0, 3.5f}, 0, {0, 0, 3}, 7, GenericAttackType::Spikeweed, "BleedingDebuff", nullptr},
      {"Hazard/Saw", {-3, 0, 2}, 0, {0, 0, 2}, 5, GenericAttackType::None, "BleedingDebuff", nullptr},
      {"Hazard/Log", {-3, 0, 3}, 90, {0, 0, 3}, 12, GenericAttackType::None, nullptr, "KnockDownState"},
      {"Hazard/Drip", {0, 0, 2}, 0, {0, 0, 2}, 9, {}, nullptr, nullptr},
      // The first level's cracks let smaller stones fall.
      {"Hazard/PrisonDrip", {0, 0, 2}, 0, {0, 0, 2}, 5, {}, nullptr, nullptr},
      // The far end of its loop lies four and a half metres north of its spot.
      {"Hazard/Wisp", {0, 0, -2.5f}, 0, {0, 0, 2}, 7, {}, nullptr, nullptr},
  };
  for (const auto& hazard : hazards) {
    SCOPED_TRACE(hazard.path);
    hits.clear();
    hero->Self().SetPosition(kStart);
    hero->Self().SetForward(kForward);
    hero->SetHP(120);
    hero->buffController->ClearBuff();
    RunFor(1);
    ASSERT_TRUE(RunUntilState("IdleState"));
    std::optional<std::string> entered;
    hero->hsm.StateChanged.Add(this, [&] {
      if (hazard.state && StateName() == hazard.state) entered = StateName();
    });
    const Ref<SceneObject> placed = PlaceHazard(hazard.path, hazard.at, hazard.yaw);

    EXPECT_EQ(WalkAndWait(hazard.stand, 8), hazard.damage);
    if (hazard.type) {
      ASSERT_FALSE(hits.empty());
      EXPECT_EQ(hits.front().attackType, *hazard.type);
    }
    if (hazard.debuff) EXPECT_TRUE(hero->buffController->ContainsBuff(hazard.debuff));
    if (hazard.state) {
      Step(2);
      EXPECT_TRUE(entered.has_value());
    }
    hero->hsm.StateChanged.RemoveAll(this);
    Destroy(placed);
    RunFor(2);
  }
}

// A puddle carries the charge of the coil that strikes into it: the hero in the puddle, out of the coil's reach, takes
// the coil's points as electric damage.
TEST_F(HazardTest, ACoilElectrifiesThePuddleThatTheHeroStandsIn) {
  const Ref<SceneObject> puddle = Instantiate(Templates::Load("Hazard/Puddle"), hero->TargetPosition(), kNoRotation);
  puddle->GetComponent<PondingArea>()->Init(nullptr, 0);
  for (const auto& box : puddle->GetComponentsInChildren<AttackBox>(Inactive::Include)) {
    box->DamageEvent.Add(this, [this](SceneObject&, const SharedDamage& hit) { hits.push_back(*hit); });
  }
  PlaceHazard("Hazard/Pylon", {3, 0, 0});
  EXPECT_EQ(WalkAndWait({}, 5), 8);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits[0].attackType, GenericAttackType::Electric);
}

// The spikes strike with their own attack type, which a hero whose weapon spares it from spikes never feels.
TEST_F(HazardTest, AHeroSparedFromSpikesStandsOnThemUnhurt) {
  const auto record = std::make_shared<data::WeaponItem>();
  record->SetInstanceID(4242);
  record->SetItemID("Sword_H");
  record->SetLevel(1);
  record->CharacteristicItem()->SetItemID("Thornwalker");
  const auto sword = data::WeaponItemModel::Create(data::GameDataSet::Instance().GetWeaponItemData("Sword_H"), record);
  hero->customization->OnChangeWeaponEvent(server::WeaponPosition::MainPosition, sword, true);
  const auto spikes = PlaceHazard("Hazard/Spikes", {0, 0, 0})->GetComponent<Spikeweed>();
  ASSERT_TRUE(RunUntil([&] { return spikes->CurrentState() == Spikeweed::State::Attack; }, 4));
  RunFor(1.4f);
  EXPECT_EQ(hero->HP(), 120);
}

TEST_F(HazardTest, TheSpikesRestForTheirSleepTimeThenStabForTheirOpenTime) {
  const auto spikes = PlaceHazard("Hazard/Spikes", {4, 0, 0})->GetComponent<Spikeweed>();
  EXPECT_EQ(spikes->CurrentState(), Spikeweed::State::Sleep);
  RunFor(2.5f);
  EXPECT_EQ(spikes->CurrentState(), Spikeweed::State::Sleep);
  RunFor(0.2f);
  EXPECT_EQ(spikes->CurrentState(), Spikeweed::State::Attack);
  RunFor(1.4f);
  EXPECT_EQ(spikes->CurrentState(), Spikeweed::State::Attack);
  RunFor(0.2f);
  EXPECT_EQ(spikes->CurrentState(), Spikeweed::State::Sleep);
}

// A timed column takes its times from its record, and strikes first after the setup time.
TEST_F(HazardTest, ATimedColumnStrikesAndRestsByTheTimesOfItsRecord) {
  const auto record = std::make_shared<dungeon::Element>();
  record->jsonExData =
      foundation::JsonExtension::ToJson(dungeon::TrapElementEx{.setupDuration = 1, .relaxTime = 2, .attackTime = 1.5f});
  const auto column = PlaceHazard("Hazard/FlameVent", {4, 0, 0}, 0, record)->GetComponent<TrapColumnEx>();
  const auto state = [&] { return column->CurrentState(); };
  RunFor(0.9f);
  EXPECT_EQ(state(), TrapColumnEx::State::Relax);
  RunFor(0.2f);
  EXPECT_EQ(state(), TrapColumnEx::State::Attack);
  EXPECT_FALSE(column->Striking()) << "its wind-up";
  RunFor(0.6f);
  EXPECT_TRUE(column->Striking());
  RunFor(1);
  EXPECT_EQ(state(), TrapColumnEx::State::Relax);
  RunFor(1.6f);
  EXPECT_EQ(state(), TrapColumnEx::State::Relax);
  RunFor(0.4f);
  EXPECT_EQ(state(), TrapColumnEx::State::Attack);

  const auto written = column->CreateElement();
  EXPECT_EQ(foundation::JsonExtension::FromJson<dungeon::TrapElementEx>(written->jsonExData).relaxTime, 2);
}

TEST_F(HazardTest, ASawRunsEachLegOfItsWayInTheTimeThatItsSpeedGives) {
  const auto record = std::make_shared<dungeon::Element>();
  record->jsonExData =
      foundation::JsonExtension::ToJson(dungeon::MoveElementEx{.startPosition = {0, 0, 0}, .endPosition = {6, 0, 0}});
  const Ref<SceneObject> saw = PlaceHazard("Hazard/Saw", {-4, 0, -3}, 0, record);
  const Vec3 start = saw->Position();
  RunFor(1);
  EXPECT_NEAR(saw->Position().x - start.x, 3, 0.1f);
  RunFor(1);
  EXPECT_NEAR(saw->Position().x - start.x, 6, 0.1f);
  RunFor(1);
  EXPECT_NEAR(saw->Position().x - start.x, 3, 0.1f) << "on its way back";
}

// A log that meets a wall reverses its way and its spin; a second obstacle met while it slows stops the spin at once.
TEST_F(HazardTest, ALogRollsBackFromAWall) {
  Spawn(R"({"tag": "Wall", "layer": "Wall", "BoxCollider": {"size": [0.2, 2, 4]}})")
      ->SetPosition(kStart + Vec3{6, 1, -3});
  const Ref<SceneObject> log = PlaceHazard("Hazard/Log", {0, 0, -3}, 90);
  const auto roll = log->GetComponent<RollingLog>();
  ASSERT_TRUE(RunUntil([&] { return roll->MoveDirection().x < 0; }, 5));
  const float turned = log->Position().x;
  RunFor(0.3f);
  EXPECT_LT(roll->CurrentRotateSpeed(), 400) << "slowing";
  ASSERT_TRUE(RunUntil([&] { return log->Position().x < turned - 1; }, 5)) << "rolling back west";
}

TEST_F(HazardTest, APuddleSparksOnlyForAnElectricHitAndOneAtATime) {
  const Ref<SceneObject> object = Instantiate(Templates::Load("Hazard/Puddle"), kStart + Vec3{4, 0, 0}, kNoRotation);
  const auto puddle = object->GetComponent<PondingArea>();
  puddle->Init(nullptr, 0);
  const Ref<AttackBox> box = object->Find("Box")->GetComponent<AttackBox>();
  EXPECT_EQ(puddle->Damage(DamageArgs{.damagePoint = 30, .attackType = GenericAttackType::Fire}.Clone()),
            DamageFeedback::Fail);
  EXPECT_EQ(puddle->Damage(DamageArgs{.damagePoint = 30, .attackType = GenericAttackType::Electric}.Clone()),
            DamageFeedback::IgnoreAttackFx);
  EXPECT_EQ(box->damage.damagePoint, 30);
  EXPECT_TRUE(box->Self().IsActiveInHierarchy());
  EXPECT_EQ(puddle->Damage(DamageArgs{.damagePoint = 5, .attackType = GenericAttackType::Electric}.Clone()),
            DamageFeedback::Fail);
  RunFor(1.6f);
  EXPECT_FALSE(box->Self().IsActiveInHierarchy());
  RunFor(11);
  EXPECT_FALSE(object) << "dried up";
}

// A drip with an interval of 4 and a start of 1 drops its first stone after 3 s, then one every 4 s.
TEST_F(HazardTest, ATimedSpawnerSpawnsAfterTheRestOfItsFirstInterval) {
  const Ref<SceneObject> drip = PlaceHazard("Hazard/Drip", {4, 0, 0});
  const auto count = [&] { return drip->GetComponentsInChildren<CreatedAttackBox>().size(); };
  RunFor(2.9f);
  EXPECT_EQ(count(), 0u);
  RunFor(0.2f);
  EXPECT_EQ(count(), 1u);
  RunFor(4);
  EXPECT_EQ(count(), 1u) << "the first has crumbled, the second has come";
}

// Every six seconds the whirlpool drags the hero toward its eye for two and a half, as the hero would walk: a wall in
// the way holds the hero back.
TEST_F(HazardTest, AWhirlpoolDragsTheHeroTowardItsEyeNowAndThenButNotThroughAWall) {
  PlaceHazard("Hazard/Whirlpool", {3, 0, 0});
  const float start = hero->TargetPosition().x;
  RunFor(5.9f);
  EXPECT_EQ(hero->TargetPosition().x, start) << "still calm";
  RunFor(2.6f);
  EXPECT_GT(hero->TargetPosition().x - start, 0.3f);

  Spawn(R"({"tag": "Wall", "layer": "Wall", "BoxCollider": {"size": [0.2, 2, 4]}})")
      ->SetPosition(hero->TargetPosition() + Vec3{0.6f, 1, 0});
  const float walled = hero->TargetPosition().x;
  RunFor(6);
  EXPECT_LT(hero->TargetPosition().x - walled, 0.4f);
}

// The course reads its markers where its room put it. Each wisp passes the far end of the loop once a period, and when
// its life is over the next one gathers at the spot and sets off.
TEST_F(HazardTest, AWispLoopsItsCourseUntilItsLifeEndsAndTheNextSetsOffAfterAPause) {
  const Ref<SceneObject> course = PlaceHazard("Hazard/Wisp", {5, 0, 0});
  const auto wisp = [&] { return course->GetComponentInChildren<BezierMoveBullet>(); };
  const Vec3 farEnd = course->Position() + Vec3{0, 0.8f, 4.5f};
  RunFor(1.4f);
  EXPECT_FALSE(wisp());
  EXPECT_TRUE(course->Find("Gather")->Active());
  ASSERT_TRUE(RunUntil([&] { return wisp() != nullptr; }, 0.2f));
  const Ref<BezierMoveBullet> first = wisp();
  const float launched = Time::Game();
  const auto atFarEnd = [&] { return glm::length(first->Self().Position() - farEnd) < 0.2f; };
  for (const float expected : {2.5f, 7.5f, 12.5f}) {
    ASSERT_TRUE(RunUntil(atFarEnd, 5.5f));
    EXPECT_NEAR(Time::Game() - launched, expected, 0.1f);
    RunFor(1);
  }
  ASSERT_TRUE(RunUntil([&] { return !first; }, 3.5f));
  EXPECT_NEAR(Time::Game() - launched, 15, 0.1f);
  EXPECT_FALSE(wisp());
  EXPECT_TRUE(RunUntil([&] { return wisp() != nullptr; }, 1.6f));
}

// A firework aimed two metres below its start at 45 degrees under 9.8 comes down on its point.
TEST_F(HazardTest, AFireworkComesDownOnItsTarget) {
  const Ref<SceneObject> shot = Instantiate(Templates::Load("Hazard/Firework"), kStart + Vec3{0, 2, -3}, kNoRotation);
  const auto firework = shot->GetComponent<FireworkBullet>();
  const Vec3 start = shot->Position();
  const Vec3 target = start + Vec3{4, -2, 0};
  firework->Init(start, target, -9.8f, 45);
  float closest = 100;
  while (shot && closest > 0.05f) {
    Step();
    if (shot) closest = std::min(closest, glm::length(shot->Position() - target));
  }
  EXPECT_LT(closest, 0.3f);
}

// A throw at its own starting point has no arc that lands there: the shot drops where it stands.
TEST_F(HazardTest, AFireworkThrownAtItsOwnPointFallsWhereItIs) {
  const Ref<SceneObject> shot = Instantiate(Templates::Load("Hazard/Firework"), kStart + Vec3{0, 2, -3}, kNoRotation);
  const auto firework = shot->GetComponent<FireworkBullet>();
  firework->Init(shot->Position(), shot->Position(), -9.8f, 45);
  EXPECT_EQ(firework->Velocity(), Vec3{});
}

TEST_F(HazardTest, AFireworkThatHitsTheHeroHurtsIt) {
  const Ref<SceneObject> shot = Instantiate(Templates::Load("Hazard/Firework"), kStart + Vec3{0, 1, -3}, kNoRotation);
  shot->GetComponent<FireworkBullet>()->Init(shot->Position(), hero->TargetPosition(), -14, 60);
  EXPECT_EQ(WalkAndWait({}, 3), 9);
}

}  // namespace
}  // namespace combat
