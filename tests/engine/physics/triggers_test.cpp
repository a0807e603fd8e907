/*
 * Tests which trigger callbacks reach which components, and when. Place puts a collider into the
 * scene with a Witness beside it, which writes down what it is told; a test then moves or switches
 * objects, steps some frames and compares the notes. Reports come only during a step, so each
 * change must be followed by one. Later tests compare the reports with a fresh look at all
 * overlaps, and check what a class's type information says about its callbacks.
 */
#include <random>
#include <set>

#include "engine/assets/content.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down entries as "+Name" and exits as "-Name".
class Witness : public Component {
 public:
  // Hands over the notes and leaves none behind, so each check sees only what came since the last.
  // The count of stays is not reset.
  std::vector<std::string> Take() { return std::exchange(notices, {}); }

  int stays = 0;
  bool vanishesOnEnter = false;

 private:
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhases::All(); }
  void OnTriggerEnter(Collider& other) override {
    notices.push_back("+" + other.Self().Name());
    // Switches its own object off in the middle of a report, as a bullet does that is used up by
    // its first hit.
    if (vanishesOnEnter) Self().SetActive(false);
  }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { notices.push_back("-" + other.Self().Name()); }

  std::vector<std::string> notices;
};

// Classes that have trigger callbacks of their own, from a base, in the open or for their heirs.
class EntersUnseen : public Component {
  // Physics calls only the phases named here; overriding a callback is not enough to receive it.
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter; }
  void OnTriggerEnter(Collider&) override {}
};
class InheritsEntering : public EntersUnseen {};
class StaysInTheOpen : public Component {
 public:
  void OnTriggerStay(Collider&) override {}
};
class ExitsForHeirs : public Component {
 protected:
  void OnTriggerExit(Collider&) override {}
};
class AlsoStays final : public ExitsForHeirs {
  void OnTriggerStay(Collider&) final {}
};
/// Takes the entries but has forgotten that it also follows the exits.
class ForgetsItsExit : public Component {
 public:
  static void Describe(Type<ForgetsItsExit>&) {}

 private:
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter; }
  void OnTriggerEnter(Collider&) override {}
  void OnTriggerExit(Collider&) override {}
};
// The other component classes of this file are not registered, though a Tally too may override
// callbacks whose phases it leaves out.
REGISTER_TYPE(ForgetsItsExit, Component);

/// Counts whatever reaches it, and takes only the phases named.
template <TriggerPhase... kTaken>
class Tally : public Component {
 public:
  int enters = 0, stays = 0, exits = 0;

 private:
  // Folds the named phases into one set, starting from the empty one, so Tally<> is valid and
  // takes nothing.
  TriggerPhases TriggerPhasesTaken() const override { return (TriggerPhases() | ... | kTaken); }
  void OnTriggerEnter(Collider&) override { ++enters; }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider&) override { ++exits; }
};

struct Actor {
  Ref<SceneObject> object;
  Ref<Collider> collider;
  Ref<Witness> witness;
};

// The flag repeats what the text says about the collider and has to agree with it, since the tests
// derive from it whether a pair should report.
struct Kind {
  const char* json;
  bool isTrigger;
};

constexpr Kind kCharacter{R"({"CharacterController": {}})", false};
constexpr Kind kWall{R"({"BoxCollider": {"size": [0.5, 4, 4]}})", false};
constexpr Kind kZone{R"({"rotation": [10, 30, 0], "BoxCollider": {"isTrigger": true}})", true};
constexpr Kind kBullet{R"({"SphereCollider": {"isTrigger": true, "radius": 0.05}})", true};
// Four triggers and three solid colliders, of different shapes and mostly turned, so that neither
// shape nor rotation can hide a missing case.
constexpr Kind kKinds[] = {kCharacter,
                           kWall,
                           kZone,
                           kBullet,
                           {R"({"SphereCollider": {}})", false},
                           {R"({"rotation": [70, 0, 20], "CapsuleCollider": {}})", false},
                           {R"({"rotation": [0, 0, 45], "CapsuleCollider": {"isTrigger": true}})", true}};

class TriggersTest : public EngineTest {
 protected:
  Actor Place(std::string name, const Kind& kind, Vec3 position = {}) {
    const Ref<SceneObject> object = Spawn(kind.json);
    object->SetName(std::move(name));
    object->SetPosition(position);
    return {object, object->GetComponent<Collider>(), object->AddComponent<Witness>()};
  }
  // Three frames are enough for an entry or exit to arrive and for a lasting overlap to add some
  // stays.
  void Settle() { Step(3); }
};

TEST_F(TriggersTest, EveryPairWithATriggerIsReportedToBothSides) {
  for (const Kind& first : kKinds) {
    for (const Kind& second : kKinds) {
      SCOPED_TRACE(std::string(first.json) + second.json);
      const Actor a = Place("A", first), b = Place("B", second, {20, 0, 0});
      // A disabled component still receives its callbacks, as the expectations for B below show.
      b.witness->SetEnabled(false);
      // B starts 20 m away, is put onto A and taken away again, which should make one entry and
      // one exit for either side.
      for (const float x : {20.0f, 0.0f, 20.0f}) {
        b.object->SetPosition({x, 0, 0});
        Settle();
      }
      if (first.isTrigger || second.isTrigger) {
        EXPECT_THAT(a.witness->Take(), ElementsAre("+B", "-B"));
        EXPECT_THAT(b.witness->Take(), ElementsAre("+A", "-A"));
        // The first of the three frames brings the entry, the others the stays.
        EXPECT_GE(a.witness->stays, 2);
      } else {
        EXPECT_THAT(a.witness->Take(), IsEmpty());
      }
      EXPECT_EQ(a.witness->stays, b.witness->stays);
      // Both go before the next pair is placed at the same spots, and the step lets the
      // destruction take effect.
      Destroy(a.object);
      Destroy(b.object);
      Step();
    }
  }
}

TEST_F(TriggersTest, SwitchingOffRaisesNoExitAndSwitchingOnEntersAgain) {
  const Actor swing = Place("Swing", kZone), enemy = Place("Enemy", kCharacter);
  // Four ways to end an overlap without moving: at the trigger's object or collider, and at the
  // other side's object or detectability.
  const std::function<void(bool)> switches[] = {
      [&](bool on) { swing.object->SetActive(on); }, [&](bool on) { swing.collider->SetEnabled(on); },
      [&](bool on) { enemy.object->SetActive(on); },
      [&](bool on) { enemy.collider.As<CharacterController>()->SetDetectable(on); }};
  Settle();
  for (const auto& setOn : switches) {
    // With no frame in between, switching off and on must still count as a new overlap.
    for (const int framesOff : {0, 3}) {
      swing.witness->Take();
      setOn(false);
      Step(framesOff);
      setOn(true);
      Settle();
      // The missing "-Enemy" is the point: switching off is silent, so a listener that keeps a
      // list must clean it up itself.
      EXPECT_THAT(swing.witness->Take(), ElementsAre("+Enemy"));
    }
  }
  Destroy(enemy.object);
  Settle();
  // Destroying one side is as silent as switching it off.
  EXPECT_THAT(swing.witness->Take(), IsEmpty());
}

TEST_F(TriggersTest, ATriggerThatIsOnForOneFrameHitsEvenInSlowMotion) {
  const Actor swing = Place("Swing", kZone), enemy = Place("Enemy", kCharacter);
  for (const float scale : {1.0f, 0.05f, 0.0f}) {
    swing.object->SetActive(false);
    Time::SetScale(scale);
    // One frame with the swing off, so each scale starts without an overlap.
    Step();
    for (int round = 0; round < 12; ++round) {
      swing.object->SetActive(true);
      Step();
      swing.object->SetActive(false);
    }
    // Each round gives one entry and, as it ends by switching off, no exit: 12 notes in 12 rounds.
    // Slow motion still reports in each frame, while at a scale of zero nothing is reported.
    EXPECT_EQ(enemy.witness->Take().size(), scale > 0 ? 12u : 0u) << scale;
  }
}

TEST_F(TriggersTest, TheBodyOfAColliderIsToldOnce) {
  // The owner has a body but no collider, so whatever it hears comes from its children.
  const Ref<SceneObject> owner = Spawn(R"({"Body": {}})");
  const Ref<Witness> witness = owner->AddComponent<Witness>();
  const Actor limb = Place("Limb", kZone), sensor = Place("Sensor", kZone, {20, 0, 0});
  limb.object->SetParent(owner);
  sensor.object->SetParent(owner);
  // A body of its own makes the sensor answer for itself, so its reports no longer go up to the
  // owner.
  sensor.object->AddComponent<Body>();
  Place("Near", kCharacter);
  Place("Far", kCharacter, {20, 0, 0});
  Settle();
  EXPECT_THAT(witness->Take(), ElementsAre("+Near"));
  EXPECT_THAT(limb.witness->Take(), ElementsAre("+Near"));
  // Collider and body are on the same object here, yet its witness hears of the entry once only.
  EXPECT_THAT(sensor.witness->Take(), ElementsAre("+Far"));
}

TEST_F(TriggersTest, ABodyThatComesOrGoesAboveAColliderTakesItsReports) {
  const Ref<SceneObject> first = Spawn(R"({"Body": {}})"), second = Spawn(R"({"/Inner": {}})");
  const Ref<SceneObject> inner = second->Find("Inner");
  const Ref<Witness> witnesses[] = {first->AddComponent<Witness>(), second->AddComponent<Witness>(),
                                    inner->AddComponent<Witness>()};
  const Actor limb = Place("Limb", kZone), enemy = Place("Enemy", kCharacter, {20, 0, 0});
  struct Change {
    std::function<void()> make;
    // Index into `witnesses` of the one that should be told, or -1 for nobody above the limb.
    int toldOwner;
  };
  // The changes build on one another. After the second the limb hangs under Inner, and the later
  // ones only add or remove bodies above it; the last body is two levels up and still takes the
  // reports.
  const Change changes[] = {{[&] { limb.object->SetParent(first); }, 0},
                            {[&] { limb.object->SetParent(inner); }, -1},
                            {[&] { inner->AddComponent<Body>(); }, 2},
                            {[&] { Destroy(inner->GetComponent<Body>()); }, -1},
                            {[&] { second->AddComponent<Body>(); }, 1}};
  for (const Change& change : changes) {
    SCOPED_TRACE(change.toldOwner);
    change.make();
    Step();
    enemy.object->SetPosition({});
    Settle();
    enemy.object->SetPosition({20, 0, 0});
    Settle();
    // The limb's own object is told in every case, whoever owns the collider.
    EXPECT_THAT(limb.witness->Take(), ElementsAre("+Enemy", "-Enemy"));
    for (int owner = 0; owner < std::ssize(witnesses); ++owner) {
      // One entry and one exit make two notes.
      EXPECT_EQ(witnesses[owner]->Take().size(), owner == change.toldOwner ? 2u : 0u) << owner;
    }
  }
}

// Most pairs are sensors at rest among the scenery; they are carried from step to step rather than tested again.
TEST_F(TriggersTest, APairAtRestStaysUntilEitherSideMoves) {
  for (const Kind& other : {kWall, kZone, kCharacter}) {
    SCOPED_TRACE(other.json);
    // The other stands half a metre from the zone's centre, so the two overlap from the beginning.
    const Actor zone = Place("Zone", kZone), resting = Place("Other", other, {0.5f, 0, 0});
    Settle();
    EXPECT_THAT(zone.witness->Take(), ElementsAre("+Other"));
    const int stays = zone.witness->stays;
    Step(10);
    // Exactly one stay a frame, though nothing moves and the pair is not tested again.
    EXPECT_EQ(zone.witness->stays, stays + 10);
    // Either side's move has to wake the pair, so both take a turn.
    for (const Ref<SceneObject>& mover : {resting.object, zone.object}) {
      const Vec3 start = mover->Position();
      // 3 m to the side clears even the wall, which reaches 2 m from its middle.
      mover->SetPosition(start + Vec3(0, 0, 3));
      Settle();
      EXPECT_THAT(zone.witness->Take(), ElementsAre("-Other"));
      mover->SetPosition(start);
      Settle();
      EXPECT_THAT(zone.witness->Take(), ElementsAre("+Other"));
    }
    resting.collider->SetEnabled(false);
    Settle();
    resting.collider->SetEnabled(true);
    Settle();
    // Only the new entry is noted, as switching the collider off raised no exit.
    EXPECT_THAT(zone.witness->Take(), ElementsAre("+Other"));
    Destroy(zone.object);
    Destroy(resting.object);
    Step();
  }
}

TEST_F(TriggersTest, EachComponentHearsOnlyThePhasesThatItTakes) {
  const Actor zone = Place("Zone", kZone), enemy = Place("Enemy", kCharacter, {5, 0, 0});
  const auto enter = zone.object->AddComponent<Tally<TriggerPhase::Enter>>();
  const auto stay = zone.object->AddComponent<Tally<TriggerPhase::Stay>>();
  const auto exit = zone.object->AddComponent<Tally<TriggerPhase::Exit>>();
  // This one overrides all the callbacks but takes none, and so must not be called.
  const auto none = zone.object->AddComponent<Tally<>>();
  for (const float x : {0.0f, 5.0f}) {
    enemy.object->SetPosition({x, 0, 0});
    Settle();
  }
  EXPECT_THAT(zone.witness->Take(), ElementsAre("+Enemy", "-Enemy"));
  EXPECT_EQ(std::tie(enter->enters, enter->stays, enter->exits), std::tuple(1, 0, 0));
  EXPECT_EQ(std::tie(stay->enters, stay->exits), std::tuple(0, 0));
  // The witness takes all phases and serves as the measure for how many stays there were.
  EXPECT_EQ(stay->stays, zone.witness->stays);
  EXPECT_EQ(std::tie(exit->enters, exit->stays, exit->exits), std::tuple(0, 0, 1));
  EXPECT_EQ(std::tie(none->enters, none->stays, none->exits), std::tuple(0, 0, 0));
}

// Nobody hears of an overlap that neither side takes `Stay` for, until a component that does joins either side: on
// the collider's own object, or on the body that owns it.
TEST_F(TriggersTest, StaysReachAListenerThatJoinsDuringAnOverlap) {
  const Ref<SceneObject> owner = Spawn(R"({"Body": {}})");
  // The zone hangs under the body, so a listener on either object can hear of its overlaps.
  const Ref<SceneObject> zone = Spawn(kZone.json, owner), enemy = Spawn(kCharacter.json);
  const auto zoneEnters = zone->AddComponent<Tally<TriggerPhase::Enter>>();
  Settle();
  EXPECT_EQ(zoneEnters->enters, 1);
  // The enemy has its own collider, the owner only a body above one; both must begin to hear at
  // once.
  for (const Ref<SceneObject>& listener : {enemy, owner}) {
    SCOPED_TRACE(listener->Name());
    const auto stays = listener->AddComponent<Tally<TriggerPhase::Stay>>();
    Step(3);
    EXPECT_EQ(stays->stays, 3);
    // The listener is taken away again, so the second round starts with nobody following the
    // stays.
    Destroy(stays);
    Step();
  }
  EXPECT_EQ(zoneEnters->stays, 0);
}

TEST_F(TriggersTest, IgnoredLayersAndPairsPartAndMeetAgain) {
  const Actor zone = Place("Zone", kZone), hero = Place("Hero", kCharacter);
  hero.object->SetLayer(3);
  // By layer or by pair: both work on an overlap that already exists.
  const std::function<void(bool)> ways[] = {
      [&](bool ignore) { Physics::IgnoreLayerCollision(3, 0, ignore); },
      [&](bool ignore) { hero.collider->IgnoreCollision(*zone.collider, ignore); }};
  Settle();
  zone.witness->Take();
  for (const auto& setIgnored : ways) {
    for (const bool ignore : {true, false}) {
      setIgnored(ignore);
      Settle();
      // Unlike switching off, ignoring raises an exit; to stop ignoring raises an entry, though
      // nobody has moved.
      EXPECT_THAT(zone.witness->Take(), ElementsAre(ignore ? "-Hero" : "+Hero"));
    }
  }
}

// Bullets on a layer that meets no trigger and no wall look among the characters alone, until one of those comes onto a
// layer that they meet, or they onto one that meets it.
TEST_F(TriggersTest, ATriggerFindsWhatComesOntoALayerThatItMeets) {
  constexpr int kBullets = 5, kElsewhere = 6;
  Physics::IgnoreLayerCollision(kBullets, kBullets);
  // The wall stays on layer 0 for now, so the bullets have nothing to meet although all three
  // objects are in one place.
  Physics::IgnoreLayerCollision(kBullets, 0);
  const Actor bullet = Place("Bullet", kBullet), other = Place("Other", kBullet), wall = Place("Wall", kWall);
  bullet.object->SetLayer(kBullets);
  other.object->SetLayer(kBullets);
  Settle();
  EXPECT_THAT(bullet.witness->Take(), IsEmpty());
  // The steps build on one another. In the fifth the bullet itself moves to layer 6, which meets
  // both the other on layer 5 and the wall on layer 0, so it enters two at once.
  const struct {
    Ref<SceneObject> object;
    int layer;
    std::vector<std::string> told;
  } changes[] = {{other.object, kElsewhere, {"+Other"}},
                 {wall.object, kElsewhere, {"+Wall"}},
                 {other.object, kBullets, {"-Other"}},
                 {wall.object, 0, {"-Wall"}},
                 {bullet.object, kElsewhere, {"+Other", "+Wall"}},
                 {bullet.object, kBullets, {"-Other", "-Wall"}}};
  for (const auto& change : changes) {
    change.object->SetLayer(change.layer);
    Settle();
    // The order counts too: of two entries or exits in one step, the object that was placed first
    // comes first.
    EXPECT_EQ(bullet.witness->Take(), change.told) << change.object->Name() << " " << change.layer;
  }
}

TEST_F(TriggersTest, IgnoredPairsOutlastDisablingButNotDeactivation) {
  const Actor a = Place("A", kCharacter), b = Place("B", kCharacter);
  a.collider->IgnoreCollision(*b.collider);
  a.collider->SetEnabled(false);
  // The pair is ignored from both sides, though only one of them asked for it.
  EXPECT_TRUE(b.collider->Ignores(*a.collider));
  a.object->SetActive(false);
  // Deactivation forgets the pair for both, and coming back does not restore it.
  a.object->SetActive(true);
  EXPECT_FALSE(a.collider->Ignores(*b.collider));
  EXPECT_FALSE(b.collider->Ignores(*a.collider));
}

TEST_F(TriggersTest, EachMainSceneBeginsWithTheAuthoredLayerMatrix) {
  // The settings ignore layer 0 against all others; they must be mounted before the scene is
  // loaded.
  Content::Mount("settings/collision.json", R"({"ignoredLayers": [["Default", "Everything"]]})");
  Content::Mount("scenes/Blank.json", "{}");
  // Two changes that contradict the settings, one in each direction, both of which the new scene
  // has to undo.
  Physics::IgnoreLayerCollision(0, 1, false);
  Physics::IgnoreLayerCollision(1, 2);
  Scenes::Load("Blank");
  Step();
  EXPECT_FALSE(Physics::LayersCollide(1, 0));
  EXPECT_TRUE(Physics::LayersCollide(1, 2));
}

TEST_F(TriggersTest, AFastBulletStopsAtTheFirstThingInItsWay) {
  // The character begins at x = 10.3, just behind the wall's far side at 10.25, so a long step can
  // pass through both and must still report the wall alone.
  const Actor behind = Place("Behind", kCharacter, {10.7f, 0, 0});
  const Actor wall = Place("Wall", kWall, {10, 0, 0});
  const Actor bullet = Place("Bullet", kBullet);
  bullet.witness->vanishesOnEnter = true;
  for (const char* expected : {"+Wall", "+Behind"}) {
    for (const int framesPerSecond : {60, 30, 15}) {
      // Shifting the start moves the points where the steps end, so the bullet sometimes lands in
      // the wall and sometimes beyond it.
      for (float start = 0; start < 3; start += 0.13f) {
        bullet.object->SetPosition({start, 1, 0.3f});
        bullet.object->SetActive(true);
        // The limit at x = 20 ends a flight that hits nothing.
        while (bullet.object->Active() && bullet.object->Position().x < 20) {
          Step();
          // At 15 frames a second a step is 40 / 15 = 2.67 m, more than five times the wall's
          // thickness. The bullet may have vanished during the step before, and then stays where
          // it is.
          if (bullet.object->Active()) bullet.object->Translate(kRight * 40.0f / float(framesPerSecond));
          // The simulation keeps its 60 steps a second: for 15 the bullet moves once and rests for
          // three more steps.
          Step(60 / framesPerSecond - 1);
        }
        ASSERT_THAT(bullet.witness->Take(), ElementsAre(expected)) << framesPerSecond << " from " << start;
      }
    }
    if (wall.object->Active()) {
      EXPECT_THAT(behind.witness->Take(), IsEmpty());
    }
    // Without the wall, the second round must reach the character behind it.
    wall.object->SetActive(false);
  }
}

// Many triggers that move at once look for what they meet together rather than one by one, and must meet the same.
TEST_F(TriggersTest, ManyMovingTriggersMeetWhatAFewWould) {
  const auto fly = [&](int rows, float height) {
    // The wall is 100 m long, so it crosses the path of all the rows.
    Place("Wall", {R"({"BoxCollider": {"size": [0.5, 4, 100]}})", false}, {4, height, 0});
    std::vector<Actor> left, right;
    for (int row = 0; row < rows; ++row) {
      left.push_back(Place("Left", kBullet, {0, height, float(row)}));
      right.push_back(Place("Right", kBullet, {16, height, float(row)}));
    }
    // At 0.25 m a frame the left ones pass the wall at x = 4 around frame 16, both sides meet at x
    // = 8 in frame 32, and the right ones reach the wall after that. Hence the different orders
    // below.
    for (int frame = 0; frame < 80; ++frame) {
      Step();
      for (int row = 0; row < rows; ++row) {
        left[row].object->Translate(kRight * 0.25f);
        right[row].object->Translate(-kRight * 0.25f);
      }
    }
    for (int row = 0; row < rows; ++row) {
      EXPECT_THAT(left[row].witness->Take(), ElementsAre("+Wall", "-Wall", "+Right", "-Right")) << rows << " " << row;
      EXPECT_THAT(right[row].witness->Take(), ElementsAre("+Left", "-Left", "+Wall", "-Wall")) << rows << " " << row;
    }
  };
  fly(1, 0);
  // The height keeps the second flight clear of the first one, whose objects are still in the
  // scene.
  fly(40, 20);
}

// What is reported is what a fresh look at every pair finds, whatever moves how far, stays, switches or turns solid.
TEST_F(TriggersTest, ReportsFollowWhatOverlapsHoweverThingsMove) {
  std::mt19937 random{5};
  const auto uniform = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
  const auto anywhere = [&] { return Vec3(uniform(-7, 7), uniform(-1, 2), uniform(-7, 7)); };
  std::vector<Actor> actors;
  for (int index = 0; index < 70; ++index) {
    // Ten of each kind in a small space, so that many overlap at any time.
    actors.push_back(Place("A" + std::to_string(index), kKinds[index % std::size(kKinds)], anywhere()));
  }
  // By actor, the names of the others that it has been told it overlaps.
  std::vector<std::set<std::string>> told(actors.size());
  // Since switching off raises no exit, the book must be corrected by hand, both for the one that
  // goes and for all that had noted it.
  const auto switchOff = [&](size_t index) {
    actors[index].collider->SetEnabled(false);
    told[index].clear();
    for (std::set<std::string>& names : told) names.erase(actors[index].object->Name());
  };
  int overlaps = 0;
  for (int step = 0; step < 300; ++step) {
    for (size_t index = 0; index < actors.size(); ++index) {
      const Actor& actor = actors[index];
      const float dice = uniform(0, 1);
      const Vec3 from = actor.object->Position();
      if (!actor.collider->Enabled()) {
        if (dice < 0.2f) actor.collider->SetEnabled(true);
      } else if (dice < 0.4f) {
        // Stays.
      } else if (dice < 0.9f) {
        // A trigger that goes less than its own size meets only what it ends up in.
        const float stride = actor.collider->IsTrigger() ? 0.9f * actor.collider->WorldVolume().InnerRadius() : 0.4f;
        // The last part of the direction is fixed at 1, so the vector is never zero and can be
        // normalised.
        actor.object->SetPosition(from + glm::normalize(Vec3(uniform(-1, 1), uniform(-0.3f, 0.3f), 1)) * stride);
      } else if (dice < 0.97f) {
        // Put farther away than anything flies in one step.
        Vec3 to;
        do to = anywhere();
        while (glm::distance(to, from) <= 6);
        actor.object->SetPosition(to);
      } else if (dice < 0.985f) {
        switchOff(index);
      } else if (!actor.collider.As<CharacterController>()) {
        // Here the book is left alone: a pair that no longer has a trigger must part by a reported
        // exit. Characters are left out of this change.
        actor.collider->SetIsTrigger(!actor.collider->IsTrigger());
      }
    }
    Step();
    for (size_t index = 0; index < actors.size(); ++index) {
      for (const std::string& notice : actors[index].witness->Take()) {
        const std::string name = notice.substr(1);
        if (notice[0] == '+') {
          // The set refuses a name that it already holds, which reveals a second entry without an
          // exit.
          EXPECT_TRUE(told[index].insert(name).second) << "entered twice: " << notice;
        } else {
          // Erasing nothing gives 0, which reveals an exit that no entry came before.
          EXPECT_EQ(told[index].erase(name), 1u) << "left unentered: " << notice;
        }
      }
    }
    for (size_t index = 0; index < actors.size(); ++index) {
      const Collider& collider = *actors[index].collider;
      std::set<std::string> overlapping, seen = told[index];
      for (const Actor& other : actors) {
        if (&other == &actors[index] || !collider.Enabled() || !other.collider->Enabled()) continue;
        if (!collider.IsTrigger() && !other.collider->IsTrigger()) continue;
        // Two that barely touch may be told apart by the order in which they are taken.
        const bool overlap = Overlap(collider.WorldVolume(), other.collider->WorldVolume());
        if (overlap != Overlap(other.collider->WorldVolume(), collider.WorldVolume())) {
          // The shapes give different answers depending on which comes first, so either report is
          // accepted and the name is taken out of the comparison.
          seen.erase(other.object->Name());
        } else if (overlap) {
          overlapping.insert(other.object->Name());
        }
      }
      ASSERT_EQ(seen, overlapping) << "step " << step << ", " << actors[index].object->Name();
      overlaps += std::ssize(overlapping);
    }
  }
  // Guards against a run in which hardly anything meets and the comparison passes for lack of
  // cases. Each overlap counts twice, once from either side.
  EXPECT_GT(overlaps, 5000);
}

TEST_F(TriggersTest, ATeleportedTriggerMeetsNothingOnTheWay) {
  const Actor sensor = Place("Sensor", kZone);
  Place("Wall", kWall, {10, 0, 0});
  Settle();
  // 20 m in one frame count as being put elsewhere, not as flying there, so the wall halfway is
  // not touched.
  sensor.object->SetPosition({20, 0, 0});
  Settle();
  EXPECT_THAT(sensor.witness->Take(), IsEmpty());
}

TEST_F(TriggersTest, AClassKnowsTheTriggerCallbacksThatItOverrides) {
  // What counts is which callbacks the class overrides, whether private, public or inherited, and
  // not which phases it takes: Tally<> takes none but overrides all three.
  const std::pair<const TypeInfo*, TriggerPhases> cases[] = {
      {&TypeOf<Witness>(), TriggerPhases::All()},
      {&TypeOf<Tally<>>(), TriggerPhases::All()},
      {&TypeOf<Collider>(), TriggerPhases()},
      {&TypeOf<EntersUnseen>(), TriggerPhase::Enter},
      {&TypeOf<InheritsEntering>(), TriggerPhase::Enter},
      {&TypeOf<StaysInTheOpen>(), TriggerPhase::Stay},
      {&TypeOf<ExitsForHeirs>(), TriggerPhase::Exit},
      {&TypeOf<AlsoStays>(), TriggerPhase::Stay | TriggerPhase::Exit},
      {&TypeOf<ForgetsItsExit>(), TriggerPhase::Enter | TriggerPhase::Exit},
  };
  for (const auto& [type, callbacks] : cases) EXPECT_EQ(type->TriggerCallbacks(), callbacks) << type->Name();
}

// A registered class whose callback physics would never call says so in a debug build, once.
TEST_F(TriggersTest, AClassThatLeavesOutThePhaseOfACallbackIsToldOfOnceAsItJoins) {
#ifdef NDEBUG
  GTEST_SKIP() << "Only a debug build checks";
#endif
  const Ref<SceneObject> object = Spawn("{}");
  // Added twice, yet the single expected error shows that the class is reported once and not each
  // object.
  object->AddComponent<ForgetsItsExit>();
  object->AddComponent<ForgetsItsExit>();
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("ForgetsItsExit overrides OnTriggerExit without")));
}

}  // namespace
}  // namespace engine
