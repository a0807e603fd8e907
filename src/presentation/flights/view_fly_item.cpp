/*
 * Flies its object along an arc, one step a frame, for as long as a flight is set. Each start
 * replaces the flight, the owner and the callback together, and arrival runs the callback before
 * the object is put away.
 */
#include "presentation/flights/view_fly_item.h"

#include "presentation/particles/particle_lifetime.h"

namespace presentation {

REGISTER_TYPE(ViewFlyItem, Component);

void ViewFlyItem::Describe(Type<ViewFlyItem>& type) {
  using T = ViewFlyItem;
  type.Fields<&T::duration, &T::handleInRange, &T::constValue, &T::zValue, &T::startPoint, &T::endPoint,
              &T::onlyDisable, &T::disableRandom, &T::delayDisable>();
  type.Methods<&T::StartFly>();
}

void ViewFlyItem::StartFly() {
  Self().SetActive(true);
  StartFlying(nullptr, startPoint->Position(), endPoint->Position(), nullptr);
}

void ViewFlyItem::StartFlying(Ref<IInstanceContainer> owner, Vec3 srcPosition, Vec3 destPosition, Callback<> action) {
  const float sideways = disableRandom ? handleInRange.x : Random::Range(handleInRange.x, handleInRange.y);
  StartFlying(std::move(owner), {sideways, constValue, zValue}, srcPosition, destPosition, std::move(action));
}

void ViewFlyItem::StartFlying(Ref<IInstanceContainer> owner, Vec3 handleIn, Vec3 srcPosition, Vec3 destPosition,
                              Callback<> action) {
  // Cancels a hide still pending from the last arrival, which would otherwise strike during the
  // new flight.
  StopAllRoutines();
  Self().SetPosition(srcPosition);
  flight = {srcPosition, destPosition, handleIn, Timer(duration)};
  container = std::move(owner);
  CompleteAction = std::move(action);
}

void ViewFlyItem::OnFrame() {
  if (!flight) return;
  flight->timer.Update();
  Self().SetPosition(flight->Position());
  if (flight->timer.IsEnd()) Arrive();
}

void ViewFlyItem::Arrive() {
  CompleteAction();
  // The object may outlive its flight, and with the flight still set it would arrive again on the
  // next frame.
  flight.reset();
  // An owner takes precedence: onlyDisable counts only when there is none.
  if (container) {
    container->Recycle(Self());
  } else if (onlyDisable) {
    StartRoutine(HideAfter(Self(), delayDisable));
  } else {
    Destroy(Self());
  }
}

}  // namespace presentation
