#pragma once

#include "foundation/time/timer.h"
#include "foundation/values/bezier_curvy.h"

namespace presentation {

/// An arc that leaves its start along a handle and then homes in on its target.
struct Flight {
  Vec3 Position() const { return BezierCurvy::Bezier(start + handle, start, target, target, timer.NormalizedTime()); }

  Vec3 start{};
  Vec3 target{};
  Vec3 handle{};
  Timer timer;
};

}  // namespace presentation
