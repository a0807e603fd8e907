#include "combat/damage/spawned.h"
#include "dungeon/rooms/room_reach.h"
#include "enemies/ai/decisions.h"
#include "enemies/body/pluggable_enemy.h"
#include "enemies/body/run_links.h"
#include "enemies/states/life/spawn_states.h"
#include "engine/animation/animator.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/scene/scenes.h"
#include "foundation/sensors/tag.h"
#include "presentation/particles/particle_player.h"

// The states of enemies that grow, or bring others into the room.
namespace enemies {

namespace ParticlePlayer = presentation::ParticlePlayer;

namespace {

/// Regains its health, and its size with it, after a delay from the moment it is entered.
class GrowthStateController : public StateController {
 public:
  FIXED_STATE_NAME("GrowthState");

  static void Describe(Type<GrowthStateController>& type) {
    using T = GrowthStateController;
    type.Fields<&T::initState, &T::growthDelayTime, &T::effectController>();
  }

 private:
  void InitState(HierarchicalStateMachine& machine, PluggableEnemy& enemy) override {
    StateController::InitState(machine, enemy);
    effectController.Initialize(*this, enemy.Self(), PlainDamage());
  }
  void OnEnter() override {
    StateController::OnEnter();
    timer = 0;
    effectController.ResetAction();
    if (const Ref<SceneObject> hero = Scenes::FindWithTag(Tag::Player)) {
      owner->SetCurrentTarget(hero->GetComponent<combat::IAITarget>());
    }
  }
  void OnUpdate() override {
    effectController.OnUpdate(stateTimeElapsed);
    StateController::OnUpdate();
    if (owner->HP() >= initState->BaseHp()) return;
    timer += Time::Delta();
    if (timer >= growthDelayTime) initState->Grow();
  }
  void OnExit() override { effectController.ExitAction(); }

  Ref<BornInitStateController> initState;
  float growthDelayTime = 0;
  combat::EventDrivenController effectController;
  float timer = 0;
};
REGISTER_TYPE(GrowthStateController, StateController);

/// Throws up an enemy of one of its kinds, which falls to a point ahead of it. Its timeline calls PrepareFallDown when
/// the throw leaves the mouth, and DoSummonEnemy when it lands.
class SpitOutStateController : public TimelineState {
 public:
  static void Describe(Type<SpitOutStateController>& type) {
    using T = SpitOutStateController;
    type.Fields<&T::fallCurve, &T::summonFx, &T::fallPoint, &T::preferDistance, &T::enemyTypes, &T::effectAnimator>();
    type.Methods<&T::PrepareFallDown, &T::DoSummonEnemy>();
  }

 private:
  combat::DamageCalculation TimelineDamage() override { return nullptr; }

  void OnEnter() override {
    constexpr float kReach = 1;
    const Vec3 ahead =
        WithY(fallPoint->Position(), owner->Self().Position().y) + owner->Self().Forward() * preferDistance;
    // Facing a wall it drops its kind at its own feet. A throw to where it threw last could land in the room that
    // this pooled body fought in before, where no one would ever reach it.
    const Vec3 feet = owner->Self().Position();
    fallTargetPos = WithY(dungeon::PlaceInReach(feet, ahead, kReach).value_or(feet), feet.y);
    owner->Animator().Play("Up", kActionLayer, 0);
    enableFalling = false;
    TimelineState::OnEnter();
    if (effectAnimator) effectAnimator->Play("Null", 0, 0);
  }
  void Act() override {
    if (!enableFalling || duration <= prepareTime) return;
    const float t = Clamp01((stateTimeElapsed - prepareTime) / (duration - prepareTime));
    const Vec3 flight = Lerp(fallPoint->Position(), fallTargetPos, t);
    summonFx->Self().SetPosition({flight.x, fallCurve.Evaluate(t) * prevHeight, flight.z});
  }
  // Noted like an attack's, so that a cool-down can space the throws.
  void OnExit() override {
    ParticlePlayer::StopFx(summonFx);
    TimelineState::OnExit();
    RecordAttackTime();
  }

  void PrepareFallDown() {
    prepareTime = stateTimeElapsed;
    enableFalling = true;
    ParticlePlayer::PlayFx(summonFx);
    prevHeight = fallPoint->Position().y;
  }
  void DoSummonEnemy() { enemyInstance = SpitOutEnemy(enemyTypes, fallTargetPos, owner->Self().Rotation()); }

  /// The height of the throw over its course, as a share of the mouth's.
  Curve fallCurve;
  Ref<ParticleSystem> summonFx;
  /// The mouth.
  Ref<SceneObject> fallPoint;
  float preferDistance = 0;
  std::vector<std::string> enemyTypes;
  Ref<Animator> effectAnimator;
  Vec3 fallTargetPos{};
  float prepareTime = 0;
  bool enableFalling = false;
  Ref<SceneObject> enemyInstance;
  float prevHeight = 0;
};
REGISTER_TYPE(SpitOutStateController, TimelineState);

/// A seed that an enemy shoots: it arcs to the ground a little way ahead, and its timeline calls DoSpawnEnemy where it
/// lands. Off the navigation mesh it is gone at once.
class ScreamGrassSeed : public combat::PooledProjectile {
 public:
  static void Describe(Type<ScreamGrassSeed>& type) {
    using T = ScreamGrassSeed;
    type.Fields<&T::dropDistance, &T::heightCurve, &T::xozCurve, &T::moveDuration, &T::enemyID, &T::heightRange,
                &T::effect>();
    type.Methods<&T::DoSpawnEnemy>();
  }

  void Init(const Ref<SceneObject>&, float) override {
    constexpr float kReach = 2;
    effect.Initialize(*this, Self());
    effect.ResetAction();
    spawnEnemy = false;
    startPosition = Self().Position();
    timer = 0;
    const auto landing = dungeon::PlaceInReach(startPosition, startPosition + Self().Forward() * dropDistance, kReach);
    if (!landing) return Kill();
    dropPosition = *landing;
    heightRange.y = startPosition.y;
  }
  void InitInstance() override { timer = 0; }
  void Kill() override {
    effect.ExitAction();
    combat::PooledProjectile::Kill();
  }

 private:
  void OnFrame() override {
    timer += Time::Delta();
    const float t = moveDuration > 0 ? Clamp01(timer / moveDuration) : 1;
    const Vec3 ground = Lerp(startPosition, dropPosition, xozCurve.Evaluate(t));
    Self().SetPosition({ground.x, Lerp(heightRange.x, heightRange.y, heightCurve.Evaluate(t)), ground.z});
    effect.OnUpdate(timer);
    if (timer > moveDuration) Kill();
  }

  void DoSpawnEnemy() { SummonEnemy(enemyID, dropPosition, Self().Forward()); }

  float dropDistance = 3;
  Curve heightCurve;
  /// The share of the way covered.
  Curve xozCurve;
  float moveDuration = 0;
  std::string enemyID;
  /// The lowest height, and the one that it was shot from.
  Vec2 heightRange{};
  combat::EventDrivenController effect;
  Vec3 startPosition{};
  Vec3 dropPosition{};
  float timer = 0;
  bool spawnEnemy = false;
};
REGISTER_TYPE(ScreamGrassSeed, combat::PooledProjectile);

/// Calls up one enemy of a kind each time that it is entered, while fewer than `spawnMaxCount` of its own live.
class InstantiateStateController : public StateController, public ICodedVerifyDecision {
 public:
  struct SpawnEnemyConfig {
    static void Describe(Type<SpawnEnemyConfig>& type) {
      type.Fields<&SpawnEnemyConfig::type, &SpawnEnemyConfig::hp, &SpawnEnemyConfig::exp>();
    }

    std::string type;
    // The row of the kind gives these.
    float hp = 0;
    int exp = 0;
  };

  static void Describe(Type<InstantiateStateController>& type) {
    using T = InstantiateStateController;
    type.Fields<&T::name, &T::spawnConfig, &T::spawnMaxCount, &T::delayTime, &T::instantiatePoint, &T::animationName,
                &T::animationLayer, &T::animationOffset, &T::attackEffectController>();
  }

  const std::string& Name() const override { return name; }
  bool Decide() override {
    std::erase_if(enemys, [](const Ref<combat::IEnemy>& enemy) { return !enemy || enemy->IsDead(); });
    return std::ssize(enemys) < spawnMaxCount;
  }

 private:
  void InitState(HierarchicalStateMachine& machine, PluggableEnemy& enemy) override {
    StateController::InitState(machine, enemy);
    enemys.clear();
    attackEffectController.Initialize(*this, enemy.Self(), PlainDamage());
  }
  void OnEnter() override {
    StateController::OnEnter();
    if (!animationName.empty()) owner->Animator().Play(animationName, animationLayer, animationOffset);
    timer = 0;
    isSpawn = false;
    attackEffectController.ResetAction();
  }
  void OnUpdate() override {
    StateController::OnUpdate();
    attackEffectController.OnUpdate(stateTimeElapsed);
    if (isSpawn) return;
    if (timer >= delayTime) {
      Spawn();
      timer = 0;
      isSpawn = true;
    }
    timer += Time::Delta();
  }
  void OnExit() override { attackEffectController.ExitAction(); }

  void Spawn() {
    constexpr float kReach = 1;
    const auto point = dungeon::PlaceInReach(owner->Self().Position(), instantiatePoint->Position(), kReach);
    if (!point) return;
    const Ref<SceneObject> summoned =
        SummonEnemy(spawnConfig.type, *point, owner->AimPoint() - instantiatePoint->Position());
    if (summoned) enemys.push_back(summoned->GetComponent<combat::IEnemy>());
  }

  std::string name = "InstantiateState";
  SpawnEnemyConfig spawnConfig;
  int spawnMaxCount = 3;
  float delayTime = 0;
  Ref<SceneObject> instantiatePoint;
  std::string animationName;
  int animationLayer = 0;
  float animationOffset = 0;
  combat::EventDrivenController attackEffectController;
  float timer = 0;
  bool isSpawn = false;
  std::vector<Ref<combat::IEnemy>> enemys;
};
REGISTER_TYPE(InstantiateStateController, StateController);

}  // namespace
}  // namespace enemies
