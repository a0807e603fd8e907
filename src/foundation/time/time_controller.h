#pragma once

#include <string>
#include <string_view>

#include "engine/core/curve.h"
#include "engine/core/ordered_map.h"
#include "foundation/singletons.h"
#include "foundation/time/timer.h"

namespace foundation {

/// Keeps the time scale at the product of named factors, so that a pause, slow motion and hit-stop cannot undo each
/// other.
class TimeController : public Component, public SceneSingleton<TimeController> {
 public:
  static void Describe(Type<TimeController>& type);

  void SetTimeScale(std::string_view name, float scaleFactor);
  void RemoveTimeScale(std::string_view name);

 private:
  void ApplyProduct() const;

  bool enableDebug = false;
  OrderedMap<std::string, float> timeScaleDictionary;
};

/// Plays one curve of slow motion, in real time.
class TimeScaleController : public Component {
 public:
  static void Describe(Type<TimeScaleController>& type);

  float Duration() const { return duration; }
  void SetDuration(float value) { duration = value; }
  /// True starts the curve over.
  void EnableTimeScale(bool flag);
  /// True leaves a running curve alone.
  void EnableTimeScaleIgnoreReEnter(bool flag);

  Event<> ScaleEnd;

 private:
  void OnFrame() override;
  void OnDisable() override;

  float duration = 0;
  Curve scaleCurve = Curve::Constant(1);
  float elapsed = 0;
  bool isEnabled = false;
};

}  // namespace foundation
