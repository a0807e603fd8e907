/*
 * Launches one curve bullet at a time while active. EnterRoom starts the wait, OnFrame counts it
 * only while no bullet is out, and Launch places the next one and hands it its curve.
 */
#include "combat/hazards/bezier_course.h"

#include "combat/hazards/fireworks.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "foundation/sensors/tag.h"

namespace combat {

REGISTER_TYPE(BezierCourse, Component, dungeon::IDungeonItem, IDynamicGroupElement);

void BezierCourse::Describe(Type<BezierCourse>& type) {
  using T = BezierCourse;
  type.Fields<&T::bulletTemplate, &T::startPoint, &T::startHandle, &T::endPoint, &T::endHandle, &T::pause,
              &T::windUpFx>();
  type.Getters<&T::Running>();
}

void BezierCourse::EnterRoom() {
  active = true;
  timer = 0;
}

void BezierCourse::OnFrame() {
  if (!active || bullet) return;
  if (windUpFx) windUpFx->SetActive(true);
  timer += Time::Delta();
  if (timer < pause) return;
  timer = 0;
  Launch();
}

void BezierCourse::Launch() {
  if (windUpFx) windUpFx->SetActive(false);
  const Vec3 start = startPoint->Position();
  const Vec3 end = endPoint->Position();
  const Ref<SceneObject> shot = Instantiate(bulletTemplate, start, kNoRotation, Self());
  bullet = shot->GetComponent<BezierMoveBullet>();
  bullet->Init(Scenes::FindWithTag(Tag::Player), start, Self().Rotation());
  // The bullet takes its handles as offsets from the curve's ends, not as positions: a start at
  // (2,0,0) with its handle marker at (2,0,5) gives (0,0,5).
  bullet->SetCurve(start, startHandle->Position() - start, end, endHandle->Position() - end);
}

}  // namespace combat
