/*
 * Moves two hazards frame by frame, each turning back in its own way. The saw follows a timed path
 * between two points, which SetElementOwner must fix before OnFrame will move it. The log has no
 * end points: its spin speed decides whether it travels, and a tagged contact reverses it.
 */
#include "combat/hazards/moving_hazards.h"

#include "dungeon/elements/element.h"
#include "foundation/sensors/tag.h"
#include "foundation/serialization/json_extension.h"

namespace combat {

REGISTER_TYPE(MoveSaw, Component, dungeon::IDungeonItem, dungeon::IExtendElement);
REGISTER_TYPE(RollingLog, Component, dungeon::IDungeonItem);

void MoveSaw::Describe(Type<MoveSaw>& type) {
  type.Fields<&MoveSaw::startPosition, &MoveSaw::endPosition, &MoveSaw::moveSpeed>();
}

void MoveSaw::SetElementOwner(const std::shared_ptr<dungeon::Element>& element) {
  data = element;
  if (element && !element->jsonExData.empty()) PreviewElementData(*element);
  // The points are local up to here and world positions afterwards. OnFrame moves the saw itself,
  // so points left in its space would shift along with it.
  startPosition = Self().TransformPoint(startPosition);
  endPosition = Self().TransformPoint(endPosition);
  moveAhead = true;
  // The time for one leg: points 6 apart at speed 3 give 2 seconds.
  timer = Timer(glm::length(endPosition - startPosition) / moveSpeed);
}

std::shared_ptr<dungeon::Element> MoveSaw::CreateElement() {
  auto element = std::make_shared<dungeon::Element>();
  element->jsonExData = foundation::JsonExtension::ToJson(
      dungeon::MoveElementEx{.startPosition = startPosition, .endPosition = endPosition});
  return element;
}

void MoveSaw::PreviewElementData(const dungeon::Element& element) {
  const auto way = foundation::JsonExtension::FromJson<dungeon::MoveElementEx>(element.jsonExData);
  startPosition = way.startPosition;
  endPosition = way.endPosition;
}

void MoveSaw::OnFrame() {
  if (!data) return;
  timer.Update();
  const float t = timer.NormalizedTime();
  // The frame that ends a leg still uses the old direction. Swapping the ends afterwards starts
  // the next leg where this one stopped.
  Self().SetPosition(moveAhead ? Lerp(startPosition, endPosition, t) : Lerp(endPosition, startPosition, t));
  if (!timer.IsEnd()) return;
  timer.Reset();
  moveAhead = !moveAhead;
}

void RollingLog::Describe(Type<RollingLog>& type) {
  using T = RollingLog;
  type.Fields<&T::rotateModel, &T::rotateSpeed, &T::moveSpeed, &T::rotateAttenuation, &T::targetTags>();
  type.Getters<&T::MoveDirection, &T::CurrentRotateSpeed>();
}

// The spin is kept, so a log that comes back into its room rolls on as it was.
void RollingLog::EnterRoom() {
  moveDirection = Self().Forward();
  reversedRotate = false;
}

void RollingLog::OnFrame() {
  // With the defaults, 720 a second against a top spin of 360, the log needs half a second to
  // reach full spin or to stop. It travels only above 180, so it sets off after a quarter of a
  // second.
  const float change = rotateAttenuation * Time::Delta();
  if (obstacled) {
    currentRotateSpeed -= change;
    if (currentRotateSpeed < 0) {
      currentRotateSpeed = 0;
      obstacled = false;
    }
  } else {
    currentRotateSpeed = std::min(currentRotateSpeed + change, rotateSpeed);
    if (currentRotateSpeed > rotateSpeed / 2) Self().Translate(moveDirection * Time::Delta() * moveSpeed);
  }
  constexpr float kStill = 0.001f;
  if (std::abs(currentRotateSpeed) < kStill || !rotateModel) return;
  const float degrees = currentRotateSpeed * Time::Delta() * (reversedRotate ? -1.0f : 1.0f);
  rotateModel->SetLocalRotation(rotateModel->LocalRotation() * Euler(degrees, 0, 0));
}

void RollingLog::OnTriggerEnter(Collider& other) {
  if (obstacled) {
    // A further touch while slowing, whatever its tag, ends the spin at once but does not flip the
    // direction a second time.
    currentRotateSpeed = 0;
    return;
  }
  if (!Tag::CheckTag(other, targetTags)) return;
  obstacled = true;
  moveDirection = -moveDirection;
  reversedRotate = !reversedRotate;
}

}  // namespace combat
