// A boss fight's later stages, reached without the minutes of blows that a player spends on them.

#include "command.h"
#include "enemies/body/pluggable_enemy.h"
#include "engine/scene/scenes.h"
#include "player/player_controller.h"

namespace playtest {
namespace {

constexpr int kMostBlows = 400;
constexpr float kBlowShare = 0.03f;
constexpr float kBlowTenacity = 20;
constexpr float kSecondsBetweenBlows = 0.1f;

Ref<enemies::PluggableEnemy> LivingBoss() {
  for (const Ref<enemies::PluggableEnemy>& enemy : Scenes::FindComponents<enemies::PluggableEnemy>()) {
    if (enemy->IsBoss() && !enemy->IsDead()) return enemy;
  }
  return nullptr;
}

/// Blows of the hero's, a few a second, so that the boss's tenacity breaks and its stage changes as in a fight.
void Wound(Playtest& playtest, const Arguments& arguments) {
  const Ref<enemies::PluggableEnemy> boss = LivingBoss();
  const auto hero = player::PlayerController::Existing();
  if (!boss || !hero) throw Failure("there is no boss to wound");
  const float share = arguments.Number(0);
  for (int blow = 0; blow < kMostBlows && boss && !boss->IsDead() && boss->HpAmount() > share; ++blow) {
    playtest.RunFor(kSecondsBetweenBlows);
    // A blow counts only from the front of the hero.
    hero->Self().SetForward(Flat(boss->TargetPosition() - hero->TargetPosition()));
    combat::DamageArgs hit{.damagePoint = boss->MaxHP() * kBlowShare, .tenacityDamage = kBlowTenacity};
    hit.sender = hero->Self();
    boss->Damage(hit.Clone());
  }
  if (boss && !boss->IsDead() && boss->HpAmount() > share) {
    throw Failure(fmt::format("the boss has {:.0f}% of its health left in {}", boss->HpAmount() * 100,
                              boss->Hsm().CurrentStateName()));
  }
}

void Shield(Playtest&, const Arguments& arguments) {
  const auto hero = player::PlayerController::Existing();
  if (!hero) throw Failure("there is no hero");
  hero->SetPlayerInvicinble(arguments.Seconds(0));
}

const Commands kCommands{
    {"wound SHARE", "strike the room's boss with the hero's blows until that share of its health is left", Wound},
    {"invincible SECONDS", "let nothing hurt the hero for that long", Shield},
};

}  // namespace
}  // namespace playtest
