/*
 * Gives runes to a container on the hero's stage and checks their effect on the hero's attribute
 * sums, buffs and health, and on enemies nearby. Adding a rune may change the sums at once, while
 * other effects wait until they are triggered, by a call or by a roll. Several of them then rest
 * for a time, so the tests step game time to just before or after the end of that rest.
 */
#include "combat/runes/rune_container.h"

#include "combat/buffs/buff_controller.h"
#include "combat/runes/rune_effects.h"
#include "data/config/game_data_set.h"
#include "data/models/items/rune_item_model.h"
#include "game_support/player_test.h"
#include "player/attributes/game_attribute_container.h"

namespace combat {
namespace {

using data::RuneEffect;

/// Keeps what a hit would have taken, as an enemy does, and notes what reached it.
class Greedy final : public Component, public IDamageable {
 public:
  // Writing 1 back into the shared arguments shows whether a burst reuses them: with one hit of 14
  // passed to two enemies, the second would note 1 instead of 14.
  DamageFeedback Damage(const SharedDamage& args) override {
    taken.push_back(args->damagePoint);
    args->damagePoint = 1;
    return DamageFeedback::Success;
  }

  std::vector<float> taken;
};

class RuneTest : public player::PlayerTest {
 protected:
  RuneTest() { runes = stage->AddComponent<RuneContainer>(); }

  static std::shared_ptr<data::RuneItemModel> Rune(std::string_view id) {
    return std::make_shared<data::RuneItemModel>(data::GameDataSet::Instance().GetRuneData(id));
  }

  /// Every sum that the hero has, by key.
  std::map<std::string, float> Sums() const {
    // Sums of zero are left out, so a key that was never set and one that went back to 0 compare
    // alike; looking up a missing key in the map gives 0 as well.
    std::map<std::string, float> sums;
    for (const auto& [key, value] : hero->attributeContainer->AttributeDictionary()) {
      if (value != 0) sums[key] = value;
    }
    return sums;
  }

  // Looks at the hero's direct children only, and skips buffs that are switched off. Names may
  // repeat, one for each active buff.
  std::vector<std::string> BuffNames() const {
    std::vector<std::string> names;
    for (const Ref<SceneObject>& child : hero->Self().Children()) {
      if (const auto buff = child->GetComponent<IBuff>(); buff && child->IsActiveInHierarchy())
        names.push_back(child->Name());
    }
    return names;
  }

  Ref<Greedy> PlaceEnemy(Vec3 offset) {
    const Ref<SceneObject> body = Spawn(
        R"({"tag": "Enemy", "layer": "Enemy", "CapsuleCollider": {"radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]}})");
    body->SetPosition(hero->TargetPosition() + offset);
    return body->AddComponent<Greedy>();
  }

  Ref<RuneContainer> runes;
};

TEST_F(RuneTest, EveryRuneAddsItsBonusesAndGivingItBackLeavesTheSumsAsTheyWere) {
  // What a rune adds beyond its row's own bonus.
  const std::map<std::string, std::map<std::string, float>> effects = {
      {"Rune_Interphone", {{"PenetrationRate", 1}, {"BulletCountScale", 0.5f}}},
      {"Rune_CthlhuCurse", {{"DamagePoint", 8}, {"CriticalPropability", 0.1f}}},
  };
  const auto rows = data::GameDataSet::Instance().runeDataDictionary.Values();
  // The loop covers whatever rows the data has, so this guards against a short or empty table
  // passing unnoticed. A new rune changes the number and may need an entry in the effects above.
  ASSERT_EQ(rows.size(), 23u);
  for (const auto& row : rows) {
    SCOPED_TRACE(row->ItemID);
    auto before = Sums();
    const auto rune = Rune(row->ItemID);
    runes->AddRuneEffect(rune);

    std::map<std::string, float> expected = before;
    // Added rather than assigned, since the hero may already have a sum under that key, and the
    // extras below may raise the same one.
    if (!row->AttributeID.empty()) expected[row->AttributeID] += row->AttributeValue;
    if (const auto extra = effects.find(row->ItemID); extra != effects.end()) {
      for (const auto& [key, bonus] : extra->second) expected[key] += bonus;
    }
    auto after = Sums();
    // The hero's configuration turns the scale into more bullets.
    if (row->RuneEffect == RuneEffect::Interphone) expected["BulletCount"] *= 1.5f;
    if (row->RuneEffect == RuneEffect::MagicPage) {
      // The page is one shared asset, which has drawn its attribute.
      const std::string chosen = Assets::Load<MagicPageRune>("Rune/MagicPage")->CurrentAttribute();
      ASSERT_FALSE(chosen.empty());
      // The drawn attribute gets the row's value on top of anything already expected for it.
      expected[chosen] += row->AttributeValue;
    }
    for (const auto& [key, value] : expected) EXPECT_NEAR(after[key], value, 1e-5f) << key;
    // Runes of the plain Attribute kind are just a bonus in the sums and are not held as an
    // effect.
    EXPECT_EQ(runes->ContainsRune(row->RuneEffect), row->RuneEffect != RuneEffect::Attribute);

    runes->RemoveRuneEffect(rune);
    EXPECT_FALSE(runes->ContainsRune(row->RuneEffect));
    after = Sums();
    // Compared both ways, because a sum that vanished is found only from the keys before, and one
    // left behind only from the keys after.
    for (const auto& [key, value] : before) EXPECT_NEAR(after[key], value, 1e-5f) << key;
    for (const auto& [key, value] : after) EXPECT_NEAR(before[key], value, 1e-5f) << key;
  }
}

TEST_F(RuneTest, HeldKindsAnswerTheirValuesAndTheFirstOfAKindKeepsItsEffect) {
  EXPECT_EQ(runes->GetRuneEffectValue(RuneEffect::GoblinEar), 0);
  EXPECT_FALSE(runes->TestMinimapVisible());
  ASSERT_TRUE(runes->AddRuneEffect(RuneEffect::GoblinEar, 0.5f));
  ASSERT_TRUE(runes->AddRuneEffect(RuneEffect::BrokenTail, 1.5f));
  // The refused 4 must not replace the 1.5, which the rounded value below shows.
  EXPECT_FALSE(runes->AddRuneEffect(RuneEffect::BrokenTail, 4));
  // Halves round to the even number: 0.5 gives 0 and 1.5 gives 2. Cutting off would give 1 for the
  // latter, and rounding halves up would give 1 for the former.
  EXPECT_EQ(runes->GetRuneEffectIntValue(RuneEffect::GoblinEar), 0);
  EXPECT_EQ(runes->GetRuneEffectIntValue(RuneEffect::BrokenTail), 2);
  runes->AddRuneEffect(RuneEffect::Magnifier, 1);
  // Asked repeatedly, since with the value 1 the answer has to be yes each time and not just by
  // luck.
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(runes->TestMinimapVisible());
  // A kind without an asset does nothing when it is triggered.
  runes->TakeRuneEffect(RuneEffect::GoblinEar, hero->Self());
}

TEST_F(RuneTest, TheBraceletBurnsEveryEnemyAroundTheWoundWithAFullCopyOfTheHit) {
  // The wound lies 2 m ahead of the hero, so two enemies stand 1 m to either side of it and the
  // third 7 m beyond.
  const Ref<Greedy> near = PlaceEnemy({1, 0, 2});
  const Ref<Greedy> other = PlaceEnemy({-1, 0, 2});
  const Ref<Greedy> far = PlaceEnemy({0, 0, 9});
  Step();
  runes->AddRuneEffect(RuneEffect::FireBracelet, 1);
  const DamageArgs hit{
      .damagePoint = 14, .sender = hero->Self(), .contactPosition = hero->TargetPosition() + Vec3(0, 0, 2)};
  runes->TakeRuneEffect(RuneEffect::FireBracelet, hit);
  EXPECT_EQ(near->taken, std::vector<float>{14});
  EXPECT_EQ(other->taken, std::vector<float>{14});
  EXPECT_TRUE(far->taken.empty());

  runes->TakeRuneEffect(RuneEffect::FireBracelet, hit);
  EXPECT_EQ(near->taken.size(), 1u) << "within a second of the last burst";
  // Together with the refused burst, this puts the next one just past the second of rest.
  RunFor(1.1f);
  runes->TakeRuneEffect(RuneEffect::FireBracelet, hit);
  EXPECT_EQ(near->taken.size(), 2u);
}

TEST_F(RuneTest, TheHourglassLastsUntilTheNextRoomAndTheCurseRestsBetweenDebuffs) {
  const float damage = hero->Attribute("DamagePoint");
  runes->AddRuneEffect(RuneEffect::Hourglass, 6);
  // Holding the hourglass changes nothing yet; the 6 points come when it is triggered and go when
  // its data is cleared.
  EXPECT_EQ(hero->Attribute("DamagePoint"), damage);
  runes->TakeRuneEffect(RuneEffect::Hourglass, *runes);
  EXPECT_EQ(hero->Attribute("DamagePoint"), damage + 6);
  runes->ClearHourglassData();
  EXPECT_EQ(hero->Attribute("DamagePoint"), damage);

  runes->AddRuneEffect(RuneEffect::CthlhuCurse, 1);
  EXPECT_EQ(hero->Attribute("DamagePoint"), damage + 8);
  // The hero may carry buffs already, so the debuff is counted against this number.
  const size_t calm = BuffNames().size();
  runes->AddDebuff(*hero->buffController);
  EXPECT_EQ(BuffNames().size(), calm + 1);
  // The value doubles as the sign of readiness: 0 while the curse rests, 1 again after about ten
  // seconds. Its 8 points of damage stay throughout.
  EXPECT_EQ(runes->GetRuneEffectValue(RuneEffect::CthlhuCurse), 0);
  RunFor(9);
  runes->AddDebuff(*hero->buffController);
  // At most, not exactly: the first debuff may have run out after nine seconds, but no second one
  // may have joined it.
  EXPECT_LE(BuffNames().size(), calm + 1);
  RunFor(1.1f);
  EXPECT_EQ(runes->GetRuneEffectValue(RuneEffect::CthlhuCurse), 1);
  EXPECT_EQ(hero->Attribute("DamagePoint"), damage + 8);
}

TEST_F(RuneTest, TheBesomLeavesATrailAfterARollAtMostOnceInThreeSeconds) {
  runes->AddRuneEffect(RuneEffect::Besom, 1);
  const auto roll = [&] {
    hero->HandleSideStepButton();
    // The roll has to be seen to begin first, or the wait for its end would be over at once in the
    // state before it.
    ASSERT_TRUE(RunUntilState("SideStepState"));
    ASSERT_TRUE(RunUntil([&] { return StateName() != "SideStepState"; }));
  };
  roll();
  EXPECT_EQ(std::ranges::count(BuffNames(), "BesomTrail"), 1);
  RunFor(0.5f);
  roll();
  EXPECT_EQ(std::ranges::count(BuffNames(), "BesomTrail"), 1) << "the first trail lasts, and no second one comes";
}

// The sweep of the besom's trail knocks back an enemy beside the hero once, as the roll ends, with its own 4 points.
TEST_F(RuneTest, TheBesomsSweepStrikesWhatIsCloseAsTheRollEnds) {
  runes->AddRuneEffect(RuneEffect::Besom, 1);
  hero->HandleSideStepButton();
  ASSERT_TRUE(RunUntilState("SideStepState"));
  ASSERT_TRUE(RunUntil([&] { return StateName() != "SideStepState"; }));
  // Placed after the roll, so that it stands 0.8 m along the way the hero faces at the end and
  // can't be struck earlier.
  const Ref<player::Dummy> close = AddDummy(Flat(hero->Self().Forward()) * 0.8f);
  RunFor(0.1f);
  ASSERT_EQ(close->hits.size(), 1u);
  EXPECT_EQ(close->hits[0].damagePoint, 4);
  EXPECT_EQ(close->hits[0].attackType, GenericAttackType::Poison);
}

TEST_F(RuneTest, IronpantSoftensOnlyTheHitsThatDoNotComeFromTheFront) {
  // Without armor the health lost is the hit's points alone, less the rune's share.
  SetAttribute("Armor", 0);
  runes->AddRuneEffect(RuneEffect::Ironpant, 0.4f);
  const Ref<player::Dummy> ahead = AddDummy({0, 0, 2});
  const Ref<player::Dummy> behind = AddDummy({0, 0, -2});
  // From the front all 20 points count; from behind 0.4 of them is spared, so 20 x 0.6 = 12 are
  // lost. A hit without a sender has no direction and is softened too.
  const std::pair<Ref<SceneObject>, float> cases[] = {
      {ahead->Self(), 100 - 20}, {behind->Self(), 100 - 12}, {nullptr, 100 - 12}};
  for (const auto& [sender, health] : cases) {
    hero->SetHP(100);
    // The hits come in a row, so the flag keeps the hero's invincibility from swallowing the later
    // ones.
    Hit({.damagePoint = 20, .sender = sender, .additionalEffect = AdditionalEffect::IgnoreInvincible});
    EXPECT_FLOAT_EQ(hero->HP(), health);
  }
}

}  // namespace
}  // namespace combat
