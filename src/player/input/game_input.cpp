/*
 * Turns keys, axes, on-screen controls and gestures into bits of two flag sets, one for buttons
 * and one for gestures. OnFrame shifts the current button bits into the last set and reads the
 * bindings again, while OnLateFrame shifts the gesture bits, so the two sets roll over at
 * different points of a frame. Went compares a last set with its current one to tell down, hold
 * and up apart. The bound setters only leave values and ownership behind, which ReadVector and
 * ReadHold pick up at the next read. enableInput gates both the writing of bits and the answers.
 */
#include "player/input/game_input.h"

#include "data/texts/localization.h"
#include "engine/input/input.h"
#include "engine/system/preferences.h"
#include "engine/ui/events/event_system.h"
#include "foundation/binding/model/command.h"
#include "platform/analytics/events.h"
#include "player/input/touch_input.h"
#include "player/player_controller.h"
#include "shell/level/level_state_machine.h"
#include "shell/tutorial/game_tutorial_manager.h"

namespace player {

REGISTER_TYPE(GameInput, BindableBehaviour);

namespace {

// Keys of stored preferences.
constexpr char FloatInputMode[] = "FloatJoysticker";
constexpr char SwitchFire[] = "SwitchFire";

// Has to match the number of JoystickerMode values, counted from 0 without gaps: stepping wraps at
// it, and a stored number that reaches it is rejected.
constexpr int kJoystickerModeCount = 3;

SwipeInput ConvertToSwipeInput(SwipeDirection direction) {
  switch (direction) {
    case SwipeDirection::Up:
      return SwipeInput::SwipeUp;
    case SwipeDirection::Down:
      return SwipeInput::SwipeDown;
    case SwipeDirection::Left:
      return SwipeInput::SwipeLeft;
    case SwipeDirection::Right:
      return SwipeInput::SwipeRight;
    case SwipeDirection::None:
      return SwipeInput::None;
  }
  Log::Error("Unhandled swipe direction {0}", direction);
  return SwipeInput::None;
}

}  // namespace

void InputConfig::Describe(Type<InputConfig>& type) {
  type.Fields<&InputConfig::input, &InputConfig::axisInput, &InputConfig::axisName, &InputConfig::swipeInput>();
}

void GameInput::Describe(Type<GameInput>& type) {
  using T = GameInput;
  using enum VirtualButton;
  DeclareSource(type);
  type.Order(kInputOrder);
  type.Fields<&T::inputConfigs, &T::touchInput, &T::holdMinTime, &T::holdMaxTime>();
  type.Getters<&T::SensitivityValue, &T::SwitchFireButton, &T::Joysticker, &T::JoystickerName, &T::JoystickInput,
               &T::FireJoystickInput, &T::IsJoyinput, &T::IsFireJoyinput, &T::HoldingDefense, &T::HoldingAttack,
               &T::HoldingAttackB, &T::HoldingFire, &T::CollectState, &T::IsCollectState, &T::EnableInput,
               &T::EnableUIInput>();
  type.Setters<&T::SetSensitivityValue, &T::SetSwitchFireButton, &T::SetJoysticker, &T::SetJoystickInput,
               &T::SetFireJoystickInput, &T::SetIsJoyinput, &T::SetIsFireJoyinput, &T::SetHoldingDefense,
               &T::SetHoldingAttack, &T::SetHoldingAttackB, &T::SetHoldingFire, &T::SetCollectState,
               &T::SetIsCollectState, &T::SetEnableInput, &T::SetEnableUIInput>();
  // A command press sets only the button's bit and leaves isDown alone, so GetButtonState does not
  // report it.
  DeclareCommand<&T::Press<Attack>, &T::AcceptInput>(type, "AttackCommand");
  DeclareCommand<&T::Press<AttackB>, &T::AcceptChangeWeapon>(type, "AttackBCommand");
  DeclareCommand<&T::Press<SkillA>, &T::AcceptInput>(type, "DashCommand");
  DeclareCommand<&T::Press<SkillB>, &T::AcceptInput>(type, "DefendCommand");
  DeclareCommand<&T::Press<SkillC>, &T::AcceptInput>(type, "SkillCCommand");
  DeclareCommand<&T::Press<Roll>, &T::AcceptInput>(type, "RollCommand");
  DeclareCommand<&T::Press<Fire>, &T::AcceptInput>(type, "FireCommand");
  DeclareCommand<&T::ChangeLeftInput>(type, "LeftCommand");
  DeclareCommand<&T::ChangeRightInput>(type, "RightCommand");
}

// Fills the fields directly, so that starting up neither rewrites the preferences nor sends the
// analytics event, as the setters would.
void GameInput::OnWake() {
  joysticker = GetJoystickerInputFlag();
  switchFireButton = GetSwitchFireFlag();
  // Touch input is optional: without it no gesture arrives, but keys and on-screen controls still
  // work.
  if (!touchInput) return;
  touchInput->OnSwipe.Add(this, &GameInput::HandleSwipe);
  touchInput->OnDoubleTap.Add(this, &GameInput::HandleDoubleTap);
  touchInput->OnSingleTap.Add(this, &GameInput::HandleSingleTap);
}

void GameInput::OnFrame() {
  // The set is rebuilt from nothing, so a bit that no binding sets again counts as released. A
  // press made after this read is a down until the next read, which moves it to the last set and
  // makes it an up.
  lastButtonState = std::exchange(currentButtonState, VirtualButton::None);
  for (InputConfig& config : inputConfigs) Read(config);
}

// Gestures come in through callbacks and not through Read, so OnFrame must not clear them. One
// that arrives before this call is a down until here, then an up until the next call.
void GameInput::OnLateFrame() { lastSwipeState = std::exchange(currentSwipeState, VirtualButton::None); }

void GameInput::Read(InputConfig& config) {
  bool pressed = false;
  switch (config.axisInput) {
    case AxisInput::None:
      break;
    // Two bindings can split one axis: at -0.4 the Negative one presses its button and the
    // Positive one does not, and at 0 neither does.
    case AxisInput::Negative:
      pressed = Input::RawAxis(config.axisName) < 0;
      break;
    case AxisInput::Positive:
      pressed = Input::RawAxis(config.axisName) > 0;
      break;
    case AxisInput::Button:
      pressed = Input::IsButtonHeld(config.axisName);
      break;
    // Here and for Hold, pressed stays false: a vector leaves nothing but axisRaw, and a hold
    // writes its own bit, since it may have to clear one too.
    case AxisInput::Vector:
      ReadVector(config);
      break;
    case AxisInput::Hold:
      ReadHold(config);
      break;
  }
  if (pressed) SetButtonState(config.input);
}

void GameInput::ReadVector(InputConfig& config) {
  // A joystick's value is taken, so that one that stops reporting comes to rest.
  const auto read = [&](bool joystickPressed, float& component) {
    // A pressed joystick replaces the axis instead of adding to it. If it pushes 0.8 once, this
    // read gives 0.8 and the next gives 0, so a held joystick has to push on every frame.
    config.axisRaw = joystickPressed ? std::exchange(component, 0) : Input::RawAxis(config.axisName);
  };
  switch (config.input) {
    case VirtualButton::Horizontal:
      return read(isJoyinput, joystickInput.x);
    case VirtualButton::Vertical:
      return read(isJoyinput, joystickInput.y);
    case VirtualButton::ShootX:
      return read(isFireJoyinput, fireJoystickInput.x);
    case VirtualButton::ShootY:
      return read(isFireJoyinput, fireJoystickInput.y);
    default:
      return;
  }
}

// Finger and key share isDown, and inputSource names the one that owns the press. A key pressed
// while a finger holds is ignored, whereas SetHolding lets a finger take over from a key; that
// key's release then changes nothing, and it must be pressed anew to hold again.
void GameInput::ReadHold(InputConfig& config) {
  const std::optional<bool> heldOnScreen = HeldOnScreen(config.input);
  if (config.inputSource == HoldInputSource::UI && heldOnScreen) {
    config.isDown = *heldOnScreen;
    if (!config.isDown) config.inputSource = HoldInputSource::None;
  }
  const bool fingerHolds = config.inputSource == HoldInputSource::UI && config.isDown;
  if (!fingerHolds && Input::WasButtonPressed(config.axisName)) {
    config.isDown = true;
    config.inputSource = HoldInputSource::Key;
  } else if (config.inputSource == HoldInputSource::Key && Input::WasButtonReleased(config.axisName)) {
    config.isDown = false;
    config.inputSource = HoldInputSource::None;
  }
  // Written on every read, even without a change, because OnFrame has just emptied the set:
  // otherwise a hold would last a single frame.
  SetButton(config.input, config.isDown, currentButtonState);
}

// An empty result means that the button has no on-screen flag, which is not the same as false:
// ReadHold then leaves isDown as it is.
std::optional<bool> GameInput::HeldOnScreen(VirtualButton button) const {
  switch (button) {
    case VirtualButton::SkillB:
      return holdingDefense;
    case VirtualButton::Attack:
      return holdingAttack;
    case VirtualButton::AttackB:
      return holdingAttackB;
    case VirtualButton::Fire:
      return holdingFire;
    default:
      return std::nullopt;
  }
}

// Announces only a real change, but goes through the bindings on every call. A press merely claims
// ownership, and the next ReadHold copies the flag into isDown. A release that finds a key as the
// owner leaves the key's hold alone.
void GameInput::SetHolding(bool& flag, bool value, VirtualButton button, PropertyName name) {
  if (std::exchange(flag, value) != value) NotifyPropertyChanged(name);
  for (InputConfig& config : inputConfigs) {
    if (config.input != button) continue;
    if (value) {
      config.inputSource = HoldInputSource::UI;
    } else if (config.inputSource == HoldInputSource::UI) {
      // The finger's release reaches the screen after this frame's read: it counts now, as a key's does, so that a tap
      // shorter than a frame is never also held for one.
      config.isDown = false;
      config.inputSource = HoldInputSource::None;
      SetButton(button, false, currentButtonState);
    }
  }
}

void GameInput::HandleSwipe(SwipeDirection direction) { PressGesture(ConvertToSwipeInput(direction)); }

void GameInput::PressGesture(SwipeInput gesture) {
  // None is the default of swipeInput, so without this check it would press the button of each
  // binding that has no gesture.
  if (gesture == SwipeInput::None) return;
  for (const InputConfig& config : inputConfigs) {
    if (config.swipeInput == gesture) SetButton(config.input, true, currentSwipeState);
  }
}

// Each set is judged on its own and one match is enough. If a key holds a button while a swipe
// presses the same one, both IsButtonHold and IsButtonDown are true.
bool GameInput::Went(VirtualButton button, bool from, bool to) const {
  const auto went = [&](VirtualButton last, VirtualButton current) {
    return HasFlag(last, button) == from && HasFlag(current, button) == to;
  };
  return enableInput && (went(lastButtonState, currentButtonState) || went(lastSwipeState, currentSwipeState));
}

// Takes the first binding of the button and ignores later ones, whereas the bits merge all of
// them. An unbound button reads 0.
float GameInput::GetButtonRaw(VirtualButton button) const {
  const auto config = std::ranges::find(inputConfigs, button, &InputConfig::input);
  return enableInput && config != inputConfigs.end() ? config->axisRaw : 0;
}

bool GameInput::GetButtonState(VirtualButton button) const {
  const auto config = std::ranges::find(inputConfigs, button, &InputConfig::input);
  return enableInput && config != inputConfigs.end() && config->isDown;
}

void GameInput::SetButton(VirtualButton button, bool pressed, VirtualButton& state) const {
  // While input is off, clearing is skipped as well as setting, but OnFrame and OnLateFrame still
  // shift old bits out.
  if (enableInput) state = pressed ? state | button : state & ~button;
}

// Sets isDown without claiming inputSource. If neither finger nor key owns a Hold binding,
// ReadHold repeats the value on each frame, so the hold lasts until something ends it, such as a
// call with false.
void GameInput::SetButtonHoldState(VirtualButton button, bool held) {
  if (!enableInput) return;
  for (InputConfig& config : inputConfigs) {
    if (config.input != button) continue;
    if (std::exchange(config.isDown, held) == held) return;
    SetButton(button, held, currentButtonState);
  }
}

void GameInput::CancelAllJoystickerInput() {
  CancelJoysticker.Raise();
  // lastButtonState is kept, so a button that was held in the last read still gives an up.
  currentButtonState = VirtualButton::None;
  SetHoldingAttack(false);
  SetHoldingFire(false);
  for (InputConfig& config : inputConfigs) {
    // ReadHold looks at an on-screen flag only while the source is UI, so a flag that is still
    // true cannot revive the hold until SetHolding is called with true again.
    config.inputSource = HoldInputSource::None;
    config.isDown = false;
  }
}

void GameInput::SetEnableUIInput(bool value) {
  EventSystem::Instance().SetEnabled(value);
  enableUIInput = value;
}

bool GameInput::AcceptChangeWeapon() const {
  const shell::TutorialGuideStep* step = shell::Tutorial::CurrentStep();
  const auto level = shell::LevelStateMachine::Existing();
  // Comes before the usual conditions, so the tutorial step that asks for this button is accepted
  // in a paused level whatever enableInput and the player say.
  if (step && step->buttonType == shell::ButtonConfig::Dungeon_ChangeWeaponButton && level && level->IsPaused())
    return true;
  const Ref<PlayerController> player = PlayerController::Existing();
  return enableInput && player && player->CanChangeWeapon();
}

void GameInput::SetCollectState(ButtonState value) {
  SetProperty(collectState, value);
  // IsCollectState is derived from collectState and has no field of its own, so its bindings must
  // be told separately.
  NotifyPropertyChanged("IsCollectState");
}

// Reading gives true for any state but Attack, while writing true stores Collect, so writing a
// read value back would replace another state.
void GameInput::SetIsCollectState(bool value) {
  collectState = value ? ButtonState::Collect : ButtonState::Attack;
  NotifyPropertyChanged("CollectState");
  NotifyPropertyChanged("IsCollectState");
}

void GameInput::SetJoysticker(JoystickerMode value) {
  // The mode is stored as its number, so reordering JoystickerMode would change what saved choices
  // mean.
  if (SetProperty(joysticker, value)) Preferences::SetInt(FloatInputMode, ToNumber(value));
}

// The name of the enum value is the text key, so renaming a value needs a matching text.
std::string GameInput::JoystickerName() const { return data::Localize(EnumName(joysticker)); }

void GameInput::ChangeLeftInput() {
  StepJoysticker(-1);
  NotifyPropertyChanged("JoystickerName");
}

void GameInput::ChangeRightInput() {
  StepJoysticker(1);
  NotifyPropertyChanged("JoystickerName");
}

void GameInput::StepJoysticker(int steps) {
  // The count is added because % keeps a negative sign: from 0 a step of -1 gives (0 - 1 + 3) % 3
  // = 2, and from 2 a step of 1 gives 6 % 3 = 0.
  SetJoysticker(JoystickerMode((ToNumber(joysticker) + steps + kJoystickerModeCount) % kJoystickerModeCount));
}

void GameInput::SetSwitchFireButton(bool value) {
  if (!SetProperty(switchFireButton, value)) return;
  Preferences::SetInt(SwitchFire, value);
  platform::SendAnalytics(platform::Analytic::SwitchJoystic{.Type = value ? 1 : 0});
}

JoystickerMode GameInput::GetJoystickerInputFlag() {
  const int stored = Preferences::GetInt(FloatInputMode);
  // A stored 3 or -1 would cast to a value that names no mode, so it becomes Fixed.
  return stored >= 0 && stored < kJoystickerModeCount ? JoystickerMode(stored) : JoystickerMode::Fixed;
}

bool GameInput::GetSwitchFireFlag() { return Preferences::GetInt(SwitchFire) == 1; }

}  // namespace player
