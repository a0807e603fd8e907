/*
 * Opens chests, by touch or by the attack button, and spills their loot. The trigger handlers only
 * note that the hero is there, and Greet decides when the chest may react; ExcuteAction then sets
 * isDead, drops the loot and schedules the removal. The locked chest puts a key check in front of
 * that same path and pays the key in CollectTreasure, which the base calls once the loot is out.
 */
#include "dungeon/elements/treasure_box.h"

#include "data/config/game_data_set.h"
#include "data/texts/localization.h"
#include "dungeon/drops/drop_controller.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/renderers/particle_system.h"
#include "foundation/sensors/sensor_controller.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/particles/particle_player.h"
#include "screens/run/inventory/in_game_inventory_view_model.h"
#include "shell/hints/toast_view_model.h"
#include "shell/tutorial/game_tutorial_manager.h"

namespace dungeon {

namespace ParticlePlayer = presentation::ParticlePlayer;

REGISTER_TYPE(TreasureBox, Fixture);
REGISTER_TYPE(LockedTreasureBox, TreasureBox);

void TreasureBox::Describe(Type<TreasureBox>& type) {
  using T = TreasureBox;
  type.Fields<&T::animator, &T::dropController, &T::delayKillTime, &T::idleFx, &T::effects, &T::dropConfigID,
              &T::dropTreasureTime, &T::treasureMoveCurve, &T::treasureScaleCurve, &T::openAudioName, &T::collideOpen,
              &T::ignoreCollect>();
  type.Methods<&T::PlayFx>();
}

void TreasureBox::EnterRoom() {
  Fixture::EnterRoom();
  ParticlePlayer::PlayFx(idleFx);
}

void TreasureBox::ExitRoom() {
  Fixture::ExitRoom();
  Destroy(Self());
}

void TreasureBox::EnableTreasureMove() { StartRoutine(Rise()); }

Routine TreasureBox::Rise() {
  // Greet holds back while this is set, so a hero who stands on the spot opens nothing until the
  // rise is over.
  enableMove = true;
  for (Timer timer(dropTreasureTime);; timer.Update()) {
    Self().SetPosition(WithY(Self().Position(), treasureMoveCurve.Evaluate(timer.NormalizedTime())));
    Self().SetLocalScale(Vec3(Clamp01(treasureScaleCurve.Evaluate(timer.NormalizedTime()))));
    // The test comes after the pose is applied, so the curves' end values are set before the loop
    // stops. Testing first could leave the chest slightly short of its final height and size.
    if (timer.IsEnd()) break;
    co_await NextFrame();
  }
  enableMove = false;
}

void TreasureBox::OnTriggerEnter(Collider& other) {
  if (!IsHero(other)) return;
  heroWaits = true;
  Greet();
}

// Asked again at each step, because the chest may still be rising or closed to the hero when the
// hero enters. Once it has reacted, heroWaits is false and these calls do nothing until the next
// entry.
void TreasureBox::OnTriggerStay(Collider&) { Greet(); }

void TreasureBox::OnTriggerExit(Collider& other) {
  if (IsHero(other)) heroWaits = false;
  Fixture::OnTriggerExit(other);
}

void TreasureBox::Greet() {
  if (!heroWaits || isDead || enableMove || ignoreCollect) return;
  heroWaits = false;
  if (!collideOpen) return SetOffered(true);
  ExcuteAction();
  shell::Tutorial::ContinueStep(shell::GuideStepType::Dungeon_Model_TreasureBox);
}

void TreasureBox::ExcuteAction() {
  // The flag is set and tested in one go, so a second call cannot drop the loot again.
  if (std::exchange(isDead, true)) return;
  animator->SetTrigger("Open");
  DropLoot();
  MarkUsedUp();
  // The base version is named on purpose: this class's own ExitRoom destroys the chest at once,
  // which would cut off the opening that delayKillTime leaves room for.
  Fixture::ExitRoom();
  Destroy(Self(), delayKillTime);
  ParticlePlayer::StopFx(idleFx);
  CollectTreasure();
  presentation::PlaySound(openAudioName);
}

void TreasureBox::DropLoot() const {
  const DungeonRoomManager& dungeon = *DungeonRoomManager::Instance();
  // A negative index becomes a huge unsigned one, so the single range test refuses it as well.
  // With three rows, index 2 takes the last, and 3 logs an error and drops nothing, though the
  // chest still opens. The tutorial's room never uses the index.
  const auto index = static_cast<size_t>(dungeon.GetTreasureDropIndex());
  if (!dungeon.tutarialRoom && index >= dropConfigID.size()) return Log::Error(this, "No drop row {0}", index);
  const std::string rowID = dungeon.tutarialRoom ? "TutorialCache" : dropConfigID[index];
  // What was put in before it opened, a boss's own loot, stays; the chest's row adds to it.
  const int heldSouls = std::exchange(dropController->dropNumber, 0);
  std::vector<data::DropItemData> held = std::exchange(dropController->dropDataList, {});
  dropController->Fill(data::GameDataSet::Instance().GetDropConfigData(rowID));
  // With 5 souls held and 8 from the row, 13 are dropped. The held items go in front of the row's.
  dropController->dropNumber += heldSouls;
  dropController->dropDataList.insert(dropController->dropDataList.begin(), held.begin(), held.end());
  dropController->Drop();
}

void TreasureBox::PlayFx(const std::string& fxName) const {
  for (const Ref<ParticleSystem>& effect : effects) {
    // Several effects may share a name, and all of them play. A name that matches none leaves the
    // idle effect running.
    if (effect->Self().Name() != fxName) continue;
    ParticlePlayer::PlayFx(effect);
    ParticlePlayer::StopFx(idleFx);
  }
}

void LockedTreasureBox::Describe(Type<LockedTreasureBox>& type) {
  using T = LockedTreasureBox;
  type.Fields<&T::sensor, &T::keyID, &T::hintRoot, &T::hasKey, &T::noKey>();
}

void LockedTreasureBox::OnStart() {
  sensor->TriggerEnter.Add(this, &LockedTreasureBox::ShowHint);
  sensor->TriggerExit.Add(this, &LockedTreasureBox::HideHint);
}

bool LockedTreasureBox::HoldsKey() const {
  const auto inventory = screens::InGameInventoryViewModel::Existing();
  return inventory && inventory->CheckContainsPowerUpItem(keyID);
}

void LockedTreasureBox::ShowHint() const {
  if (isDead) return;
  const bool canOpen = HoldsKey();
  hintRoot->SetActive(true);
  hasKey->SetActive(canOpen);
  noKey->SetActive(!canOpen);
  // This chest's EnterRoom does not start the idle effect, so it shows only to a hero who is near
  // and holds the key.
  if (canOpen) ParticlePlayer::PlayFx(idleFx);
}

void LockedTreasureBox::HideHint() const {
  hintRoot->SetActive(false);
  ParticlePlayer::StopFx(idleFx);
}

void LockedTreasureBox::ExcuteAction() {
  // The key is checked before the base sets isDead, so a hero without one can come back later.
  // That refusal has to give the attack button back itself.
  if (HoldsKey()) return TreasureBox::ExcuteAction();
  shell::ShowToast(data::Localize("Chest.NeedsKey"));
  ResumeAttackButton();
}

void LockedTreasureBox::CollectTreasure() {
  // The key is spent only here, after the chest has really opened. As isDead is already set,
  // ShowHint cannot bring the hint back once it is hidden.
  if (const auto inventory = screens::InGameInventoryViewModel::Existing()) inventory->ConsumePowerUpItem(keyID);
  HideHint();
}

}  // namespace dungeon
