/*
 * Opens a zone's menu when the avatar stands in the zone and attack is pressed. Two flags decide
 * it: enterTrigger follows the collider events and triggerLocked follows the menu's own enter and
 * exit events, and a push needs the first without the second. Derived zones supply what is shown
 * through TriggerEnter and TriggerExit, which the base calls on walking in and out and also as the
 * menu closes and opens.
 */
#include "screens/meta/hub/menu_triggers.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "player/input/game_input.h"
#include "presentation/audio/game_audio_manager.h"
#include "screens/meta/hub/menu_title_controller.h"
#include "shell/menus/screen_manager_ex.h"

namespace screens {
namespace {

using player::GameInput;

bool IsAvatar(const Collider& other) { return other.Self().HasTag("Player"); }

void SetCollectState(bool collecting) {
  if (const auto input = GameInput::Existing()) input->SetIsCollectState(collecting);
}

void SetGameInput(bool enabled) {
  if (const auto input = GameInput::Existing()) input->SetEnableInput(enabled);
}

/// True while the menu lies beneath another one that was opened from it, such as the talents over the heroes.
bool IsOnTheWayBack(const std::string& menuName) {
  const auto screens = shell::ScreenManagerEx::Instance();
  return screens && std::ranges::count(screens->GetStateMemento().stateList, menuName) > 0;
}

}  // namespace

REGISTER_TYPE(BaseMenuTrigger, Component);
REGISTER_TYPE(MenuTrigger, BaseMenuTrigger);
REGISTER_TYPE(MainMenuScaleTrigger, BaseMenuTrigger);

void BaseMenuTrigger::Describe(Type<BaseMenuTrigger>& type) {
  using T = BaseMenuTrigger;
  type.Fields<&T::menuName, &T::audioName>();
  type.Getters<&T::EnterTrigger, &T::TriggerLocked>();
}

void BaseMenuTrigger::OnStart() {
  shell::ScreenManagerEx::Instance()->RegisterStateEvent(menuName, {this, &BaseMenuTrigger::OnEnterMenu},
                                                         {this, &BaseMenuTrigger::OnExitMenu});
  InitOnStart();
}

void BaseMenuTrigger::OnFrame() {
  // A held button counts as well as a fresh press, so the avatar may walk in with attack down. The
  // lock, set as the menu is entered, keeps a held button from pushing the state again on later
  // frames.
  if (!enterTrigger || triggerLocked) return;
  const auto input = GameInput::Existing();
  if (!input ||
      !(input->IsButtonDown(player::VirtualButton::Attack) || input->IsButtonHold(player::VirtualButton::Attack))) {
    return;
  }
  shell::ScreenManagerEx::Instance()->PushState(menuName);
  input->SetEnableInput(true);
}

void BaseMenuTrigger::OnTriggerEnter(Collider& other) {
  if (!IsAvatar(other)) return;
  enterTrigger = true;
  SetCollectState(true);
  presentation::PlaySound(audioName);
  TriggerEnter();
}

void BaseMenuTrigger::OnTriggerExit(Collider& other) {
  if (!IsAvatar(other)) return;
  enterTrigger = false;
  SetCollectState(false);
  TriggerExit();
}

// What the zone shows while the avatar stands in it steps aside for its menu, and for those opened from it, and comes
// back when the way back reaches the square.
void BaseMenuTrigger::OnEnterMenu() {
  triggerLocked = true;
  SetGameInput(false);
  // enterTrigger itself stays true, which tells OnExitMenu that the avatar is still standing here.
  if (enterTrigger) TriggerExit();
}

void BaseMenuTrigger::OnExitMenu() {
  triggerLocked = false;
  SetGameInput(true);
  // When another menu covers this one, the exit event comes with menuName still in the state list,
  // so the display stays hidden. When this menu is popped, the name is gone from the list and the
  // display returns.
  if (enterTrigger && !IsOnTheWayBack(menuName)) TriggerEnter();
}

void MenuTrigger::Describe(Type<MenuTrigger>& type) {
  type.Fields<&MenuTrigger::currentCamera, &MenuTrigger::titleIconName>();
}

void MenuTrigger::TriggerEnter() {
  // The zone passes its own object as the target, so the title follows the zone and not the
  // avatar.
  if (const auto title = MenuTitleController::Instance()) title->EnableContent(titleIconName, Self(), currentCamera);
}

void MenuTrigger::TriggerExit() {
  if (const auto title = MenuTitleController::Existing()) title->DisableContent();
}

void MainMenuScaleTrigger::Describe(Type<MainMenuScaleTrigger>& type) {
  using T = MainMenuScaleTrigger;
  type.Fields<&T::stayScale, &T::scaleModel>();
}

// Keeps the model's own scale, which TriggerExit puts back; a scale of 1 is not assumed.
void MainMenuScaleTrigger::InitOnStart() { preScale = scaleModel->LocalScale(); }
void MainMenuScaleTrigger::TriggerEnter() { scaleModel->SetLocalScale(stayScale); }
void MainMenuScaleTrigger::TriggerExit() { scaleModel->SetLocalScale(preScale); }

}  // namespace screens
