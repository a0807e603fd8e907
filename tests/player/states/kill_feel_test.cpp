#include <set>

#include "game_support/enemy_test.h"
#include "player/shooting/flying_bullets.h"

namespace enemies {
namespace {

using Shakes = std::set<std::string>;

class KillFeelTest : public EnemyTest {
 protected:
  /// What a player notices while the hero swings: the camera's shakes, and the real seconds of slowed time.
  struct Felt {
    Shakes shakes;
    float stillSeconds = 0;
  };

  /// A goblin that stands within reach where it would chase.
  Ref<PluggableEnemy> AddSitter(int hp) {
    const Ref<PluggableEnemy> enemy = AddEnemy(R"({"base": "Enemy/Goblin",
        "/ChaseState": {"ChaseStateController": {"speed": 0, "transitions": []}}})",
                                               kForward * 1.3f, {.hp = hp});
    EXPECT_TRUE(RunUntilIn(*enemy, "ChaseState"));
    return enemy;
  }

  /// Holds the attack key until that swing has begun, then lets the hero finish.
  Felt SwingUntil(std::string_view state) {
    Felt felt;
    Input::PostKey(Key::J, true);
    Watch(felt, [&] { return StateName() == state; });
    Input::PostKey(Key::J, false);
    Watch(felt, [&] { return StateName() == "IdleState"; });
    return felt;
  }

  /// Fires one bullet of 10 damage north from the hero's chest, and watches it fly.
  Felt Shoot() {
    const Ref<SceneObject> bullet = Instantiate(Templates::Load("Bullet/Pellet"), kStart + kUp, kNoRotation);
    bullet->GetComponent<player::ICharacterBullet>()->Init(10, 8, 0, 0, hero->Self(), nullptr);
    Felt felt;
    float seconds = 0;
    Watch(felt, [&] { return (seconds += Time::UnscaledDelta()) > 1; });
    return felt;
  }

 private:
  void Watch(Felt& felt, const std::function<bool()>& done) {
    const Ref<SceneObject> effects = stage->Find("Camera")->Find("Effects");
    for (float seconds = 0; !done() && seconds < 5; seconds += Time::UnscaledDelta()) {
      Step();
      for (const char* shake : {"TinyShake", "SmallShake", "BigShake"}) {
        if (effects->Find(shake)->Active()) felt.shakes.insert(shake);
      }
      if (Time::Scale() < 1) felt.stillSeconds += Time::UnscaledDelta();
    }
  }
};

TEST_F(KillFeelTest, AKillingBlowStopsTimeLongerAndAFinisherShakesHarder) {
  const struct {
    int hp;
    const char* lastSwing;
    Shakes shakes;
    bool longStop;
  } cases[] = {
      {40, "AttackAState", {}, false},
      {10, "AttackAState", {"TinyShake"}, true},
      {30, "AttackCState", {"SmallShake"}, true},
  };
  for (const auto& blow : cases) {
    const auto enemy = AddSitter(blow.hp);
    const Felt felt = SwingUntil(blow.lastSwing);
    EXPECT_EQ(enemy->IsDead(), blow.longStop) << blow.hp;
    EXPECT_EQ(felt.shakes, blow.shakes) << blow.hp;
    EXPECT_EQ(felt.stillSeconds > 0.1f, blow.longStop) << blow.hp << ": " << felt.stillSeconds;
    EXPECT_GT(felt.stillSeconds, 0.03f) << blow.hp;
    Destroy(enemy->Self());
    RunFor(1);
  }
}

TEST_F(KillFeelTest, AShotThatSlaysIsFeltLikeABlow) {
  for (const int hp : {30, 5}) {
    const auto enemy = AddSitter(hp);
    const Felt felt = Shoot();
    EXPECT_EQ(enemy->IsDead(), hp <= 10) << hp;
    EXPECT_EQ(felt.shakes, hp > 10 ? Shakes{} : Shakes{"TinyShake"}) << hp;
    EXPECT_EQ(felt.stillSeconds > 0.1f, hp <= 10) << hp << ": " << felt.stillSeconds;
    Destroy(enemy->Self());
    RunFor(1);
  }
}

}  // namespace
}  // namespace enemies
