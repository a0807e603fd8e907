/*
 * Runs Hastur through its cycle of sinking, rising at another point and attacking, and compares
 * where it stands with the points that its move state holds. Those points, numbered from 0 in the
 * middle, are shared by everything here: the small tentacles stand on them, the big tentacle
 * strikes from them and the copies start from them. Tests either let the move state choose the
 * attack or hold it in a long run of moves and change the state by hand. The second fixture does
 * the same for the seasons of the ultimate.
 */
#include <set>

#include "bosses/hastur/hastur_grab_states.h"
#include "bosses/hastur/hastur_move_state.h"
#include "bosses/hastur/hastur_ultimate.h"
#include "engine/animation/animator.h"
#include "game_support/enemy_test.h"

namespace bosses {
namespace {

/// Hastur itself with quick timings and two rings of points (nine in all), about the place where it begins.
class HasturTest : public enemies::EnemyTest {
 protected:
  // The first argument closes the move state's fields and so needs no trailing comma. The second
  // follows a finished member and must begin with a comma. The centre is taken at once, before the
  // boss has moved, because the points are offsets from it.
  Ref<enemies::PluggableEnemy> AddHastur(std::string_view moveFields, std::string_view more = "") {
    boss = AddEnemy(fmt::format(R"({{
      "base": "Enemy/BossHastur",
      "/SpawnState": {{"BossSpawnStateController": null, "FixedTargetDissoveInStateController": {{"duration": 0.1, "timeDecision": "AI/Timed", "defaultNextState": "MoveState"}}}},
      "/MoveState": {{"HasturMoveStateController": {{
        "pointLength": 2, "pointCount": 2, "inOutDuration": 0.3, "idleDuration": 0.2, "dissolveInPoint": 0.25, "bigTenacleDissolve": 0.2,
        "dissolveOutPoint": 0.1, {0}}}}}{1}}})",
                                moveFields, more),
                    kForward * 6.0f, {.hp = 5000, .attackPoint = 10, .kind = "BossHastur"});
    move = boss->Self().Find("MoveState")->GetComponent<HasturMoveStateController>();
    center = boss->Self().Position();
    return boss;
  }

  /// The point that the boss stands on, from where it is.
  int PointOfBoss() const {
    // Heights are ignored, as the boss sinks and rises. Away from all points the result is -1,
    // which no expected index matches.
    const auto& points = move->PositionContainer();
    for (int index = 0; index < std::ssize(points); ++index) {
      if (glm::distance(Flat(center + points[index]), Flat(boss->Self().Position())) < 0.01f) return index;
    }
    return -1;
  }

  /// Standing, or rising to stand.
  bool Shown(int point) {
    const std::string_view state = move->SmallTentacle().at(point)->CurrentState(0).name;
    return state == "Sway" || state == "Birth";
  }

  /// Sends all three of its copies out, and lets them fly.
  std::vector<Ref<HasturMirrorImage>> SendOutTheCopies() {
    // Fifty moves keep the boss from choosing an attack of its own while a test takes over.
    // Waiting for a point other than 0 makes sure that it has left the middle.
    AddHastur(R"("moveCountMin": 50, "moveCountMax": 50)");
    EXPECT_TRUE(RunUntil([&] { return boss->Hsm().In("MoveState") && move->PreviousPointIndex() != 0; }));
    boss->Hsm().ChangeState("MirrorImageState");
    RunFor(1);
    return Scenes::FindComponents<HasturMirrorImage>();
  }
  // The damage is far above the 5000 health given at the start, so one blow is enough whatever the
  // boss has left.
  void Slay(combat::AdditionalEffect effect) {
    boss->Damage(combat::DamageArgs{.damagePoint = 99999, .sender = hero->Self(), .additionalEffect = effect}.Clone());
  }

  // These three are empty until AddHastur fills them, so it has to come before any other helper.
  Ref<enemies::PluggableEnemy> boss;
  Ref<HasturMoveStateController> move;
  Vec3 center{};
};

// Looks at the scene once on each entry into the idle state, eight times in all.
TEST_F(HasturTest, RisesAtRingPointsOfTheOtherHalfEachTimeWithATentacleAtEveryPointButItsOwn) {
  AddHastur(R"("moveCountMin": 50, "moveCountMax": 50)");
  std::vector<int> points;
  std::string last;
  ASSERT_TRUE(RunUntil(
      [&] {
        const std::string state = boss->Hsm().CurrentStateName();
        // The exchange makes this true only in the first frame of a visit. In other states it is
        // not reached, which is why the last state is also stored further down.
        if (state == "MoveState::IdleState" && std::exchange(last, state) != state) {
          points.push_back(PointOfBoss());
          EXPECT_EQ(points.back(), move->PreviousPointIndex());
          // Starts at 1, so the tentacle in the middle is left out of the check.
          for (int point = 1; point < 9; ++point) EXPECT_EQ(Shown(point), point != points.back()) << point;
        }
        last = state;
        return points.size() == 8;
      },
      20));
  // The first rise is where it began, in the middle; then it keeps to the rings, inner half and outer half in turn.
  EXPECT_EQ(points[0], 0);
  // Indexes from 4 up count as the outer half. Since 0 lies below 4, the second rise must be
  // outer: 0, 5, 2, 7 would pass, while 0, 2 would not. The loop's index hides the fixture's field
  // of the same name.
  for (size_t move = 1; move < points.size(); ++move) {
    EXPECT_GE(points[move], 1);
    EXPECT_EQ(points[move] >= 4, points[move - 1] < 4) << points[move - 1] << " then " << points[move];
  }
}

// With no moves to wait for, each visit to the move state leads on to an attack, and each attack
// leads back. The run ends at the second ultimate, so the count of grabs is seen to begin again.
TEST_F(HasturTest, ChoosesTheUltimateInTheMiddleOnceEnoughGrabsHaveComeAndGrabsFromTheFarthestPoint) {
  AddHastur(R"("moveCountMin": 0, "moveCountMax": 0, "ultimateCondition": 2)",
            R"(, "/MirrorImageState": {"HasturMirrorStateController": {"defaultNextState": "MoveState"}},
               "/TenacleAttack": {"TenacleAttackStateController": {"defaultNextState": "MoveState"}},
               "/Ultimate": {"HasturUltimateAttackStateController": {"defaultNextState": "MoveState"}})");
  std::vector<std::string> attacks;
  std::string last = "SpawnState";
  int grabs = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        const std::string state = boss->Hsm().CurrentStateName();
        // Inner states are cut off: "MoveState::IdleState" becomes "MoveState". A name without
        // "::" stays whole, since substr then takes everything.
        const std::string outer = state.substr(0, state.find("::"));
        // Updated in every frame, the move state included, so two equal attacks in a row are
        // counted as two.
        const bool isNew = std::exchange(last, outer) != outer;
        if (!isNew || outer == "MoveState") return std::ranges::count(attacks, "Ultimate") == 2;
        attacks.push_back(outer);
        if (attacks.back() == "MirrorImageState") {
          ++grabs;
          float farthest = 0;
          // Measured at the moment of entry, over all points with the middle among them. Distances
          // are compared rather than indexes, so two equally far points are both accepted.
          for (const Vec3 point : move->PositionContainer()) {
            farthest = std::max(farthest, glm::distance(center + point, hero->TargetPosition()));
          }
          EXPECT_NEAR(glm::distance(boss->Self().Position(), hero->TargetPosition()), farthest, 0.01f);
        }
        if (attacks.back() == "Ultimate") {
          EXPECT_EQ(grabs, 2);
          EXPECT_EQ(PointOfBoss(), 0);
          // Reset so that the next ultimate must again be earned by two grabs.
          grabs = 0;
        }
        return std::ranges::count(attacks, "Ultimate") == 2;
      },
      120));
  EXPECT_TRUE(std::ranges::all_of(attacks, [](const std::string& attack) {
    return attack == "TenacleAttackState" || attack == "MirrorImageState" || attack == "Ultimate";
  }));
}

// The strike points are collected from the scene as they happen and then compared with a ranking
// worked out here.
TEST_F(HasturTest, TheTentacleStrikesFromTheNearestUnusedPointsButNeverTheBosssOwn) {
  AddHastur(R"("moveCountMin": 50, "moveCountMax": 50)");
  ASSERT_TRUE(RunUntil([&] { return boss->Hsm().In("MoveState") && move->PreviousPointIndex() != 0; }));
  boss->Hsm().ChangeState("TenacleAttackState");
  const Ref<SceneObject> big = boss->Self().Find("BigTentacle");
  std::vector<int> spots;
  bool wasOut = false;
  const int own = move->PreviousPointIndex();
  ASSERT_TRUE(RunUntil(
      [&] {
        // True only in the frame in which the tentacle comes out: the exchange yields the old
        // value, and wasOut already holds the new one.
        if (!std::exchange(wasOut, big->Active()) && wasOut) {
          for (int point = 0; point < 9; ++point) {
            if (glm::distance(big->Position(), move->SmallTentacle()[point]->Self().Position()) < 0.01f)
              spots.push_back(point);
          }
        }
        return boss->Hsm().In("ConfrontationState");
      },
      15));
  // The three points nearest to the hero, the boss's own left out.
  std::vector<int> byDistance;
  // The middle is a candidate here, since the boss has been made to stand elsewhere.
  for (int point = 0; point < 9; ++point) {
    if (point != own) byDistance.push_back(point);
  }
  // Stable, so points at equal distance keep the order of their indexes.
  std::ranges::stable_sort(byDistance, {}, [&](int point) {
    return glm::distance(move->SmallTentacle()[point]->Self().Position(), hero->TargetPosition());
  });
  // Fixes number and order alike: three strikes, nearest first, with no point used twice.
  EXPECT_THAT(spots, testing::ElementsAre(byDistance[0], byDistance[1], byDistance[2]));
  EXPECT_LT(hero->HP(), 120);
}

TEST_F(HasturTest, EachMirrorVisitSendsItsCopiesFromFreshPointsAndEndsWhenTheLastIsBackToGrab) {
  AddHastur(R"("moveCountMin": 50, "moveCountMax": 50)");
  const auto mirror = boss->Self().Find("MirrorImageState")->GetComponent<HasturMirrorStateController>();
  // Three visits in one fight, so that anything left over from one would disturb the next.
  for (int visit = 0; visit < 3; ++visit) {
    SCOPED_TRACE(visit);
    ASSERT_TRUE(RunUntil([&] { return boss->Hsm().In("MoveState") && move->PreviousPointIndex() != 0; }));
    const int own = move->PreviousPointIndex();
    boss->Hsm().ChangeState("MirrorImageState");
    Step();
    // The set drops duplicates. Three entries in both the list and the set mean three different
    // points.
    const std::set<int> points(mirror->SelectIndexes().begin(), mirror->SelectIndexes().end());
    EXPECT_EQ(mirror->SelectIndexes().size(), 3u);
    EXPECT_EQ(points.size(), 3u);
    EXPECT_FALSE(points.contains(own));
    ASSERT_TRUE(RunUntilIn(*boss, "GrabAttackState", 6));
    // Inactive objects have to be included, as the search would otherwise pass over the very
    // copies that should have been put away.
    for (const auto& image : mirror->Self().GetComponentsInChildren<HasturMirrorImage>(Inactive::Include)) {
      EXPECT_FALSE(image->Self().Active());
    }
    ASSERT_TRUE(RunUntilIn(*boss, "HiddenState", 6));
    // The state is changed by hand here, which starts the next round of moves.
    boss->Hsm().ChangeState("MoveState");
  }
}

TEST_F(HasturTest, TheDeathTakesBackTheTentaclesAndTheCopies) {
  ASSERT_EQ(SendOutTheCopies().size(), 3u);
  Slay({});
  ASSERT_TRUE(RunUntilIn(*boss, "DeadState", 2));
  RunFor(0.5f);
  EXPECT_THAT(Scenes::FindComponents<HasturMirrorImage>(), testing::IsEmpty());
  // Checks the place in the hierarchy as well as the animation: each tentacle must be under the
  // move state's object again and hidden.
  for (const Ref<Animator>& tentacle : move->SmallTentacle()) {
    EXPECT_TRUE(tentacle->Self().IsWithin(move->Self()));
    EXPECT_EQ(tentacle->CurrentState(0).name, "Hide");
  }
}

// A blow that throws it back dies by way of its hurt state. The last copy, back in that moment, sent the dying boss
// on to its grab: it fought on slain, through its ultimate and on, and its room stayed shut.
TEST_F(HasturTest, SlainAsItsLastCopyComesBackItStillDies) {
  // The references are held from before the blow, so the copies can be ended at a chosen moment.
  const std::vector<Ref<HasturMirrorImage>> copies = SendOutTheCopies();
  ASSERT_EQ(copies.size(), 3u);
  // The order matters: the blow first, one frame for it to take hold, and only then the return of
  // the copies.
  Slay(combat::AdditionalEffect::KnockBack);
  Step();
  for (const Ref<HasturMirrorImage>& copy : copies) copy->Kill();
  RunFor(1);
  EXPECT_TRUE(boss->Hsm().In("DeadState")) << boss->Hsm().CurrentStateName();
}

/// The ultimate alone, entered by hand, with seasons that last a second.
class HasturUltimateTest : public HasturTest {
 protected:
  // Each season gets a short duration and its own effects, so the tests can time a single call. An
  // assertion that fails here keeps the test body from running.
  void SetUp() override {
    AddHastur(R"("moveCountMin": 50, "moveCountMax": 50)", R"(, "/Ultimate": {
      "HasturUltimateAttackStateController": {"prepareTime": 0.2, "defaultNextState": "ConfrontationState", "configs": [{
        "validAttackState": ["Ultimate::SpringAttackState", "Ultimate::SummerAttackState", "Ultimate::WinterAttackState"], "selectAttackCount": 2,
        "summerAttackState": "Ultimate::SummerAttackState", "winterAttackState": "Ultimate::WinterAttackState"}]},
      "/SpringAttackState": {"SpringAttackStateController": {"duration": 1, "effect": ["0.5 call RecoverHp"]}},
      "/SummerAttackState": {"SummerAttackStateController": {"duration": 1, "effect": []}},
      "/WinterAttackState": {"WinterAttackStateController": {"duration": 3, "minDamageTime": 1.2, "frozenDebuff": null, "effect": []}}})");
    ultimate = boss->Self().Find("Ultimate")->GetComponent<HasturUltimateAttackStateController>();
    ASSERT_TRUE(RunUntilIn(*boss, "MoveState"));
  }

  Ref<HasturUltimateAttackStateController> ultimate;
};

// Two of three seasons are drawn each time. If the first is summer or winter, the other must be
// spring; if spring comes first, either may follow.
TEST_F(HasturUltimateTest, NeverDrawsSummerAndWinterTogether) {
  std::set<std::string> firsts;
  for (int draw = 0; draw < 40; ++draw) {
    boss->Hsm().ForceChangeState("Ultimate");
    const std::deque<std::string>& queue = ultimate->AttackQueue();
    ASSERT_EQ(queue.size(), 2u);
    firsts.insert(queue[0]);
    if (queue[0] != "Ultimate::SpringAttackState") EXPECT_EQ(queue[1], "Ultimate::SpringAttackState");
  }
  // Each season has to come first at least once. With equal chances, one would be missing after 40
  // draws in fewer than one of a million runs.
  EXPECT_EQ(firsts.size(), 3u);
}

TEST_F(HasturUltimateTest, SpringHealsTheBossNoFurtherThanItsHealth) {
  // The first start has room for the whole gain, 1000 to 1050. The second is 10 short of full, so
  // the gain of 50 is cut to 10.
  for (const float start : {1000.0f, boss->MaxHP() - 10}) {
    boss->SetHP(start);
    boss->Hsm().ForceChangeState("Ultimate::SpringAttackState");
    // Past the single healing call at 0.5 but before the season's one second is over.
    RunFor(0.7f);
    EXPECT_EQ(boss->HP(), std::min(start + 50, boss->MaxHP())) << start;
  }
}

TEST_F(HasturUltimateTest, WinterStrikesAHeroWhoKeepsStillButNotOneWhoKeepsActing) {
  boss->Hsm().ForceChangeState("Ultimate::WinterAttackState");
  // Inputs come every 0.5 seconds, well below the 1.2 that winter waits before it harms. The five
  // beats take 2.5 seconds and so stay within its three.
  for (int beat = 0; beat < 5; ++beat) {
    RunFor(0.5f);
    hero->NotifyPlayerInput.Raise(player::InputType::Roll);
  }
  EXPECT_EQ(hero->HP(), 120);
  boss->Hsm().ForceChangeState("Ultimate::WinterAttackState");
  // No input is raised this time, and 1.4 seconds go past the limit of 1.2.
  RunFor(1.4f);
  EXPECT_LT(hero->HP(), 120);
}

}  // namespace
}  // namespace bosses
