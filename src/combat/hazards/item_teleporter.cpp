/*
 * Opens and shuts a mouth as the hero comes and goes, and lets the hero send off one load of items
 * through a menu. The object's own trigger only sets heroIsNear, and OnFrame turns that flag into
 * moves round the ring Idle, Entering, Work, Exiting. ExcuteAction pauses the level and opens the
 * menu, and OnPurchaseResult resumes the level and, on success, uses the teleporter up. From then
 * on isDead freezes the trigger flag until the item show ends and lets the mouth close.
 */
#include "combat/hazards/item_teleporter.h"

#include "engine/animation/animator.h"
#include "engine/render/renderers/particle_system.h"
#include "foundation/sensors/sensor_controller.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/particles/particle_player.h"
#include "screens/run/inventory/in_game_inventory_view_model.h"
#include "screens/run/transfer/show_transfer_item_controller.h"
#include "shell/hints/toast_view_model.h"
#include "shell/level/level_state_machine.h"
#include "shell/menus/screen_manager_ex.h"
#include "shell/tutorial/game_tutorial_manager.h"

namespace combat {

using presentation::ParticlePlayer::PlayFx;
using presentation::ParticlePlayer::StopFx;
using shell::LevelStateMachine;

REGISTER_TYPE(ItemTeleporter, dungeon::Fixture);

void ItemTeleporter::Describe(Type<ItemTeleporter>& type) {
  using T = ItemTeleporter;
  type.Fields<&T::animator, &T::targetSensor, &T::cellCount, &T::isFree, &T::enterDuration, &T::exitDuration,
              &T::playEnterPoint, &T::playExitPoint, &T::closeFx, &T::openFx, &T::downFx, &T::mouth, &T::effectList,
              &T::enterRoomAudioName, &T::eatAudioName>();
}

void ItemTeleporter::OnStart() {
  effectList.Initialize(*this, Self());
  targetSensor->TriggerEnter.Add(this, [this] { SetOffered(true); });
  targetSensor->TriggerExit.Add(this, [this] { SetOffered(false); });
}

void ItemTeleporter::EnterRoom() {
  dungeon::Fixture::EnterRoom();
  PlayFx(closeFx);
}

void ItemTeleporter::OnTriggerEnter(Collider& other) {
  // Once isDead is set, neither trigger callback changes the flag, so the mouth stays open for the
  // flying items even if the hero walks off.
  if (IsHero(other) && !isDead) heroIsNear = true;
}

void ItemTeleporter::OnTriggerExit(Collider& other) {
  if (IsHero(other) && !isDead) heroIsNear = false;
}

void ItemTeleporter::OnFrame() {
  // One clock serves both opening and closing, so EnterTeleporter and ExitTeleporter must zero it
  // as they change state.
  timer += Time::Delta();
  if (state == TeleporterState::Entering) return UpdateOpening();
  if (state == TeleporterState::Exiting) return UpdateClosing();
  if (state == TeleporterState::Idle && heroIsNear) EnterTeleporter();
  if (state == TeleporterState::Work && !heroIsNear) ExitTeleporter();
}

void ItemTeleporter::EnterTeleporter() {
  state = TeleporterState::Entering;
  timer = 0;
  effectList.ResetAction();
  if (const auto audio = presentation::GameAudioManager::Instance()) audio->PlayAudioIgnorePause(enterRoomAudioName);
}

void ItemTeleporter::UpdateOpening() {
  effectList.OnUpdate(timer);
  // Tested before the duration check, so the frame that ends the opening can still start the jaws.
  // With a point of 0 and a duration of 1, they move on the first frame and Work begins just after
  // one second.
  if (timer > playEnterPoint) animator->SetBool("Open", true);
  if (timer <= enterDuration) return;
  state = TeleporterState::Work;
  StopFx(closeFx);
  PlayFx(openFx);
  effectList.ExitAction();
}

void ItemTeleporter::ExitTeleporter() {
  state = TeleporterState::Exiting;
  timer = 0;
  effectList.CancelAllAction();
  StopFx(openFx);
  PlayFx(downFx);
}

void ItemTeleporter::UpdateClosing() {
  if (timer > playExitPoint) animator->SetBool("Open", false);
  if (timer <= exitDuration) return;
  state = TeleporterState::Idle;
  StopFx(downFx);
  PlayFx(closeFx);
}

void ItemTeleporter::ExcuteAction() {
  ResumeAttackButton();
  if (isDead) return shell::ShowToast(data::TranslationID::TelepoterToastMessage);
  shell::Tutorial::ContinueStep(shell::GuideStepType::Dungeon_Model_EnterTeleportRoom);
  const auto inventory = screens::InGameInventoryViewModel::Instance();
  if (!inventory) return;
  // Comes after the inventory check, because only OnPurchaseResult returns the level to its normal
  // state.
  LevelStateMachine::Instance()->ChangeState(LevelStateMachine::kPauseState);
  inventory->PurchaseResult.Add(this, &ItemTeleporter::OnPurchaseResult);
  inventory->InitAlchemyCountData(cellCount, isFree);
  shell::ScreenManagerEx::Instance()->PushState(screens::InGameInventoryViewModel::kAlchemyMenuState);
}

void ItemTeleporter::OnPurchaseResult(server::InventoryResult result, const std::vector<data::ItemData>& items) {
  LevelStateMachine::Instance()->ChangeState(LevelStateMachine::kNormalState);
  // Dropped on every result, since ExcuteAction subscribes anew each time and a reopened menu
  // would otherwise report twice.
  if (const auto inventory = screens::InGameInventoryViewModel::Existing()) inventory->PurchaseResult.RemoveAll(this);
  // Any other result leaves isDead false, so the teleporter can be used again.
  if (result != server::InventoryResult::Success) return;
  isDead = true;
  MarkUsedUp();
  std::exchange(tooltip, nullptr)->SetActive(false);
  // The mouth swallows each item as it lands; the hero may use the teleporter's spot again once the show is over.
  if (const auto show = screens::ShowTransferItemController::Instance()) {
    show->DoTeleporterItemFly(items, mouth, {this, &ItemTeleporter::OnShowItemsDone},
                              {this, &ItemTeleporter::PlayPutWeapon});
  }
}

void ItemTeleporter::PlayPutWeapon() const {
  animator->SetTrigger("PutWeapon");
  presentation::PlaySound(eatAudioName);
}

// OnFrame now sees Work without a hero and closes the mouth. As isDead keeps the flag from rising
// again, it stays shut.
void ItemTeleporter::OnShowItemsDone() { heroIsNear = false; }

}  // namespace combat
