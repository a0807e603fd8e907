/*
 * Carries a boss from its killing blow to the end of the fight. Entering swaps in the death look
 * and takes the boss out of play; once dropTreasureTime has passed, OnUpdate spawns a loot-filled
 * chest and moves it along two curves until the state ends. Leaving restores the material, makes
 * the chest collectable and tells BossBattleController that the fight is over. treasureInstance
 * carries the chest between these steps.
 */
#include "bosses/encounter/boss_battle_controller.h"
#include "combat/buffs/buff_controller.h"
#include "dungeon/drops/drop_controller.h"
#include "dungeon/drops/drop_manager.h"
#include "dungeon/elements/game_element_controller.h"
#include "dungeon/elements/treasure_box.h"
#include "dungeon/rooms/room_data_container.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "enemies/body/pluggable_enemy.h"
#include "enemies/body/run_links.h"
#include "enemies/states/life/dead_states.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/renderers/renderer.h"
#include "shell/level/game_play_state_controller.h"

namespace bosses {
namespace {

/// A boss's death: all that it has summoned goes with it, and a chest rises in its place.
class BossDeadStateController : public enemies::StateController {
 public:
  FIXED_STATE_NAME("DeadState");

  static void Describe(Type<BossDeadStateController>& type) {
    using T = BossDeadStateController;
    type.Fields<&T::tentacleAnimator, &T::renderder, &T::material, &T::dropTreasureTime, &T::treasureMoveCurve,
                &T::treasureScaleCurve, &T::delayPlayAnimation, &T::routineTask, &T::telepoterItemMinDistance>();
  }

 private:
  void OnEnter() override {
    StateController::OnEnter();
    PlayDeath();
    owner->DisableObstacle();
    if (owner->Buffs()) owner->Buffs()->ClearBuff();
    owner->SetIsDead(true);
    enemies::LeavePositionMonitor(*owner);
    owner->KillDynamicItems();
    if (const auto play = shell::GamePlayStateController::Existing()) play->StatisticBoss(owner->EnemyItemID());
    for (const Ref<SceneObject>& task : routineTask) {
      // Each object in the list must carry an IRoutineStateController, since the result is used
      // directly.
      task->GetComponent<enemies::IRoutineStateController>()->CancelRoutine();
    }
  }

  void OnUpdate() override {
    StateController::OnUpdate();
    if (stateTimeElapsed <= dropTreasureTime) return;
    // DropTreasure spawns a new chest at each call, so it is claimed for one run only; the frames
    // after that just move the chest.
    if (dropTreasure.Claim(*owner)) DropTreasure();
    if (!treasureInstance || !treasureInstance->Active()) return;
    // Runs from 0 at the drop to 1 at the state's end: with duration 5 and dropTreasureTime 2, a
    // time of 3.5 gives 0.5. The division needs duration to be the longer, which OnCheckContent
    // tests.
    const float rise = (stateTimeElapsed - dropTreasureTime) / (duration - dropTreasureTime);
    // The curve gives the world height itself, not an offset from the boss.
    treasureInstance->SetPosition(WithY(TreasurePlace(), treasureMoveCurve.Evaluate(rise)));
    treasureInstance->SetLocalScale(Vec3(Clamp01(treasureScaleCurve.Evaluate(rise))));
  }

  void OnExit() override {
    tentacleAnimator->Self().SetActive(false);
    renderder->SetSharedMaterial(originalMaterial);
    if (treasureInstance) treasureInstance->GetComponent<dungeon::TreasureBox>()->ignoreCollect = false;
    // Called on exit rather than on entry, so the bars and the music last through the death.
    BossBattleController::Instance()->EndBossBattle();
  }

  void OnCheckContent() override {
    if (!tentacleAnimator || !renderder) Log::Error(this, "tentacleAnimator and renderder must be set");
    if (duration <= dropTreasureTime) Log::Error(this, "duration must be longer than dropTreasureTime");
  }

  void PlayDeath() {
    tentacleAnimator->Self().SetActive(true);
    tentacleAnimator->Play("Die", 0, delayPlayAnimation);
    owner->Animator().SetTrigger("Dead");
    // Read before the swap, as OnExit puts this one back.
    originalMaterial = renderder->SharedMaterial();
    renderder->SetSharedMaterial(material);
  }

  /// Where the boss is, unless the chest would then stand in the way of the item teleporter.
  Vec3 TreasurePlace() const {
    const Vec3 place = owner->Self().Position();
    const auto run = dungeon::DungeonRoomManager::Existing();
    if (!run || !run->CurrentRoom() || !run->CurrentRoom()->itemTeleporterPoint) return place;
    const Vec3 away = place - run->CurrentRoom()->itemTeleporterPoint->Position();
    // The push is added to the boss's own place, not to the teleporter's. With a minimum of 4 and
    // the boss 1 away, the chest stands 5 away; at exactly 4 it stays where the boss is.
    return glm::length(away) < telepoterItemMinDistance ? place + Normalized(away) * telepoterItemMinDistance : place;
  }

  void DropTreasure() {
    const auto drops = dungeon::DropManager::Existing();
    if (!drops) return;
    treasureInstance = dungeon::GameElementController::Instance()->Spawn(drops->goldTreasure, TreasurePlace());
    const auto box = treasureInstance->GetComponent<dungeon::TreasureBox>();
    // Holds the chest back until OnExit, so that it is not collected while it is still rising.
    box->ignoreCollect = true;
    box->EnterRoom();
    // The boss's own loot goes in first: a killing blow's bonus can only add to loot that is already there.
    treasureInstance->GetComponent<dungeon::DropController>()->Fill(owner->DropData(), owner->DamageRecieved());
  }

  /// A separate figure that is shown only while the boss dies.
  Ref<Animator> tentacleAnimator;
  Ref<Renderer> renderder;
  std::shared_ptr<Material> material;
  float dropTreasureTime = 0;
  /// The chest's height and size, from `dropTreasureTime` to the state's end.
  Curve treasureMoveCurve;
  Curve treasureScaleCurve;
  float delayPlayAnimation = 0;
  std::vector<Ref<SceneObject>> routineTask;
  float telepoterItemMinDistance = 4;
  std::shared_ptr<Material> originalMaterial;
  enemies::OncePerLife dropTreasure;
  Ref<SceneObject> treasureInstance;
};
REGISTER_TYPE(BossDeadStateController, enemies::StateController);

}  // namespace
}  // namespace bosses
