#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "foundation/time/timer.h"

namespace presentation {

/// Something that makes time falter when the player strikes it.
class IStandStillTarget {
 public:
  virtual ~IStandStillTarget() = default;

  /// Real seconds; 0 for no hit-stop.
  virtual float StandStillTime() const = 0;
};

/// The hit-stop: slows the game for a moment when a blow lands, and then not again for a while.
class StandStillController : public Component {
 public:
  static void Describe(Type<StandStillController>& type);

  bool IsEffectActive() const { return isEffectActive; }
  /// Refused while one runs, and during the cool-down.
  void StartStandStill(float duration);
  /// A killing blow stops time longer, and takes over from a hit-stop that runs or cools down, so that the last
  /// hit of a combo is never the weakest.
  void StartKillStandStill();
  void StopStandStill();

 private:
  void OnWake() override { idleTimer.SetDuration(idleTime); }
  void OnFrame() override;
  /// Otherwise the game would stay slow with nobody left to end it.
  void OnDisable() override { StopStandStill(); }

  /// The time factor over the length of the hit-stop.
  Curve curve = Curve::Linear(0, 0.05f, 1, 1);
  bool drivenByCurve = true;
  /// The cool-down, in game time.
  float idleTime = 0.1f;
  /// Real seconds.
  float killDuration = 0.12f;
  Timer timer{1};
  Timer idleTimer;
  bool isEffectActive = false;
};

}  // namespace presentation
