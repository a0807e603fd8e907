/*
 * Runs the avatar's arrival and walking as a state machine. WaitState plays the arrival, InitState
 * its closing effect, and IdleState moves the avatar from input; SkipAction leaves the arrival for
 * SkipState, and the cut-scene's callbacks lead on to IdleState. Init has to run first, since it
 * dresses the figure and creates the states that OnFrame then updates. Beside this, the health and
 * energy texts are summed from the hero's row, the attribute container and the talents.
 */
#include "screens/meta/hub/main_menu_player.h"

#include "data/config/attribute_type.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/player_character.h"
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/render/renderers/particle_system.h"
#include "foundation/binding/model/command.h"
#include "foundation/time/timer.h"
#include "player/attributes/game_attribute_container.h"
#include "player/customization/customization_controller.h"
#include "player/input/game_input.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/camera/camera_effect_controller.h"
#include "presentation/camera/camera_follow_controller.h"
#include "presentation/figures/custom_config.h"
#include "presentation/particles/particle_player.h"
#include "presentation/screen/global_shader_controller.h"
#include "screens/meta/story/cut_scene_view_model.h"
#include "screens/run/character/change_weapon_controller.h"
#include "shell/menus/screen_manager_ex.h"
#include "shell/menus/screen_panels_container.h"

namespace screens {
namespace {

using player::GameInput;
using player::VirtualButton;
using presentation::CameraFollowController;

/// The avatar's helpless layer, where its arrival and its leaving play.
constexpr int kIntroLayer = 4;

// The two bonuses are added before rounding, so their fractions count together: 100 with 10.4 and
// 5.4 gives 100 + 16 = 116, where rounding each alone would give 115.
int RoundedSum(int base, float attribute, float talent) {
  return base + Round(static_cast<double>(attribute + talent));
}

}  // namespace

// One timer paces the whole arrival: the camera switch at changeTargetPoint, the end of skipping
// at maxSkipPoint, the effect's timeline and the change to InitState.
class MainMenuPlayer::WaitState : public State<MainMenuPlayer> {
 public:
  using State::State;

  void OnEnter() override {
    timer = Timer(owner->initWaitTime);
    owner->animator->Play("ReturnCity", kIntroLayer, 0);
    owner->effect.ResetAction();
    // Advances the animator at once, so the arrival clip is applied on entry and not only at the
    // animator's next own update.
    owner->animator->Step(Time::Delta());
    // Only a replay brings the camera back: on the first entry Init has placed it already.
    if (hsm->PreviousState()) owner->FollowWithCamera(owner->maskPoint, true);
    cameraSwitched = false;
    owner->modelPoint->SetLocalPosition({});
  }

  void OnUpdate() override {
    // Init sets stopFollow after this state has been entered, so the camera is released here, on
    // the first update, and not in OnEnter.
    if (const auto camera = CameraFollowController::Existing()) camera->stopFollow = false;
    timer.Update();
    if (timer.IsEnd()) hsm->ChangeState("InitState");
    if (!cameraSwitched && timer.Exceed(owner->changeTargetPoint)) {
      // The latch makes the switch happen once per entry. Without it every later frame would set
      // the target again.
      cameraSwitched = true;
      owner->FollowWithCamera(owner->Self(), false);
    }
    if (timer.Exceed(owner->maxSkipPoint)) owner->SetCanSkip(false);
    owner->effect.OnUpdate(timer.Elapsed());
  }

  void OnExit() override {
    // Cleared on the way out as well as on entry, so no offset the model got during the arrival is
    // carried into walking.
    owner->modelPoint->SetLocalPosition({});
    owner->effect.ExitAction();
  }

 private:
  Timer timer;
  bool cameraSwitched = false;
};

class MainMenuPlayer::InitState : public State<MainMenuPlayer> {
 public:
  using State::State;

  void OnEnter() override {
    timer = Timer(owner->initTime);
    presentation::ParticlePlayer::PlayFx(owner->initFx);
  }

  void OnUpdate() override {
    timer.Update();
    if (!timer.IsEnd()) return;
    // Lowering this flag also closes skipping, because CanSkipIntro needs both flags.
    owner->SetIsIntroState(false);
    hsm->ChangeState("IdleState");
    // Lifts a block set earlier through SetIsDisableInput; Walk reads that flag before it looks at
    // the stick.
    owner->SetIsDisableInput(false);
  }

 private:
  Timer timer;
};

class MainMenuPlayer::IdleState : public State<MainMenuPlayer> {
 public:
  using State::State;

  // Init hides the weapons. The played and the skipped arrival both end in this state, so this is
  // where they come back.
  void OnEnter() override { owner->customization->SetEnableAllWeapon(true); }
  void OnUpdate() override { owner->Walk(); }
};

/// Waits behind the cut-scene for its end.
class MainMenuPlayer::SkipState : public State<MainMenuPlayer> {
 public:
  using State::State;
};

REGISTER_TYPE(MainMenuPlayer, BindableBehaviour, player::ICustomizationOwner);

void MainMenuPlayer::Describe(Type<MainMenuPlayer>& type) {
  using T = MainMenuPlayer;
  DeclareSource(type);
  type.Fields<&T::moveSpeed, &T::fallSpeed, &T::runFx, &T::enableDebug, &T::initWaitTime, &T::initTime, &T::initFx,
              &T::modelPoint, &T::changeTargetPoint, &T::maxSkipPoint, &T::shaderController, &T::attributeContainer,
              &T::customization, &T::effect>();
  type.Getters<&T::CanSkip, &T::IsIntroState, &T::HpText, &T::EnergyText, &T::CharacterHeadIcon,
               &T::CurrentStateName>();
  type.Setters<&T::SetIsDisableInput>();
  type.Methods<&T::Init, &T::UpdateInfoData, &T::Intro>();
  DeclareCommand<&T::SkipAction, &T::CanSkipIntro>(type, "SkipCommand");
}

Ref<MainMenuPlayer> MainMenuPlayer::Instance() { return Scenes::FindComponent<MainMenuPlayer>(); }

void MainMenuPlayer::SetDefaultCloak(const std::string& cloak) { customization->defaultCloak = cloak; }

void MainMenuPlayer::Init() {
  effect.Initialize(*this, Self());
  // The avatar wears the owned and chosen gear, and follows each later change of it; without the hub's bag of gear
  // it is dressed as the chosen skin alone.
  const Ref<ChangeWeaponController> gear = ChangeWeaponController::Existing();
  customization->useExternalData = gear != nullptr;
  customization->characterName = customization->ChosenCharacterName();
  customization->Initialize(gear);
  customization->SetEnableAllWeapon(false);
  // Must follow Initialize: the animator used here and the mask point below both come from the
  // dressed figure's customConfig, the animator by way of SetupAnimator.
  animator->Play("ReturnCity", kIntroLayer, 0);
  maskPoint = customization->customConfig->maskPoint;
  characterController = GetComponent<engine::CharacterController>();

  hsm.SetEnableDebug(enableDebug);
  // Starting the machine enters WaitState, which plays on the animator, so the figure has to be
  // ready by now.
  hsm.Init(MakeStates<IdleState, WaitState, InitState, SkipState>(*this, hsm), "WaitState");

  playerStartPosition = {};
  modelPoint->SetLocalPosition({});
  if (const auto camera = CameraFollowController::Existing()) {
    camera->target = maskPoint;
    // Holds the camera at its place until the first update of WaitState.
    camera->stopFollow = true;
  }

  // Nothing else in the hub hands the player the controls.
  if (const auto input = GameInput::Existing()) input->SetEnableInput(true);
  SetIsIntroState(true);
  SetCanSkip(true);
  UpdateInfoData();
  shaderController->EnableShaderLight();
  // Init may run again for a new hero. The guard keeps one registration; otherwise each showing of
  // the menu would refresh the info several times.
  if (!infoFollowsMenu) {
    infoFollowsMenu = true;
    shell::ScreenManagerEx::Instance()->RegisterStateEvent(shell::ScreenPanelsContainer::MainMenu,
                                                           {this, &MainMenuPlayer::UpdateInfoData}, {});
  }
}

// The totals start from zero on each call, so repeated refreshes do not pile up. The talent's
// count is what picks its value in the row, and without a talent container the bonuses stay 0.
void MainMenuPlayer::UpdateInfoData() {
  talentHp = talentEnergy = 0;
  if (const auto* talents = data::BagManager::Instance().GetTalentContainer()) {
    for (const auto& [id, talent] : *talents) {
      const auto row = data::GameDataSet::Instance().GetTalentData(talent->ItemID());
      if (!row || row->RewardItemType != data::ItemType::Attribute) continue;
      if (row->RewardItemID == data::AttributeType::Hp) talentHp += row->RewardValue.GetValue(talent->Count());
      if (row->RewardItemID == data::AttributeType::MagicPoint) {
        talentEnergy += row->RewardValue.GetValue(talent->Count());
      }
    }
  }
  UpdateAttribute(false);
}

// The argument is ignored: the texts are always rebuilt in full. Without a hero row or an
// attribute container they keep their former content.
void MainMenuPlayer::UpdateAttribute(bool) {
  const auto hero =
      data::GameDataSet::Instance().GetCharacterItemData(data::PlayerCharacter::Instance().CurrentCharacter());
  if (!hero || !attributeContainer) return;
  const int hp = RoundedSum(hero->InitHP, attributeContainer->GetAttributeValue(data::AttributeType::Hp), talentHp);
  const int energy =
      RoundedSum(hero->InitMP, attributeContainer->GetAttributeValue(data::AttributeType::MagicPoint), talentEnergy);
  // The same number fills both places, so 116 reads as 116/116: in the hub the hero is shown at
  // full health.
  SetProperty(hpText, fmt::format("{0}/{0}", hp), "HpText");
  SetProperty(energyText, fmt::format("{0}/{0}", energy), "EnergyText");
}

std::string MainMenuPlayer::CharacterHeadIcon() const {
  return data::PlayerCharacter::ConvertCharacterToCharacterIconName(
      data::PlayerCharacter::Instance().CurrentCharacter());
}

// The mutable pointer lets this const getter create the object once. The avatar keeps ownership
// and callers get a reference to the same instance each time.
Ref<combat::ICharacteristicController> MainMenuPlayer::CharacteristicController() const {
  if (!characteristicController) characteristicController = std::make_unique<DummyCharacteristicController>();
  return characteristicController.get();
}

void MainMenuPlayer::SetCurrentWeaponModel(std::shared_ptr<data::WeaponItemModel> model) {
  currentWeaponModel = std::move(model);
}

std::shared_ptr<data::WeaponItemModel> MainMenuPlayer::FirearmWeaponModel() const {
  return customization->firearmWeaponModel;
}

// The figure that a new choice replaces lingers under the avatar until the frame ends, and its animator comes first
// among the children: only the new figure's own animator outlives the choice.
void MainMenuPlayer::SetupAnimator() { animator = customization->customConfig->GetComponent<engine::Animator>(); }

void MainMenuPlayer::OnFrame() {
  // There is no current state before Init, and then nothing is updated.
  if (hsm.CurrentState()) hsm.Update();
  if (shaderController) shaderController->UpdateShader();
}

void MainMenuPlayer::OnDestroy() {
  if (shaderController) shaderController->DisableShaderLight();
}

void MainMenuPlayer::SkipAction() {
  // A second press during the cut-scene, or one after the arrival is over, does nothing, so a
  // single skip starts a single cut-scene.
  if (hsm.In("IdleState", "SkipState")) return;
  CutSceneViewModel::Instance()->StartCutScene({this, &MainMenuPlayer::OnExitIntroState},
                                               {this, &MainMenuPlayer::OnDisableIntroState});
  // Leaving WaitState runs its OnExit, which ends the effect. SkipState has no update of its own,
  // so the avatar cannot walk until OnExitIntroState moves it on.
  hsm.ChangeState("SkipState");
  if (const auto effects = presentation::CameraEffectController::Existing()) effects->ReleaseAllEffect();
  const auto audio = presentation::GameAudioManager::Instance();
  // Sounds already started would play on under the cut-scene, so each one named by a PlayAudio
  // action of the timeline is stopped.
  for (const auto& action : effect.actionList) {
    if (audio && action.function == combat::EventDrivenController::Function::PlayAudio) {
      audio->StopSingleAudio(action.stringValue);
    }
  }
}

void MainMenuPlayer::OnDisableIntroState() {
  SetIsIntroState(false);
  effect.CancelAllAction();
  animator->Play("Null", kIntroLayer, 0);
}

void MainMenuPlayer::OnExitIntroState() {
  // The state is checked because the machine may have moved on by the time the callback comes, for
  // instance after a new Init; that arrival must not be cut short.
  if (hsm.In("SkipState")) hsm.ChangeState("IdleState");
}

void MainMenuPlayer::Walk() {
  const GameInput* input = GameInput::Existing().Get();
  moveDirection = {};
  if (!isDisableInput && input) {
    // Normalizing gives diagonals the same speed as straight lines: input (1, 1) becomes about
    // (0.71, 0.71). It also means that a half-pushed stick walks at full speed.
    moveDirection = Normalized(kRight * input->GetButtonRaw(VirtualButton::Horizontal) +
                               kForward * input->GetButtonRaw(VirtualButton::Vertical));
  }
  const float delta = Time::Delta();
  // Moves even with no input, so the avatar is always pressed down: a fallSpeed of -10 over 0.02
  // gives -0.2 in height.
  characterController->Move(moveDirection * moveSpeed * delta + Vec3{0, fallSpeed * delta, 0});
  // Effect and animation change only when walking starts or stops; isMoving remembers which side
  // the last frame was on.
  if (moveDirection == Vec3{}) {
    if (!isMoving) return;
    presentation::ParticlePlayer::StopSmoothFx(runFx);
    animator->SetInteger("Speed", 0);
    isMoving = false;
    return;
  }
  if (!isMoving) {
    isMoving = true;
    animator->SetInteger("Speed", 2);
    presentation::ParticlePlayer::PlaySmoothFx(runFx);
  }
  // Reached only with a nonzero direction, so the avatar keeps its last facing when it stops.
  Self().SetForward(moveDirection);
}

// Does nothing without a camera or a target. With jump the camera is placed at the target at once,
// otherwise only the target to follow changes.
void MainMenuPlayer::FollowWithCamera(const Ref<SceneObject>& target, bool jump) const {
  const auto camera = CameraFollowController::Existing();
  if (!camera || !target) return;
  camera->target = target;
  camera->stopFollow = false;
  if (jump) camera->ForceUpdatePosition(target->Position());
}

}  // namespace screens
