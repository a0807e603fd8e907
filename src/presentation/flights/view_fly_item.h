#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "presentation/flights/flight.h"

namespace presentation {

/// Takes back the objects that it has sent flying.
class IInstanceContainer {
 public:
  virtual ~IInstanceContainer() = default;

  virtual void Recycle(const Ref<SceneObject>& instance) = 0;
};

/// Flies its object from one point to another in game time, and then puts it away.
class ViewFlyItem : public Component {
 public:
  static void Describe(Type<ViewFlyItem>& type);

  /// From `startPoint` to `endPoint`.
  void StartFly();
  /// `owner` and `action` may be empty.
  void StartFlying(Ref<IInstanceContainer> owner, Vec3 srcPosition, Vec3 destPosition, Callback<> action);
  void StartFlying(Ref<IInstanceContainer> owner, Vec3 handleIn, Vec3 srcPosition, Vec3 destPosition,
                   Callback<> action);

  float duration = 1;
  Ref<SceneObject> startPoint;
  Ref<SceneObject> endPoint;
  Callback<> CompleteAction;

 private:
  void OnFrame() override;
  void Arrive();

  /// These three give the handle's x, y and z.
  Vec2 handleInRange{-1, 1};
  float constValue = 0;
  float zValue = 0;
  /// Takes the low end of `handleInRange`.
  bool disableRandom = false;
  /// It is hidden, `delayDisable` seconds after it has arrived, rather than destroyed.
  bool onlyDisable = false;
  float delayDisable = 0;

  std::optional<Flight> flight;
  Ref<IInstanceContainer> container;
};

}  // namespace presentation
