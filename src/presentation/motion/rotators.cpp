/*
 * Holds four independent ways of turning an object: about the vertical, about its own axes, with
 * its children turned back, and along the line between two others. The first three scale their
 * speed or count their steps by the frame's time; the last is set anew from positions.
 */
#include "presentation/motion/rotators.h"

namespace presentation {

REGISTER_TYPE(Rotate, Component);

void Rotate::OnFrame() {
  constexpr float kDegreesPerSecond = 100;
  // The angle is kept here, as Euler angles read back from a rotation can come out as a different
  // but equal set.
  angle.y = Repeat(angle.y + kDegreesPerSecond * Time::Delta(), 360);
  Self().SetEulerAngles(angle);
}

REGISTER_TYPE(Rotator, Component);

void Rotator::Describe(Type<Rotator>& type) {
  type.Fields<&Rotator::rotateSpeed>();
  type.MainField<&Rotator::rotateSpeed>();
}

REGISTER_TYPE(AutoRotate, Component);

void AutoRotate::Describe(Type<AutoRotate>& type) {
  using T = AutoRotate;
  type.Fields<&T::curRotateType, &T::delayRotateTime, &T::rotateAsix, &T::realTimeSpeed, &T::interTime,
              &T::interAngle>();
}

void AutoRotate::OnStart() {
  Self().Search(Inactive::Skip, [this](SceneObject& object) {
    // The object itself is left out, or it would undo its own turn.
    if (&object != &Self()) childs.push_back(object);
    return false;
  });
  // Holds back the turning that OnEnable has allowed until a random wait is over. Being enabled
  // again later turns it on without a wait.
  isAutoRotate = false;
  CallAfter(looks.At(Self().Position()).Range(0.0f, delayRotateTime), [this] { isAutoRotate = true; });
}

void AutoRotate::OnFrame() {
  if (!isAutoRotate) return;
  if (curRotateType == RotateType::RealTime) {
    const Vec3 turn = rotateAsix * realTimeSpeed * Time::Delta();
    Self().Rotate(Euler(turn));
    TurnChildrenBack(turn);
  } else if ((lastTime += Time::Delta()) > interTime) {
    // By default this is a step of 45 degrees times the axis, once more than 0.2 seconds have
    // gathered.
    Self().SetLocalEulerAngles(Self().LocalEulerAngles() + rotateAsix * interAngle);
    TurnChildrenBack(rotateAsix * interAngle);
    lastTime = 0;
  }
}

void AutoRotate::TurnChildrenBack(Vec3 degrees) {
  for (const Ref<SceneObject>& child : childs) {
    // A child may have been destroyed since OnStart listed it.
    if (child) child->Rotate(Euler(-degrees));
  }
}

REGISTER_TYPE(SectorFollow, Component);

void SectorFollow::Describe(Type<SectorFollow>& type) {
  type.Fields<&SectorFollow::target, &SectorFollow::centerPoint>();
}

void SectorFollow::OnLateFrame() {
  if (target && centerPoint) Self().SetForward(Flat(target->Position() - centerPoint->Position()));
}

}  // namespace presentation
