#pragma once

#include <optional>

#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "presentation/flights/flight.h"

namespace presentation {

/// A list's item that flies from where it is to its place, and joins the list there.
class CollectionFlyItem : public Component {
 public:
  static void Describe(Type<CollectionFlyItem>& type);

  void DoFly(Vec3 targetPosition, Ref<SceneObject> endParent);
  /// It has been under way long enough for the next item to start.
  bool FlyDown() const { return flyDown; }
  void SetFlyDown(bool value) { flyDown = value; }

 private:
  void OnFrame() override;
  void Show();

  float duration = 0.3f;
  float flyNextTime = 0.1f;
  Vec2 handleInRange{-1, 1};
  float constValue = 1;
  /// Despite its name, this is what makes it count game time.
  bool ignoreTimeScale = false;
  bool useScale = false;
  Curve scaleCurve = Curve::Linear();

  std::optional<Flight> flight;
  Ref<SceneObject> parentOnArrival;
  bool flyDown = false;
  LooksStream looks;
};

}  // namespace presentation
