#pragma once

#include "enemies/ai/state_controller.h"
#include "engine/core/curve.h"

namespace enemies {

class BornInitStateController;

/// Staggers back from a blow, and turns to face where it came from.
class HurtBackStateController : public StateController {
 public:
  static void Describe(Type<HurtBackStateController>& type);
  FIXED_STATE_NAME("HurtState");

  void OnEnter() override;
  void OnUpdate() override;

 private:
  Curve curve;
  float distanceScale = 0;
  /// In its place, for a blow that kills.
  float heavyScale = 0;
  float previousDistance = 0;
};

/// A growing enemy shrinks when it is hurt.
class HurtAffectScaleStateController : public StateController {
 public:
  static void Describe(Type<HurtAffectScaleStateController>& type);
  FIXED_STATE_NAME("HurtState");

  void OnEnter() override;

 private:
  Ref<BornInitStateController> initState;
};

}  // namespace enemies
