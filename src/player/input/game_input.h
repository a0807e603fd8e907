#pragma once

#include "foundation/binding/model/bindable.h"
#include "foundation/singletons.h"
#include "player/input/virtual_button.h"

namespace player {

class TouchInput;
enum class SwipeDirection;

/// How a binding reads its named axis or button. `Vector` only stores the axis; `Hold` also listens to the screen.
enum class AxisInput { None, Negative, Positive, Button, Vector, Hold };
enum class SwipeInput { None, SwipeUp, SwipeDown, SwipeLeft, SwipeRight, SingleTap, DoubleTap };
enum class HoldInputSource { None, UI, Key };

/// Ties one virtual button to a key, an axis or a gesture.
struct InputConfig {
  static void Describe(Type<InputConfig>& type);

  VirtualButton input = VirtualButton::None;
  AxisInput axisInput = AxisInput::None;
  std::string axisName;
  SwipeInput swipeInput = SwipeInput::None;

  float axisRaw = 0;
  bool isDown = false;
  HoldInputSource inputSource = HoldInputSource::None;
};

/// The scene's input hub: gathers keys, on-screen controls and gestures into virtual buttons once a frame. It answers
/// nothing until someone calls SetEnableInput(true).
class GameInput final : public BindableBehaviour, public SceneSingleton<GameInput> {
 public:
  static void Describe(Type<GameInput>& type);

  bool IsButtonDown(VirtualButton button) const { return Went(button, false, true); }
  bool IsButtonUp(VirtualButton button) const { return Went(button, true, false); }
  /// The first frame of a press is a down, not a hold.
  bool IsButtonHold(VirtualButton button) const { return Went(button, true, true); }
  float GetButtonRaw(VirtualButton button) const;
  bool GetButtonState(VirtualButton button) const;

  /// Presses the button until the next frame.
  void SetButtonState(VirtualButton button) { SetButton(button, true, currentButtonState); }
  void SetButtonHoldState(VirtualButton button, bool held);
  /// Lets go of the joysticks and of what is held, so that a finger has to come down anew.
  void CancelAllJoystickerInput();

  bool EnableInput() const { return enableInput; }
  void SetEnableInput(bool value) { enableInput = value; }
  bool EnableUIInput() const { return enableUIInput; }
  void SetEnableUIInput(bool value);
  bool AcceptInput() const { return enableInput; }
  bool AcceptChangeWeapon() const;

  ButtonState CollectState() const { return collectState; }
  void SetCollectState(ButtonState value);
  bool IsCollectState() const { return collectState != ButtonState::Attack; }
  void SetIsCollectState(bool value);

  // What the on-screen controls write.
  Vec2 JoystickInput() const { return joystickInput; }
  void SetJoystickInput(Vec2 value) { SetProperty(joystickInput, value); }
  bool IsJoyinput() const { return isJoyinput; }
  void SetIsJoyinput(bool value) { SetProperty(isJoyinput, value); }
  Vec2 FireJoystickInput() const { return fireJoystickInput; }
  void SetFireJoystickInput(Vec2 value) { SetProperty(fireJoystickInput, value); }
  bool IsFireJoyinput() const { return isFireJoyinput; }
  void SetIsFireJoyinput(bool value) { SetProperty(isFireJoyinput, value); }
  bool HoldingDefense() const { return holdingDefense; }
  void SetHoldingDefense(bool value) { SetHolding(holdingDefense, value, VirtualButton::SkillB, "HoldingDefense"); }
  bool HoldingAttack() const { return holdingAttack; }
  void SetHoldingAttack(bool value) { SetHolding(holdingAttack, value, VirtualButton::Attack, "HoldingAttack"); }
  bool HoldingAttackB() const { return holdingAttackB; }
  void SetHoldingAttackB(bool value) { SetHolding(holdingAttackB, value, VirtualButton::AttackB, "HoldingAttackB"); }
  bool HoldingFire() const { return holdingFire; }
  void SetHoldingFire(bool value) { SetHolding(holdingFire, value, VirtualButton::Fire, "HoldingFire"); }

  // Preferences.
  JoystickerMode Joysticker() const { return joysticker; }
  void SetJoysticker(JoystickerMode value);
  std::string JoystickerName() const;
  void ChangeInputMode() { StepJoysticker(1); }
  void ChangeLeftInput();
  void ChangeRightInput();
  bool SwitchFireButton() const { return switchFireButton; }
  void SetSwitchFireButton(bool value);
  float SensitivityValue() const { return sensitivityValue; }
  void SetSensitivityValue(float value) { SetProperty(sensitivityValue, value); }
  static JoystickerMode GetJoystickerInputFlag();
  static bool GetSwitchFireFlag();

  /// Released before the first, a press is a tap; held for the second, it is a hold.
  float holdMinTime = 0.1f;
  float holdMaxTime = 0.2f;

  Event<> CancelJoysticker;

 private:
  static constexpr float kDefaultSensitivityValue = 50;

  void OnWake() override;
  void OnFrame() override;
  void OnLateFrame() override;

  void Read(InputConfig& config);
  void ReadVector(InputConfig& config);
  void ReadHold(InputConfig& config);
  std::optional<bool> HeldOnScreen(VirtualButton button) const;
  void SetHolding(bool& flag, bool value, VirtualButton button, PropertyName name);

  void HandleSwipe(SwipeDirection direction);
  void HandleSingleTap() { PressGesture(SwipeInput::SingleTap); }
  void HandleDoubleTap() { PressGesture(SwipeInput::DoubleTap); }
  void PressGesture(SwipeInput gesture);

  template <VirtualButton kButton>
  void Press() {
    SetButtonState(kButton);
  }
  void SetButton(VirtualButton button, bool pressed, VirtualButton& state) const;
  bool Went(VirtualButton button, bool from, bool to) const;
  void StepJoysticker(int steps);

  std::vector<InputConfig> inputConfigs;
  Ref<TouchInput> touchInput;

  VirtualButton currentButtonState{};
  VirtualButton lastButtonState{};
  VirtualButton currentSwipeState{};
  VirtualButton lastSwipeState{};
  bool enableInput = false;
  bool enableUIInput = false;
  Vec2 joystickInput{};
  Vec2 fireJoystickInput{};
  bool isJoyinput = false;
  bool isFireJoyinput = false;
  bool holdingDefense = false;
  bool holdingAttack = false;
  bool holdingAttackB = false;
  bool holdingFire = false;
  ButtonState collectState = ButtonState::Attack;
  JoystickerMode joysticker = JoystickerMode::Fixed;
  bool switchFireButton = false;
  float sensitivityValue = kDefaultSensitivityValue;
};

}  // namespace player
