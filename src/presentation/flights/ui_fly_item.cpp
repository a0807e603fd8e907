/*
 * Moves one icon through up to three phases, one step a frame: a tumble, a wait for its turn, and
 * the flight. Enter starts each phase and resets the single timer they share, so a phase's length
 * is read only as that phase begins. On arrival the callback runs, and then the object is hidden
 * or destroyed.
 */
#include "presentation/flights/ui_fly_item.h"

#include "engine/physics/collider.h"
#include "engine/ui/graphics/image.h"
#include "foundation/binding/converters/value_converter.h"
#include "presentation/flights/ui_item_fly_manager.h"

namespace presentation {

REGISTER_TYPE(UIFlyItem, Component);

void UIFlyItem::Describe(Type<UIFlyItem>& type) {
  using T = UIFlyItem;
  type.Fields<&T::duration, &T::handleInRange, &T::constValue, &T::mainMenu, &T::onlyDisable, &T::holdTime,
              &T::delayTime, &T::torqueForce, &T::enableScale, &T::targetScale, &T::scaleOffset, &T::enableRotation,
              &T::targetRotation, &T::icon, &T::valueConverterName>();
}

void UIFlyItem::OnWake() {
  if (const auto manager = UIItemFlyManager::Existing()) manager->RegisterFlyItem(Self());
}

void UIFlyItem::StartFlyingFromUI2UI(Vec3 srcPosition, Vec3 destPosition, Callback<> action, bool enablePrepare) {
  // The timer stays at its default here, because Enter sets it for whichever phase comes first.
  flight = {srcPosition, destPosition, {Random::Range(handleInRange.x, handleInRange.y), constValue, 0}};
  CompleteAction = std::move(action);
  Self().SetPosition(srcPosition);
  enablePrepare ? Enter(FlyStateType::Prepare, holdTime) : Enter(FlyStateType::Flying, duration);
}

void UIFlyItem::SetIcon(const std::string& iconName) {
  if (!icon) return;
  const auto converter = ValueConverterProvider::Instance().GetValueConverter(valueConverterName);
  const Value converted = converter->Convert(iconName, ShapeOf<std::shared_ptr<Sprite>>());
  auto* sprite = dynamic_cast<Sprite*>(converted.GetInstance().GetObject());
  icon->SetSprite(sprite ? Share(sprite) : nullptr);
}

void UIFlyItem::Enter(FlyStateType state, float seconds) {
  flyState = state;
  flight.timer = Timer(seconds);
  if (state == FlyStateType::Prepare) spinAxis = Normalized(Random::InsideUnitSphere());
  // With a scaleOffset of 0.1, the icon with indexOffset 2 sets off at 1 - 0.1 * 2 = 0.8.
  if (state == FlyStateType::Flying) Self().SetLocalScale(1.0f - scaleOffset * indexOffset);
}

// The tests follow the order of the phases, so an icon whose tumble ends begins its wait in the
// same frame.
void UIFlyItem::OnFrame() {
  if (flyState == FlyStateType::Prepare) Tumble();
  if (flyState == FlyStateType::Delay) WaitForTurn();
  if (flyState == FlyStateType::Flying) Fly();
}

void UIFlyItem::Tumble() {
  flight.timer.Update(FrameTime());
  // The spin gathers speed: a torqueForce of 2 gives 1 radian, about 57.3 degrees, a second once
  // half a second has passed.
  const float degreesPerSecond = torqueForce * flight.timer.Elapsed() * kRadiansToDegrees;
  if (const Ref<Body> body = GetComponentInChildren<Body>())
    body->Self().Rotate(AngleAxis(degreesPerSecond * FrameTime(), spinAxis));
  if (flight.timer.IsEnd()) Enter(FlyStateType::Delay, delayTime);
}

void UIFlyItem::WaitForTurn() {
  flight.timer.Update(Time::UnscaledDelta());
  if (flight.timer.IsEnd()) Enter(FlyStateType::Flying, duration);
}

void UIFlyItem::Fly() {
  flight.timer.Update(FrameTime());
  const float progress = flight.timer.NormalizedTime();
  Self().SetPosition(flight.Position());
  if (enableScale) Self().SetLocalScale(Lerp(Vec3(1), targetScale, progress));
  if (enableRotation) Self().SetLocalRotation(Slerp(Self().Rotation(), targetRotation, progress));
  if (!flight.timer.IsEnd()) return;
  // Reset before the callback, which thus sees None, and so that an item kept by onlyDisable does
  // not arrive again when it is next active.
  flyState = FlyStateType::None;
  CompleteAction();
  onlyDisable ? Self().SetActive(false) : Destroy(Self());
}

}  // namespace presentation
