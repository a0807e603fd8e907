/*
 * Drives Nodens's thunder channel, and the lesson that teaches its balls. The Prepare methods each
 * start a routine that keeps its own timer and runs beside the others: damaging rings, waves of
 * balls, and falling thunder. Balls report back to the state that made them, and the number that
 * gets home decides whether the boss leaves enhanced or stunned. Rings, balls and thunders live in
 * member lists shared by the routines and the callbacks, so leaving the channel stops the routines
 * before it clears what they made.
 */
#include "bosses/nodens/thunder_state.h"

#include "bosses/boss_parts.h"
#include "combat/hazards/point_patterns.h"
#include "enemies/body/pluggable_enemy.h"
#include "engine/animation/animator.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/scene/templates.h"
#include "foundation/sensors/physics_utility.h"
#include "foundation/sensors/tag.h"
#include "presentation/particles/particle_player.h"

namespace bosses {

using presentation::ParticlePlayer::PlayFx;
using presentation::ParticlePlayer::StopFx;

namespace {

/// The channel's animator layer, under the attacks.
constexpr int kChannelLayer = 1;

/// A ball made `distance` out along `direction`, looking away from the boss so that it drifts home.
Ref<BossThunderBall> PlaceBall(const Ref<BossThunderBall>& ballTemplate, const SceneObject& boss, Vec3 direction,
                               float distance) {
  // The offset also gives the ball its heading, so the distance must not be 0, which would leave
  // no direction to look along.
  const Vec3 position = boss.Position() + direction * distance;
  return Instantiate(ballTemplate, position, LookRotation(Flat(position - boss.Position())));
}

}  // namespace

REGISTER_TYPE(BossCThunderStateController, enemies::StateController, IThunderBallController);

void BossCThunderStateController::AttackRangeConfig::Describe(Type<AttackRangeConfig>& type) {
  using T = AttackRangeConfig;
  type.Fields<&T::minDistance, &T::maxDistance, &T::attackInterval, &T::gizmoColor, &T::effect>();
}

void BossCThunderStateController::ThunderBallConfig::Describe(Type<ThunderBallConfig>& type) {
  using T = ThunderBallConfig;
  type.Fields<&T::ballTemplates, &T::spawnCount, &T::duration, &T::effect>();
}

// The Prepare and Do methods are exposed by name for content to call: a Prepare method sets up one
// kind of attack and starts its routine, a Do method carries out a single beat of it.
void BossCThunderStateController::Describe(Type<BossCThunderStateController>& type) {
  using T = BossCThunderStateController;
  type.Fields<&T::targetTags, &T::rangeAttackLayer, &T::rangeDamage, &T::rangeConfigs, &T::thunderFallingStage,
              &T::ballConfigs, &T::ballDistance, &T::ballAngleConfig, &T::ballWaveConfig, &T::thunderCountConfig,
              &T::thunderAngleConfig, &T::thunderDistanceRange, &T::thunderTemplate, &T::idleFx, &T::dizzyDuration,
              &T::chargeFxs, &T::commonEffect>();
  type.Getters<&T::EnhancedState>();
  type.Methods<&T::PrepareRangeAttack, &T::PrepareBallAttack, &T::PrepareFallingAttack, &T::DoRangeAttack,
               &T::DoThunderBallAttack, &T::DoThunderFallingAttack, &T::ClearAttackAssets>();
}

void BossCThunderStateController::InitState(HierarchicalStateMachine& machine, enemies::PluggableEnemy& enemy) {
  StateController::InitState(machine, enemy);
  commonEffect.Initialize(*this, enemy.Self(), PlainDamage());
  // Rings get their effect set up only here. ChooseRing later copies whole configs between the
  // list and currentConfig, so a ring added after this point would come without that setup.
  for (AttackRangeConfig& ring : rangeConfigs) ring.effect.Initialize(*this, enemy.Self(), PlainDamage());
  for (ThunderBallConfig& wave : ballConfigs) wave.effect.Initialize(*this, enemy.Self(), PlainDamage());
}

void BossCThunderStateController::OnEnter() {
  StateController::OnEnter();
  commonEffect.ResetAction();
  // The charge won in one channel lasts through the attacks that follow, until the next channel
  // begins here.
  enhancedState = false;
  PlayFx(idleFx);
  owner->Animator().CrossFade("Skill_1_Loop", 0.1f, kChannelLayer);
}

void BossCThunderStateController::OnUpdate() {
  StateController::OnUpdate();
  commonEffect.OnUpdate(stateTimeElapsed);
}

void BossCThunderStateController::OnExit() {
  commonEffect.ExitAction();
  // The routines stop first, so that none can choose a ring or call new thunder while the rest is
  // being cleared.
  for (const RoutineHandle& task : taskList) task.Stop();
  // The ring in use is held outside the list. Putting it back lets the loop below end its effect
  // too, and gives the next channel the full set to draw from.
  if (currentConfig) rangeConfigs.push_back(*std::exchange(currentConfig, std::nullopt));
  for (const AttackRangeConfig& ring : rangeConfigs) ring.effect.ExitAction();
  taskList.clear();
  ClearAttackAssets();
  StopFx(idleFx);
  for (const Ref<engine::ParticleSystem>& fx : chargeFxs) StopFx(fx);
}

// Meant to be called once a channel, since a second routine would advance the same timer twice a
// frame. With no rings configured, currentConfig stays empty and the routine ends at once.
void BossCThunderStateController::PrepareRangeAttack() {
  ChooseRing();
  rangeAttackTimer = 0;
  taskList.push_back(StartRoutine(RingRoutine()));
}

// Draws a ring other than the one in use, which waits outside the list. With A, B and C and B in
// use, the draw is between A and C; if A comes, the list becomes C and B.
void BossCThunderStateController::ChooseRing() {
  // A channel given one ring alone strikes with it again and again.
  if (rangeConfigs.empty()) {
    // The only ring is already in use, so its effect is rewound to play once more.
    if (currentConfig) currentConfig->effect.ResetAction();
    return;
  }
  const size_t drawn = Random::Range(0, static_cast<int>(rangeConfigs.size()));
  AttackRangeConfig next = rangeConfigs[drawn];
  rangeConfigs.erase(rangeConfigs.begin() + static_cast<std::ptrdiff_t>(drawn));
  // The old ring goes back only after the draw; returned any earlier, it could be drawn twice
  // running.
  if (currentConfig) {
    currentConfig->effect.ExitAction();
    rangeConfigs.push_back(*currentConfig);
  }
  currentConfig = std::move(next);
  currentConfig->effect.ResetAction();
}

Routine BossCThunderStateController::RingRoutine() {
  while (currentConfig) {
    rangeAttackTimer += Time::Delta();
    // The effect is advanced before the interval is checked, so events due near the end of the
    // interval still get their update before the ring changes.
    currentConfig->effect.OnUpdate(rangeAttackTimer);
    if (rangeAttackTimer > currentConfig->attackInterval) {
      rangeAttackTimer = 0;
      ChooseRing();
    }
    co_await NextFrame();
  }
}

void BossCThunderStateController::DoRangeAttack() {
  if (currentConfig) StrikeAround(Self().Position(), currentConfig->minDistance, currentConfig->maxDistance);
}

// The sphere query finds everything out to the far edge, and the distance test then cuts out the
// inner disc. With 4 and 8, a collider at 3 is passed over (9 is less than 16) and one at 5 is
// hit. What counts is the position of the collider's object, not its surface. A minimum of 0
// strikes the whole area.
void BossCThunderStateController::StrikeAround(Vec3 center, float minDistance, float maxDistance) const {
  const Vec3 bossPosition = owner->Self().Position();
  for (const Ref<Collider>& collider : PhysicsUtility::OverlapSphere(bossPosition, maxDistance, rangeAttackLayer)) {
    if (!Tag::CheckTag(*collider, targetTags)) continue;
    const float squared = SquaredLength(collider->Self().Position() - center);
    if (squared < minDistance * minDistance || squared > maxDistance * maxDistance) continue;
    const Ref<combat::IDamageable> victim = combat::ReceiverOf(*collider);
    if (!victim) continue;
    // Every victim gets its own clone, so the sender and point written here do not end up in the
    // configured damage.
    const combat::SharedDamage hit = rangeDamage.Clone();
    hit->sender = owner->Self();
    hit->damagePoint = owner->AttackPoint();
    victim->Damage(hit);
  }
}

// Stages beyond the last wave config reuse it: with three configs, stage 5 gets index 2. At least
// one config is needed, or at() throws. It is looked up anew on each call, so a change of stage
// shows in a running channel.
BossCThunderStateController::ThunderBallConfig& BossCThunderStateController::Wave() {
  return ballConfigs.at(std::min<size_t>(owner->AttackStage(), ballConfigs.size() - 1));
}

// Replaces the whole list, so directions that the last wave left unused are dropped.
void BossCThunderStateController::SpreadWave() {
  directionContainer = combat::BossPointTest::CalculateDirection(Wave().spawnCount, owner->Self().Forward(),
                                                                 ForStage(ballAngleConfig, owner->AttackStage()));
}

void BossCThunderStateController::PrepareBallAttack() {
  ballAttackTimer = 0;
  currentCollectBall = 0;
  // Counts the waves that follow the first. BallRoutine checks for failure when this falls below
  // 0, so a value of 2 goes 1, 0, -1 and the check comes at the end of the third wave.
  currentBallWaveCount = ForStage(ballWaveConfig, owner->AttackStage());
  // The directions have to be ready before the effect starts, because DoThunderBallAttack makes no
  // ball without one.
  SpreadWave();
  Wave().effect.ResetAction();
  taskList.push_back(StartRoutine(BallRoutine()));
}

// Waves repeat until the state is left. The number of balls home is not reset between waves, so
// once three have arrived the stun can no longer happen and waves keep coming until enough are
// collected.
Routine BossCThunderStateController::BallRoutine() {
  for (;;) {
    ballAttackTimer += Time::Delta();
    ThunderBallConfig& wave = Wave();
    wave.effect.OnUpdate(ballAttackTimer);
    if (ballAttackTimer > wave.duration) {
      ballAttackTimer = 0;
      // Forgets the last colour, so that a run of equal balls is counted within one wave only.
      previousBallTemplate = nullptr;
      sameColorTemplateCount = 0;
      SpreadWave();
      wave.effect.ResetAction();
      // Too few got home: the boss has spent itself for nothing.
      if (--currentBallWaveCount < 0 && currentCollectBall <= 2) {
        owner->SetDizzyDuration(dizzyDuration);
        ChangeState("DizzyState");
      }
    }
    co_await NextFrame();
  }
}

Ref<BossThunderBall> BossCThunderStateController::DrawBallTemplate() {
  std::vector<Ref<BossThunderBall>>& templates = Wave().ballTemplates;
  // A third ball of one colour in a row is left out of the draw, by putting that colour out of reach at the end.
  const bool leaveOut = sameColorTemplateCount == 2 && templates.size() > 1;
  if (leaveOut) {
    // Erasing by value removes every entry of this colour, so the single one put back at the end
    // is all that the shorter range has to leave out.
    std::erase(templates, previousBallTemplate);
    templates.push_back(previousBallTemplate);
  }
  const int choices = static_cast<int>(templates.size()) - (leaveOut ? 1 : 0);
  // After two reds, a list of red and green has become green and red with one choice, so green is
  // certain and the run starts again at 1.
  const Ref<BossThunderBall> drawn = templates.at(Random::Range(0, choices));
  // Must come before the previous template is overwritten, or each ball would seem to repeat the
  // last.
  sameColorTemplateCount = drawn == previousBallTemplate ? sameColorTemplateCount + 1 : 1;
  previousBallTemplate = drawn;
  return drawn;
}

// Makes one ball a call and uses up one direction, so calls beyond the wave's spawn count do
// nothing.
void BossCThunderStateController::DoThunderBallAttack() {
  if (directionContainer.empty()) return;
  const Vec3 direction = directionContainer.front();
  directionContainer.erase(directionContainer.begin());
  const Ref<BossThunderBall> ball = PlaceBall(DrawBallTemplate(), owner->Self(), direction, ballDistance);
  // The ball learns whom to report to before it is allowed to move home.
  ball->InitThunderBall(*this);
  ball->SetEnableMove(true);
  thunderBalls.push_back(ball);
}

void BossCThunderStateController::PlayChargeFx(int index, bool play) {
  // Two balls home in one frame, or a fifth one, point past the effects; those are skipped.
  if (index < 0 || index >= static_cast<int>(chargeFxs.size())) return;
  play ? PlayFx(chargeFxs[index]) : StopFx(chargeFxs[index]);
}

// Called for a ball that has reached the boss. The first lights effect 0, which stays on; the
// second adds effect 1; from the third on, the newest effect replaces the one before. The ball
// after MaxCollectBallCount completes the charge and ends the channel.
void BossCThunderStateController::CollectAction(BossThunderBall& ball) {
  if (currentCollectBall >= 2) PlayChargeFx(currentCollectBall - 1, false);
  // Taken off the list before any change of state, because leaving the channel destroys the balls
  // still listed, and this one is in the middle of its call.
  std::erase(thunderBalls, &ball);
  ++currentCollectBall;
  if (currentCollectBall <= MaxCollectBallCount) PlayChargeFx(currentCollectBall - 1, true);
  if (currentCollectBall == 1) owner->Animator().Play("Skill_2_Start", kChannelLayer);
  if (currentCollectBall == 2) owner->Animator().Play("Skill_3_Start", kChannelLayer);
  if (currentCollectBall > MaxCollectBallCount) {
    // Set before leaving, since the choice of the next attack reads EnhancedState.
    enhancedState = true;
    CheckTimeOverTransitions(*this);
  }
}

// A ball dealt with this way leaves the list without being counted as home, which brings the boss
// closer to the stun.
void BossCThunderStateController::DoInteraction(BossThunderBall& ball) { std::erase(thunderBalls, &ball); }

void BossCThunderStateController::PrepareFallingAttack() {
  // The stage must match exactly; thunder does not fall at later stages either.
  if (owner->AttackStage() == thunderFallingStage) taskList.push_back(StartRoutine(FallingRoutine()));
}

Routine BossCThunderStateController::FallingRoutine() {
  for (;;) {
    // A new volley waits until every thunder of the last one has gone through Recycle or been
    // cleared, so volleys do not overlap.
    if (thunderInstanceContainer.empty()) DoThunderFallingAttack();
    co_await NextFrame();
  }
}

// The result overwrites the list, so this expects it to be empty: a thunder dropped from the list
// would no longer be cleared when the channel ends.
void BossCThunderStateController::DoThunderFallingAttack() {
  const int stage = owner->AttackStage();
  thunderInstanceContainer = CallThunderVolley({.thunderTemplate = thunderTemplate,
                                                .boss = *owner,
                                                .center = owner->Self().Position(),
                                                .count = ForStage(thunderCountConfig, stage),
                                                .minAngle = ForStage(thunderAngleConfig, stage),
                                                .distanceRange = thunderDistanceRange,
                                                .recycle = {this, &BossCThunderStateController::Recycle}});
}

void BossCThunderStateController::Recycle(SceneObject& object) {
  std::erase(thunderInstanceContainer, &object);
  Destroy(object);
}

void BossCThunderStateController::ClearAttackAssets() {
  // The list is emptied before anything is destroyed, so a callback that erases from it cannot
  // disturb this loop. Entries whose object is already gone are skipped.
  for (const Ref<BossThunderBall>& ball : std::exchange(thunderBalls, {})) {
    if (ball) Destroy(ball->Self());
  }
  for (const Ref<SceneObject>& thunder : std::exchange(thunderInstanceContainer, {})) {
    if (thunder) Destroy(thunder);
  }
}

namespace {

/// The lesson of the thunder balls: balls that stand about the boss until the player has put out every one, which
/// leaves the boss stunned.
class BossCTutorialStateController : public enemies::StateController, public IThunderBallController {
 public:
  FIXED_STATE_NAME("TutorialState");

  static void Describe(Type<BossCTutorialStateController>& type) {
    using T = BossCTutorialStateController;
    type.Fields<&T::greenBallBullet, &T::redBallBullet, &T::greenCount, &T::redCount, &T::angle, &T::ballDistanceRange,
                &T::dizzyDuration, &T::effect>();
    type.Methods<&T::DoAttack>();
  }

  void InitState(HierarchicalStateMachine& machine, enemies::PluggableEnemy& enemy) override {
    StateController::InitState(machine, enemy);
    effect.Initialize(*this, enemy.Self());
  }
  void OnEnter() override {
    StateController::OnEnter();
    owner->Animator().CrossFade("Skill_1_Loop", 0.2f, kChannelLayer);
    effect.ResetAction();
  }
  void OnUpdate() override {
    StateController::OnUpdate();
    effect.OnUpdate(stateTimeElapsed);
  }
  /// A lesson that ran out of time takes its standing balls with it, or they would stand for the rest of the fight.
  void OnExit() override {
    effect.ExitAction();
    for (const Ref<BossThunderBall>& ball : std::exchange(thunderBalls, {})) {
      if (ball) Destroy(ball->Self());
    }
  }

  void DoAttack() {
    thunderBalls.clear();
    // One spread is made for both colours together, and each ball then takes a random direction
    // out of it. With two green and two red, the first two draws are green and the last two red,
    // yet the colours stand mixed about the boss.
    std::vector<Vec3> directionList =
        combat::BossPointTest::CalculateDirection(greenCount + redCount, owner->Self().Forward(), angle);
    for (int index = 0; index < greenCount + redCount && !directionList.empty(); ++index) {
      const size_t drawn = Random::Range(0, static_cast<int>(directionList.size()));
      const Vec3 direction = directionList[drawn];
      directionList.erase(directionList.begin() + static_cast<std::ptrdiff_t>(drawn));
      const float distance = Random::Range(ballDistanceRange.x, ballDistanceRange.y);
      const Ref<BossThunderBall> ball =
          PlaceBall(index < greenCount ? greenBallBullet : redBallBullet, owner->Self(), direction, distance);
      ball->InitThunderBall(*this);
      // These balls stay where they are put, so none comes home and CollectAction has nothing to
      // do.
      ball->SetEnableMove(false);
      thunderBalls.push_back(ball);
    }
  }

  void DoInteraction(BossThunderBall& ball) override {
    std::erase(thunderBalls, &ball);
    // Only the last ball goes on from here. The stun's length is set before the transition, so
    // that it is in place when the next state begins.
    if (!thunderBalls.empty()) return;
    owner->SetDizzyDuration(dizzyDuration);
    CheckTimeOverTransitions(*this);
  }
  void CollectAction(BossThunderBall&) override {}
  void Recycle(SceneObject& ball) override { Destroy(ball); }

 private:
  Ref<BossThunderBall> greenBallBullet;
  Ref<BossThunderBall> redBallBullet;
  int greenCount = 0;
  int redCount = 0;
  float angle = 0;
  Vec2 ballDistanceRange{};
  float dizzyDuration = 3;
  combat::EventDrivenController effect;
  // The balls still standing. DoInteraction ends the lesson when this becomes empty.
  std::vector<Ref<BossThunderBall>> thunderBalls;
};
REGISTER_TYPE(BossCTutorialStateController, enemies::StateController, IThunderBallController);

}  // namespace
}  // namespace bosses
