/*
 * Moves a view to a target position over `duration` and then gives it its final parent. DoFly sets
 * up the flight and shows its start; OnFrame advances it until the timer ends.
 */
#include "presentation/flights/collection_fly_item.h"

namespace presentation {

REGISTER_TYPE(CollectionFlyItem, Component);

void CollectionFlyItem::Describe(Type<CollectionFlyItem>& type) {
  using T = CollectionFlyItem;
  type.Fields<&T::duration, &T::flyNextTime, &T::handleInRange, &T::constValue, &T::ignoreTimeScale, &T::useScale,
              &T::scaleCurve>();
}

void CollectionFlyItem::DoFly(Vec3 targetPosition, Ref<SceneObject> endParent) {
  const Vec3 handle(looks.At(Self().Position()).Range(handleInRange.x, handleInRange.y), constValue, 0);
  flight = {Self().Position(), targetPosition, handle, Timer(duration, !ignoreTimeScale)};
  parentOnArrival = std::move(endParent);
  Show();
}

// With a duration of 1 and a `flyNextTime` of 0.3, `flyDown` is set at about 0.3, while the view
// itself arrives at 1.
void CollectionFlyItem::OnFrame() {
  if (!flight) return;
  flight->timer.Update();
  Show();
  // Landing counts too, or a short flight would hold up the queue for ever.
  if (flight->timer.Exceed(std::min(flyNextTime, duration))) flyDown = true;
  if (!flight->timer.IsEnd()) return;
  // Show reads `flight`, so the last position must be set before this.
  flight.reset();
  if (parentOnArrival) Self().SetParent(parentOnArrival);
}

void CollectionFlyItem::Show() {
  Self().SetPosition(flight->Position());
  if (useScale) Self().SetLocalScale(Vec3(scaleCurve.Evaluate(flight->timer.NormalizedTime())));
}

}  // namespace presentation
