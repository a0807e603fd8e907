/*
 * Turns the hub's menu buttons into pushes on the shared stack of menu states, and answers the
 * stack's enter and exit events by switching the avatar's input and the world camera. Waking
 * registers those event handlers, pushes the first state and hands the player's record two
 * callbacks that open the shop and the hearts box. The static openers go through the scene's
 * instance to the shop screen it refers to, so callers need no reference of their own. Starting a
 * run is passed on to the difficulty panel, which raises the choice itself.
 */
#include "screens/meta/hub/main_menu_view_model.h"

#include "data/mirrors/player_character.h"
#include "engine/input/input.h"
#include "engine/ui/movie.h"
#include "foundation/binding/model/command.h"
#include "player/input/game_input.h"
#include "presentation/camera/camera_follow_controller.h"
#include "screens/hero/skills/skill_collocate_view_model.h"
#include "screens/meta/hearts/heart_view_model.h"
#include "screens/meta/hub/main_menu_player.h"
#include "screens/meta/hub/select_level_difficulty_view_model.h"
#include "screens/meta/shop/shop_view_model.h"
#include "screens/meta/weapons/sell_item_view_model.h"
#include "screens/meta/weapons/weapon_select_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/menus/screen_manager_ex.h"
#include "shell/menus/screen_panels_container.h"
#include "shell/tutorial/game_tutorial_manager.h"

namespace screens {
namespace {

namespace Panels = shell::ScreenPanelsContainer;
using shell::ScreenManagerEx;

constexpr char kTutorialPanel[] = "TutorialPanel";

void Push(const char* state) { ScreenManagerEx::Instance()->PushState(state); }

// The avatar keeps a flag for disabled input, so the value is turned round here. With no avatar in
// the scene the call does nothing.
void SetAvatarInput(bool enabled) {
  if (const auto avatar = MainMenuPlayer::Instance()) avatar->SetIsDisableInput(!enabled);
}

void SetWorldCamera(bool enabled) {
  if (const auto camera = presentation::CameraFollowController::Existing()) camera->SetCamaraEnable(enabled);
}

}  // namespace

REGISTER_TYPE(MainMenuViewModel, BindableBehaviour);

void MainMenuViewModel::Describe(Type<MainMenuViewModel>& type) {
  using T = MainMenuViewModel;
  // After the menu stack and the box manager, whose states and boxes it uses as it wakes.
  type.Order(50);
  DeclareSource(type);
  type.Fields<&T::heartViewModel, &T::shopViewModel, &T::weaponSelectViewModel, &T::sellItemModel>();
  type.Getters<&T::CurrentSkillMenu>();
  type.Setters<&T::SetCurrentSkillMenu>();
  // A command declared with a string is bound under that string, so renaming the method leaves the
  // binding as it was.
  DeclareCommand<&T::StartGame>(type, "StartGame");
  DeclareCommand<&T::ExitCommand>(type, "ExitCommand");
  DeclareCommands<&T::EnterWeapon, &T::EnterComposeWeapon, &T::EnterUpgradeWeapon, &T::EnterSkill,
                  &T::EnterSkillUpgrade, &T::EnterSkillCollocate, &T::EnterCharacterTalent, &T::EnterWareHouse,
                  &T::EnterGachaBox>(type);
  DeclareCommand<&T::SettingCommand>(type, "SettingCommand");
  DeclareCommand<&T::PlayMovie>(type, "PlayMovie");
  DeclareCommand<&T::ViewTutorialGlobal>(type, "ViewTutorialGlobal");
}

// Both the hub and its shop reference are tested, so a caller such as the initial shop can call
// this on a short balance without knowing which screen is loaded.
void MainMenuViewModel::OpenQuickShop(data::CurrencyType currency) {
  if (const auto menu = Existing(); menu && menu->shopViewModel) menu->shopViewModel->OpenQuicklyAdShop(currency);
}

void MainMenuViewModel::OpenShopMenu() {
  if (const auto menu = Existing(); menu && menu->shopViewModel) menu->shopViewModel->EnterShopMenu();
}

void MainMenuViewModel::OnWake() {
  using T = MainMenuViewModel;
  ScreenManagerEx& menus = *ScreenManagerEx::Instance();
  // Registered before the first push below, so that events the push sets off already find their
  // handlers.
  menus.RegisterStateEvent(Panels::MainMenu, {this, &T::OnEnterMainMenu}, {this, &T::OnExitMainMenu});
  menus.RegisterStateEvent(Panels::SkillMainMenu, {this, &T::OnEnterSkillMainMenu}, {this, &T::OnExitSkillMainMenu});
  // The hub opens on the choice of hero, whose confirmation brings the avatar in.
  menus.PushState(Panels::CharacterSelectedMenu);
  data::PlayerCharacter::Actions& commands = data::PlayerCharacter::Instance().actions;
  // The references are tested when the callback runs, not here, so a box that is missing at that
  // moment is skipped.
  commands.openSoulShop = {this, [this] {
                             if (shopViewModel) shopViewModel->EnterShopMenu();
                           }};
  commands.openHeartShop = {this, [this] {
                              if (heartViewModel) heartViewModel->ShowHeartMessageBox();
                            }};
}

// Acts on the release of the back key, whichever menu is on top; what going back means there is
// left to the screen manager.
void MainMenuViewModel::OnFrame() {
  if (Input::WasBackReleased()) ScreenManagerEx::Instance()->OnExecutePhysicExit();
}

// Sets out at the difficulty chosen on the panel. The panel hands its choice to whoever opened it, the teleporter,
// which pays the heart and has the run granted before it loads the dungeon; loading the dungeon from here would begin a
// run that no heart paid for and whose bag was never filled.
void MainMenuViewModel::StartGame() {
  const auto panel = SelectLevelDifficultyViewModel::Existing();
  // The view model stays awake while its panel is closed, so finding it proves nothing; the name
  // of the top state does. Without this test EnterGame would pop whatever other menu lay on top.
  const bool panelShown = ScreenManagerEx::Instance()->GetPeekStateName() == Panels::SelectLevelDifficultyMenu;
  if (panel && panelShown) panel->EnterGame();
}

// Pops the top state whatever it is, so one command serves as the exit of several menus.
void MainMenuViewModel::ExitCommand() { ScreenManagerEx::Instance()->PopState(); }
void MainMenuViewModel::EnterWeapon() { Push(Panels::WeaponMainMenu); }
void MainMenuViewModel::EnterComposeWeapon() { Push(Panels::WeaponComposeMenu); }
void MainMenuViewModel::EnterUpgradeWeapon() { Push(Panels::WeaponUpgradeMenu); }
void MainMenuViewModel::EnterSkill() { Push(Panels::SkillMainMenu); }
void MainMenuViewModel::EnterCharacterTalent() { Push(Panels::CharacterTalentMenu); }
void MainMenuViewModel::EnterWareHouse() { Push(Panels::WareHouseMenu); }
void MainMenuViewModel::EnterGachaBox() { Push(Panels::GachaBoxMenu); }
void MainMenuViewModel::ViewTutorialGlobal() { Push(kTutorialPanel); }

// Settings open as a box of the box manager, not as a state pushed on the menu stack.
void MainMenuViewModel::SettingCommand() { shell::MessageBoxManager::Instance()->Open(Panels::SettingMessageBox); }

void MainMenuViewModel::PlayMovie() { Movie::Play("Wyrmvale.mp4"); }

void MainMenuViewModel::EnterSkillSubMenu(SkillMenu menu) {
  if (currentSkillMenu != SkillMenu::None) ScreenManagerEx::Instance()->PopState();
  // Set after the pop: uncovering the skill menu can raise its enter event, whose handler puts the
  // marker back to None. Going from SkillUpgrade to SkillCollocate, the marker thus ends as
  // SkillCollocate.
  SetCurrentSkillMenu(menu);
  Push(menu == SkillMenu::SkillUpgrade ? Panels::SkillUpgradeMenu : Panels::SkillCollocateMenu);
}

void MainMenuViewModel::OnEnterMainMenu() {
  SetAvatarInput(true);
  SetWorldCamera(true);
  // Stick input left from before a menu opened is dropped, so that it does not carry over into the
  // regained control.
  if (const auto input = player::GameInput::Existing()) input->CancelAllJoystickerInput();
}

void MainMenuViewModel::OnExitMainMenu() {
  SetAvatarInput(false);
  SetWorldCamera(false);
  if (const auto tutorial = shell::GameTutorialManager::Instance()) {
    // Reported on each exit from the main menu, whichever menu is opened next.
    tutorial->ContinueStep(shell::GuideStepType::MainMenu_Text_EnterDungeon);
  }
}

void MainMenuViewModel::OnEnterSkillMainMenu() {
  // With the skill menu on top no sub-menu lies above it. A marker left at its old value would
  // make the next EnterSkillSubMenu pop the skill menu itself.
  SetCurrentSkillMenu(SkillMenu::None);
  if (const auto loadout = SkillCollocateViewModel::Existing()) loadout->VerifyEmptyCost();
}

// Leaves the camera off; in this class OnEnterMainMenu is what turns it on again.
void MainMenuViewModel::OnExitSkillMainMenu() { SetWorldCamera(false); }

}  // namespace screens
