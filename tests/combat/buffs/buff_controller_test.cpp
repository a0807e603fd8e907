/*
 * Checks how buffs behave on a character: what a second one of a kind does, how damage over time
 * adds up, what displaces or cures what, and how areas and trails work. Most tests add buffs by
 * asset name to one hero, let time run if needed, and read the controller, the drained points or
 * the recorded hits.
 */
#include "../arena.h"
#include "combat/buffs/protection_buffs.h"
#include "player/attributes/game_attribute_container.h"

namespace combat {
namespace {

class BuffTest : public ArenaTest {
 protected:
  Ref<IBuff> Add(const std::string& name) { return buffs->AddBuff(Templates::Load("Buff/" + name)); }

  Ref<TrainingDummy> hero = PlaceDummy({});
  // Taken from the hero, who therefore has to be declared first.
  Ref<BuffController> buffs = hero->GetComponent<BuffController>();
};

TEST_F(BuffTest, ASecondBuffOfAKindExtendsRestartsStacksOrIsLost) {
  // endsAt counts the seconds from the first add until the buff is gone, merges says whether the
  // second add returns the first buff, and drained is what both took together.
  struct Case {
    const char* buff;
    float endsAt;
    bool merges = true;
    float drained = 0;
  };
  // The second one comes a second after the first.
  const Case cases[] = {{"Attack", 16},
                        {"Haste", 6},
                        {"Slow", 4},
                        {"Shield", 13},
                        {"Invincible", 3},
                        {"SealRoll", 4},
                        {"Dizzy", 2.5f},
                        {"Aura", 5, false},
                        {"Bleeding", 4.5f, true, 12},
                        {"Poison", 5.5f, true, 10},
                        {"Curse", 7.5f, true, 12},
                        {"Fire", 3.3f, true, 12}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.buff);
    hero->drained = 0;
    const float start = Time::Game();
    const Ref<IBuff> first = Add(test.buff);
    // Read while the buff lives. It can differ from the asset's name, as Poison is worn as
    // PoisonDebuff.
    const std::string name = first->BuffName();
    RunFor(1);
    EXPECT_EQ(Add(test.buff) == first, test.merges);
    RunUntil([&] { return !buffs->ContainsBuff(name); }, 20);
    EXPECT_NEAR(Time::Game() - start, test.endsAt, 0.06f);
    EXPECT_EQ(hero->drained, test.drained);
    RunFor(1);
    EXPECT_EQ(hero->Self().ChildCount(), 0);
  }
  EXPECT_EQ(reports[data::KPIType::GotDebuff], 1);
}

TEST_F(BuffTest, DamageOverTimeDrainsAsMuchAtAnyFrameRate) {
  // Its ticks fall between the frames of every rate, and its end falls where no tick does.
  const Ref<SceneObject> burn = Templates::Build(
      Json::Parse(R"({"FireDebuff": {"duration": 2.09, "damageTime": 0.13, "damagePoint": 1, "attackType": "Fire"}})"),
      "Burn");
  std::vector<float> drained;
  for (const int rate : {60, 30, 15, 10}) {
    SetFrameRate(rate);
    hero->drained = 0;
    const std::string name = buffs->AddBuff(burn)->BuffName();
    RunUntil([&] { return !buffs->ContainsBuff(name); }, 5);
    drained.push_back(hero->drained);
  }
  // 2.09 / 0.13 gives 16 ticks, the last at 2.08. At 10 frames a second that tick and the end fall
  // into the same frame, from 2.0 to 2.1, and the tick must still be paid.
  EXPECT_THAT(drained, testing::Each(16));
}

TEST_F(BuffTest, AnAttributeIsRaisedOnceAndGivenBack) {
  const auto attributes = hero->GetComponent<player::GameAttributeContainer>();
  Add("Attack");
  Add("Attack");
  // 6 once, not 12, since the second buff merges into the first.
  EXPECT_EQ(attributes->GetAttributeValue("DamagePoint"), 6);
  buffs->ClearBuff();
  EXPECT_EQ(attributes->GetAttributeValue("DamagePoint"), 0);
}

TEST_F(BuffTest, ATagHasOneHolderAndInvincibilityCuresOnlySeals) {
  for (const char* name : {"Dizzy", "Frozen", "SealMove", "Poison", "Invincible"}) Add(name);
  // Frozen took the tag from Dizzy, and Invincible, added last, cured SealMove but not Frozen or
  // the poison.
  EXPECT_FALSE(buffs->ContainsBuff("Dizzy") || buffs->ContainsBuff("SealMove"));
  EXPECT_TRUE(buffs->ContainsBuff("Frozen") && buffs->ContainsBuff("PoisonDebuff"));
}

TEST_F(BuffTest, AShieldIsWornDownByWhatGetsThroughAndComesBeforeInvincibility) {
  using enum GenericAttackType;
  Add("Invincible");
  buffs->AddBuff(Templates::Load("Buff/Shield"),
                 [](IBuff& buff) { dynamic_cast<ShieldBuff&>(buff).defenseValue = 10; });
  const std::tuple<float, GenericAttackType, float, bool> hits[] = {
      {6, None, 0, true}, {6, Fear, 0, false}, {14, None, 4, false}, {20, None, 14, false}, {50, Fear, 0, true}};
  // The shield loses only what passes it. 6 is stopped by its 10 and costs it nothing; 14 lets 4
  // through and leaves 6; 20 lets 14 through and uses it up, so the last hit meets the
  // invincibility. The tuple is copied because ApplyDamage changes the points in place.
  for (auto [damage, type, passed, cancelled] : hits) {
    EXPECT_EQ(buffs->ApplyDamage(damage, type), cancelled);
    EXPECT_EQ(damage, passed);
  }
}

TEST_F(BuffTest, AZoneTakesItsBuffBackAndAConeReachesOnlyAhead) {
  Place("Buff/Area/Mire");
  Step(3);
  EXPECT_TRUE(buffs->ContainsBuff("Slow"));
  hero->Self().SetPosition({0, 0, 2.5f});
  const auto behind = PlaceDummy({0, 0, -2.5f});
  Place("Buff/Area/PoisonBreath");
  Step(3);
  EXPECT_FALSE(buffs->ContainsBuff("Slow"));
  EXPECT_TRUE(buffs->ContainsBuff("PoisonDebuff"));
  EXPECT_FALSE(behind->GetComponent<BuffController>()->ContainsBuff("PoisonDebuff"));
}

TEST_F(BuffTest, APoisonTrailLiesBehindItsOwnerAndGoesWithIt) {
  const auto runner = PlaceDummy({-3, 0, 0}, "Enemy");
  const Ref<IBuff> trail = ApplyBuff(runner->Self(), Templates::Load("Buff/PoisonTrail"));
  Step(3);
  EXPECT_TRUE(hero->hits.empty());
  // The jump passes over the hero at the origin, so the trail laid behind the runner crosses him.
  runner->Self().SetPosition({3, 0, 0});
  trail->UpdateAction();
  Step(4);
  EXPECT_FALSE(hero->hits.empty());

  runner->Self().SetActive(false);
  Step();
  hero->hits.clear();
  Step(4);
  EXPECT_TRUE(hero->hits.empty());
}

}  // namespace
}  // namespace combat
