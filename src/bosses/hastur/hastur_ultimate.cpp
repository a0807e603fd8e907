/*
 * Runs Hastur's ultimate as a queue of seasons drawn on entry, and gives each season its effect on
 * the boss or the player. The aiming phase takes one season from the queue whenever its time is
 * up, and leaves the ultimate once the queue is empty. The seasons share a base that hands out
 * buffs and holds the subscription to the player's input: summer punishes the first input, winter
 * too long a pause between inputs. Season objects are entered again in later draws, so their flags
 * and timers start afresh on entry.
 */
#include "bosses/hastur/hastur_ultimate.h"

#include "combat/buffs/buff.h"
#include "combat/buffs/buff_controller.h"
#include "enemies/body/pluggable_enemy.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "player/player_controller.h"
#include "presentation/particles/particle_player.h"
#include "screens/run/hud/game_gui_instance.h"

namespace bosses {

REGISTER_TYPE(HasturUltimateAttackStateController, enemies::CompositeMonoState);
REGISTER_TYPE(SeasonAttackState, enemies::TimelineState);
REGISTER_TYPE(SpringAttackStateController, SeasonAttackState);
REGISTER_TYPE(SummerAttackStateController, SeasonAttackState);
REGISTER_TYPE(AutumnAttackStateController, SeasonAttackState);
REGISTER_TYPE(WinterAttackStateController, SeasonAttackState);
REGISTER_TYPE(BossHasturSkillHintController, BindableBehaviour);

namespace {

constexpr int kBodyLayer = 1;

// Null when the boss has no target or when the target carries no PlayerController, so callers must
// check before use.
Ref<player::PlayerController> PlayerOf(const enemies::PluggableEnemy& boss) {
  const auto& target = boss.CurrentTarget();
  return target ? target->TargetSceneObject().GetComponent<player::PlayerController>() : nullptr;
}

/// Buffs the boss's target when that is the player and the season names a buff.
void Afflict(const enemies::PluggableEnemy& boss, const Ref<SceneObject>& buff,
             const std::function<void(combat::IBuff&)>& init = nullptr) {
  const auto player = PlayerOf(boss);
  if (player && buff) player->buffController->AddBuff(buff, init);
}

// Takes a member pointer so that a caller can name an effect before it is known whether the game
// screen exists; without a screen the result is null.
Ref<ParticleSystem> HintFx(Ref<ParticleSystem> screens::GameGUIInstance::*fx) {
  const auto gui = screens::GameGUIInstance::Existing();
  return gui ? (*gui).*fx : nullptr;
}

}  // namespace

/// Turns the ultimate toward the target, then starts the next season, or leaves when none is left.
class HasturUltimateAttackStateController::PreAttackState
    : public enemies::TimedPhase<HasturUltimateAttackStateController> {
 public:
  using TimedPhase::TimedPhase;

 private:
  void OnUpdate() override {
    SceneObject& self = owner->Self();
    const Vec3 wanted = Normalized(owner->Owner().AimPoint() - self.Position());
    // The blend starts from the present heading each frame, not from the one at the phase's start,
    // so the turn gathers speed and closes on the target as the normalized time nears 1.
    self.SetForward(Lerp(self.Forward(), wanted, timer.NormalizedTime()));
    TimedPhase::OnUpdate();
  }
  void TimeIsUp() override {
    std::deque<std::string>& queue = owner->attackQueue;
    if (queue.empty()) return owner->CheckTimeOverTransitions(*owner);
    // The name is popped only after the change, because it is handed over straight from the
    // queue's front and popping first would destroy it.
    hsm->ChangeState(queue.front());
    queue.pop_front();
  }
};

void HasturUltimateAttackStateController::AttackConfig::Describe(Type<AttackConfig>& type) {
  type.Fields<&AttackConfig::validAttackState, &AttackConfig::selectAttackCount, &AttackConfig::summerAttackState,
              &AttackConfig::winterAttackState>();
}

void HasturUltimateAttackStateController::Describe(Type<HasturUltimateAttackStateController>& type) {
  using T = HasturUltimateAttackStateController;
  type.Fields<&T::prepareTime, &T::configs, &T::attackStates>();
}

void HasturUltimateAttackStateController::InitState(HierarchicalStateMachine& machine, enemies::PluggableEnemy& enemy) {
  CompositeMonoState::InitState(machine, enemy);
  // The aiming phase is built here in code, while the seasons come from content; the names in the
  // queue have to match those states.
  Init({std::make_shared<PreAttackState>(*this, machine, prepareTime)}, "PreAttackState", attackStates);
}

void HasturUltimateAttackStateController::OnEnter() {
  CompositeMonoState::OnEnter();
  // The draw follows the base's entry, so a phase must not read the queue as it is entered.
  // PreAttackState reads it only when its time is up.
  DrawAttacks();
}

// Draws without putting back, so a season comes once for each time it is listed. With four seasons
// and a count of 3, drawing summer first also strikes out winter, and the two left fill the queue.
// A count of 4 would still end at three, when the container runs dry.
void HasturUltimateAttackStateController::DrawAttacks() {
  attackQueue.clear();
  const AttackConfig& config = configs.at(owner->AttackStage());
  // A copy to draw from: erasing from the config itself would leave fewer seasons for the next
  // ultimate. The stage must have an entry, since at() throws otherwise.
  container = config.validAttackState;
  for (int drawn = 0; drawn < config.selectAttackCount && !container.empty(); ++drawn) {
    const auto pick = container.begin() + Random::Range(0, static_cast<int>(container.size()));
    // Copied because the erase below ends the life of the string that pick points to, and the name
    // is still compared afterwards.
    const std::string name = *pick;
    attackQueue.push_back(name);
    container.erase(pick);
    // Summer wants the player to keep still and winter to keep moving: never both in one ultimate.
    if (name == config.summerAttackState) std::erase(container, config.winterAttackState);
    if (name == config.winterAttackState) std::erase(container, config.summerAttackState);
  }
}

void HasturUltimateAttackStateController::OnCheckContent() {
  for (const AttackConfig& config : configs) {
    const bool exclusive = std::ranges::count(config.validAttackState, config.summerAttackState) > 0 &&
                           std::ranges::count(config.validAttackState, config.winterAttackState) > 0;
    // A stage that lists both summer and winter can give one season less than it lists: four names
    // allow a count of 3. A larger count is only logged, and the draw then ends early.
    if (config.selectAttackCount > std::ssize(config.validAttackState) - (exclusive ? 1 : 0)) {
      Log::Error(this, "selectAttackCount {0} is more than the stage can draw", config.selectAttackCount);
    }
  }
}

void SeasonAttackState::Describe(Type<SeasonAttackState>& type) {
  using T = SeasonAttackState;
  type.Fields<&T::debuff>();
  type.Methods<&T::AddDebuff, &T::PlayEndAnimation>();
}

bool SeasonAttackState::TargetIsPlayer() const { return PlayerOf(*owner) != nullptr; }

// Marks itself as listening only once the handler is really added, so that OnExit removes nothing
// that was not subscribed.
void SeasonAttackState::ListenToPlayer() {
  const auto player = PlayerOf(*owner);
  if (!player) return;
  player->NotifyPlayerInput.Add(this, &SeasonAttackState::OnPlayerInputChanged);
  listening = true;
}

void SeasonAttackState::OnExit() {
  TimelineState::OnExit();
  if (!std::exchange(listening, false)) return;
  // Looks the player up directly and not through the boss's target, which may have changed since
  // the handler was added.
  if (const auto player = player::PlayerController::Existing()) {
    player->NotifyPlayerInput.Remove(this, &SeasonAttackState::OnPlayerInputChanged);
  }
}

void SeasonAttackState::AddDebuff() { Afflict(*owner, debuff); }

void SeasonAttackState::PlayEndAnimation() { owner->Animator().Play("ATK3_End", kBodyLayer, 0); }

void SpringAttackStateController::Describe(Type<SpringAttackStateController>& type) {
  type.Fields<&SpringAttackStateController::hpRecover>();
  type.Methods<&SpringAttackStateController::RecoverHp>();
}

void SpringAttackStateController::OnEnter() {
  SeasonAttackState::OnEnter();
  owner->Animator().Play("ATK3_Start", kBodyLayer, 0);
  // Faces a fixed direction, which undoes the turn toward the target made while aiming.
  Self().SetForward(kForward);
  BossHasturSkillHintController::Cue(&BossHasturSkillHintController::SpringTrigger);
}

// Healing stops at the maximum: with 950 of 1000 HP and a recovery of 100, the boss ends at 1000.
void SpringAttackStateController::RecoverHp() { owner->SetHP(std::min(owner->HP() + hpRecover, owner->MaxHP())); }

void SummerAttackStateController::Describe(Type<SummerAttackStateController>& type) {
  type.Fields<&SummerAttackStateController::fireDot>();
  type.Methods<&SummerAttackStateController::PlayHintFx>();
}

void SummerAttackStateController::OnEnter() {
  SeasonAttackState::OnEnter();
  ListenToPlayer();
  damaged = false;
  BossHasturSkillHintController::Cue(&BossHasturSkillHintController::SummerTrigger);
}

void SummerAttackStateController::OnExit() {
  SeasonAttackState::OnExit();
  // The hint is started by PlayHintFx at some point of the season, so leaving has to stop it, also
  // when the season is cut short.
  presentation::ParticlePlayer::StopFx(HintFx(&screens::GameGUIInstance::summerHintFx));
}

void SummerAttackStateController::OnPlayerInputChanged(player::InputType) {
  // The flag is set by the first input of whatever kind, and later ones find it set, so the burn
  // is given at most once a season.
  if (!std::exchange(damaged, true)) Afflict(*owner, fireDot);
}

void SummerAttackStateController::PlayHintFx() {
  presentation::ParticlePlayer::PlayFx(HintFx(&screens::GameGUIInstance::summerHintFx));
}

void AutumnAttackStateController::Describe(Type<AutumnAttackStateController>& type) {
  type.Fields<&AutumnAttackStateController::slowSpeedDebuff, &AutumnAttackStateController::slowSpeedDuration>();
}

void AutumnAttackStateController::OnEnter() {
  SeasonAttackState::OnEnter();
  Self().SetForward(kForward);
  BossHasturSkillHintController::Cue(&BossHasturSkillHintController::AutumnTrigger);
}

// Overrides the virtual method that the base registers, so a timeline call to AddDebuff arrives
// here. Only the slowing buff has its duration replaced; the shared debuff keeps its own.
void AutumnAttackStateController::AddDebuff() {
  Afflict(*owner, debuff);
  Afflict(*owner, slowSpeedDebuff, [this](combat::IBuff& buff) { buff.SetDuration(slowSpeedDuration); });
}

void WinterAttackStateController::Describe(Type<WinterAttackStateController>& type) {
  using T = WinterAttackStateController;
  type.Fields<&T::frozenDebuff, &T::damage, &T::minDamageTime>();
  type.Methods<&T::PlayHintFx>();
}

void WinterAttackStateController::OnEnter() {
  SeasonAttackState::OnEnter();
  ListenToPlayer();
  damaged = false;
  ticker = 0;
  BossHasturSkillHintController::Cue(&BossHasturSkillHintController::WinterTrigger);
}

// Measures the time since the last input, which sets the ticker back to 0. With a limit of 2
// seconds and an input at 1.5, the strike comes just after 3.5. Once it has struck, the season
// does not strike again.
void WinterAttackStateController::OnUpdate() {
  SeasonAttackState::OnUpdate();
  ticker += Time::Delta();
  if (!damaged && ticker > minDamageTime) Strike();
}

void WinterAttackStateController::Strike() {
  ticker = 0;
  // Set before the target is looked at, so a strike that finds no target still uses up the
  // season's only one.
  damaged = true;
  const auto& target = owner->CurrentTarget();
  if (!target) return;
  // Each strike fills in a clone, which keeps the configured damage free of this hit's point and
  // sender.
  const combat::SharedDamage hit = damage.Clone();
  hit->damagePoint = owner->AttackPoint();
  hit->sender = owner->Self();
  if (const auto victim = target->TargetSceneObject().GetComponent<combat::IDamageable>()) victim->Damage(hit);
  const auto player = PlayerOf(*owner);
  // The damage above reaches any damageable target; the freeze is for the player alone, and needs
  // a buff to be configured.
  if (!frozenDebuff || !player) return;
  player->ChangePlayerFrozenState();
  Afflict(*owner, frozenDebuff);
}

void WinterAttackStateController::OnExit() {
  SeasonAttackState::OnExit();
  presentation::ParticlePlayer::StopFx(HintFx(&screens::GameGUIInstance::winterHintFx));
}

void WinterAttackStateController::PlayHintFx() {
  presentation::ParticlePlayer::PlayFx(HintFx(&screens::GameGUIInstance::winterHintFx));
}

void BossHasturSkillHintController::Describe(Type<BossHasturSkillHintController>& type) {
  using T = BossHasturSkillHintController;
  DeclareSource(type);
  type.Getters<&T::SpringTrigger, &T::SummerTrigger, &T::AutumnTrigger, &T::WinterTrigger>();
}

// A cue is not stored: if no controller exists at this moment, one that appears later will not
// show the season's hint.
void BossHasturSkillHintController::Cue(const AnimatorTrigger& (BossHasturSkillHintController::*trigger)() const) {
  if (const auto hints = Existing()) ((*hints).*trigger)().SetTrigger();
}

}  // namespace bosses
