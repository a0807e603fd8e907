#pragma once

#include <memory>
#include <string>

#include "combat/characteristics/weapon_characteristic_controller.h"
#include "combat/timeline/event_driven_controller.h"
#include "foundation/binding/model/bindable.h"
#include "foundation/states/hierarchical_state_machine.h"
#include "player/customization/customization_owner.h"

namespace engine {
class Animator;
class CharacterController;
class ParticleSystem;
}  // namespace engine
namespace player {
class CustomizationController;
class GameAttributeContainer;
}  // namespace player
namespace presentation {
class GlobalShaderController;
}

namespace screens {

/// The player's avatar in the hub: wears the chosen hero, arrives with a short intro that can be skipped, and walks
/// under the joystick while no menu covers the square.
class MainMenuPlayer : public BindableBehaviour, public player::ICustomizationOwner {
 public:
  /// Characteristics have no effect in the hub.
  class DummyCharacteristicController : public Object, public combat::ICharacteristicController {
   public:
    void SetCharacteristic(const Ref<data::WeaponItemModel>&, bool) override {}
    void SetEquipmentCharacteristic(data::EquipmentType, const Ref<data::WeaponItemModel>&, bool) override {}
    void SetSuitEquipmentCharacteristic(std::string_view, bool) override {}
  };

  static void Describe(Type<MainMenuPlayer>& type);
  /// The hub's avatar, or null outside the hub.
  static Ref<MainMenuPlayer> Instance();

  /// Dresses the avatar anew and replays its arrival.
  void Init();
  /// The cloak of the chosen look, worn while no cloak of the inventory is.
  void SetDefaultCloak(const std::string& cloak);
  void UpdateInfoData();
  /// Replays the arrival.
  void Intro() { hsm.ChangeState("WaitState"); }
  void SetIsDisableInput(bool value) { isDisableInput = value; }

  bool CanSkip() const { return canSkip; }
  bool IsIntroState() const { return isIntroState; }
  const std::string& HpText() const { return hpText; }
  const std::string& EnergyText() const { return energyText; }
  std::string CharacterHeadIcon() const;
  std::string CurrentStateName() const { return hsm.CurrentStateName(); }
  /// Whoever chooses the hero sets its default cloak before Init.
  const Ref<player::CustomizationController>& Customization() const { return customization; }

  // ICustomizationOwner
  Ref<player::GameAttributeContainer> AttributeContainer() const override { return attributeContainer; }
  Ref<combat::ICharacteristicController> CharacteristicController() const override;
  Ref<engine::Animator> Animator() const override { return animator; }
  void SetAttackAWeapon(std::string templateID) override { attackAWeapon = std::move(templateID); }
  void SetAttackBWeapon(std::string templateID) override { attackBWeapon = std::move(templateID); }
  void SetCurrentWeapon(std::string templateID) override { currentWeapon = std::move(templateID); }
  std::shared_ptr<data::WeaponItemModel> CurrentWeaponModel() const override { return currentWeaponModel; }
  void SetCurrentWeaponModel(std::shared_ptr<data::WeaponItemModel> model) override;
  std::shared_ptr<data::WeaponItemModel> FirearmWeaponModel() const override;
  void SetupAnimator() override;
  void UpdateAttribute(bool initialize) override;

 private:
  class IdleState;
  class WaitState;
  class InitState;
  class SkipState;

  void OnFrame() override;
  void OnDestroy() override;

  void SetCanSkip(bool value) { SetProperty(canSkip, value, "CanSkip"); }
  void SetIsIntroState(bool value) { SetProperty(isIntroState, value, "IsIntroState"); }
  bool CanSkipIntro() const { return isIntroState && canSkip; }
  void SkipAction();
  void OnDisableIntroState();
  void OnExitIntroState();
  void Walk();
  void FollowWithCamera(const Ref<SceneObject>& target, bool jump) const;

  float moveSpeed = 4.5f;
  float fallSpeed = -10;
  Ref<engine::ParticleSystem> runFx;
  bool enableDebug = false;
  float initWaitTime = 3;
  float initTime = 1;
  Ref<engine::ParticleSystem> initFx;
  Ref<SceneObject> modelPoint;
  float changeTargetPoint = 0;
  float maxSkipPoint = 0;
  Ref<presentation::GlobalShaderController> shaderController;
  Ref<player::GameAttributeContainer> attributeContainer;
  Ref<player::CustomizationController> customization;
  combat::EventDrivenController effect;

  Vec3 playerStartPosition{};
  Ref<SceneObject> maskPoint;
  std::string hpText, energyText;
  bool isIntroState = false;
  bool canSkip = false;
  float talentHp = 0, talentEnergy = 0;
  Vec3 moveDirection{};
  Ref<engine::CharacterController> characterController;
  Ref<engine::Animator> animator;
  bool isMoving = false;
  bool isDisableInput = false;
  /// Made on first use.
  mutable std::unique_ptr<DummyCharacteristicController> characteristicController;
  std::string attackAWeapon, attackBWeapon, currentWeapon;
  std::shared_ptr<data::WeaponItemModel> currentWeaponModel;
  /// The info is refreshed whenever the square is shown again, from the first Init on.
  bool infoFollowsMenu = false;

  HierarchicalStateMachine hsm{this};
};

}  // namespace screens
