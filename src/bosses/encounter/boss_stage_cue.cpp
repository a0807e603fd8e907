/*
 * Each frame compares the boss's attack stage with the highest stage marked so far, and on a rise
 * turns on the looks and starts that stage's timeline. OnFrame then feeds that timeline a clock of
 * its own until a later stage replaces it or the boss dies.
 */
#include "bosses/encounter/boss_stage_cue.h"

#include <algorithm>

#include "enemies/body/pluggable_enemy.h"

namespace bosses {

REGISTER_TYPE(BossStageCue, Component);

void BossStageCue::Stage::Describe(Type<Stage>& type) { type.Fields<&Stage::effect, &Stage::looks>(); }

void BossStageCue::Describe(Type<BossStageCue>& type) {
  type.Fields<&BossStageCue::stages>();
  type.Getters<&BossStageCue::MarkedStage>();
}

void BossStageCue::OnStart() {
  boss = GetComponentInParent<enemies::PluggableEnemy>();
  for (Stage& stage : stages) stage.effect.Initialize(*this, Self());
  PutAwayLooks();
}

void BossStageCue::OnFrame() {
  if (!boss) return;
  if (boss->IsDead()) {
    PutAwayLooks();
    playingStage = -1;
    return;
  }
  // A blow that takes the boss past two stages at once marks only the one it lands in, with the looks of both.
  if (boss->AttackStage() > markedStage) Mark(boss->AttackStage());
  if (playingStage < 0) return;
  stageTime += Time::Delta();
  stages[playingStage].effect.OnUpdate(stageTime);
}

void BossStageCue::Mark(int stage) {
  const int last = static_cast<int>(stages.size()) - 1;
  // Stage 0 is passed over because markedStage starts there. A jump from 0 to 2 turns on the looks
  // of 1 and 2; a stage past the last entry turns on whatever is left.
  for (int index = markedStage + 1; index <= std::min(stage, last); ++index) {
    for (const Ref<SceneObject>& look : stages[index].looks) look->SetActive(true);
  }
  markedStage = stage;
  // markedStage is already raised here, so a stage without an entry is not tried again every
  // frame, and a timeline still running goes on.
  if (stage > last) return;
  if (playingStage >= 0) stages[playingStage].effect.ExitAction();
  playingStage = stage;
  stageTime = 0;
  stages[stage].effect.ResetAction();
}

void BossStageCue::PutAwayLooks() {
  for (const Stage& stage : stages) {
    for (const Ref<SceneObject>& look : stage.looks) look->SetActive(false);
  }
}

}  // namespace bosses
