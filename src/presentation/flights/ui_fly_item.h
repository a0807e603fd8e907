#pragma once

#include <string>

#include "engine/scene/component.h"
#include "presentation/flights/flight.h"

namespace engine {
class Image;
}  // namespace engine

namespace presentation {

/// A reward's icon: it tumbles for a moment, waits for its turn, and flies to where it is counted.
class UIFlyItem : public Component {
 public:
  enum class FlyStateType { None, Prepare, Flying, Delay };

  static void Describe(Type<UIFlyItem>& type);

  FlyStateType FlyState() const { return flyState; }
  /// Without `enablePrepare` it flies at once.
  void StartFlyingFromUI2UI(Vec3 srcPosition, Vec3 destPosition, Callback<> action, bool enablePrepare);
  void SetIcon(const std::string& iconName);

  float duration = 1;
  float delayTime = 0;
  /// Its place in its burst.
  float indexOffset = 0;

 private:
  void OnWake() override;
  void OnFrame() override;
  void Enter(FlyStateType state, float seconds);
  float FrameTime() const { return mainMenu ? Time::Delta() : Time::UnscaledDelta(); }
  void Tumble();
  void WaitForTurn();
  void Fly();

  Vec2 handleInRange{-1, 1};
  float constValue = 0;
  /// Counts game time; otherwise it flies on while a run is paused.
  bool mainMenu = false;
  bool onlyDisable = false;
  float holdTime = 0;
  /// Radians a second squared, on the child that has a Body.
  float torqueForce = 0;
  bool enableScale = false;
  Vec3 targetScale{1};
  /// How much smaller each is than the one before it.
  Vec3 scaleOffset{};
  bool enableRotation = false;
  Quat targetRotation = kNoRotation;
  Ref<Image> icon;
  std::string valueConverterName = "IconNameConverter";

  Callback<> CompleteAction;
  FlyStateType flyState = FlyStateType::None;
  /// Its timer serves every state.
  Flight flight;
  Vec3 spinAxis{};
};

}  // namespace presentation
