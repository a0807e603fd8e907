#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"
#include "foundation/time/timer.h"

namespace engine {
class Animator;
}

namespace presentation {
class SlicedMesh;
}

namespace enemies {

/// What floats over an enemy: its health and tenacity, from the first hit on, and the sign of a coming attack.
class EnemyInfoItem : public Component {
 public:
  static void Describe(Type<EnemyInfoItem>& type);

  float FillAmount() const;
  void SetFillAmount(float value) { Fill(fillImage, slowFillImage, value, slowFill); }
  void SetTenacityFillAmount(float value) { Fill(tenacityFillImage, tenacitySlowFillImage, value, tenacitySlowFill); }
  /// Full, and out of sight.
  void InitFillAmount();
  void ActiveInfo() { ShowBars(true); }
  /// It then ignores its fills.
  void HiddenInfo() { ShowBars(false); }
  bool Shown() const { return !hidden; }
  void SetEnableAttackHint(bool enable);
  void SetEnableTenacity(bool enable);
  /// Swells and settles along its curve.
  void StartScaleAnimation();
  void Reset();
  /// Shows the sign of that number alone.
  void SetHP(int value);

 private:
  using Bar = Ref<presentation::SlicedMesh>;

  void OnLateFrame() override;
  void ShowBars(bool show);
  void Pop();
  void Fill(const Bar& bar, const Bar& trail, float value, bool& isTrailing);
  void CatchUp(const Bar& bar, const Bar& trail, bool& isTrailing);

  Ref<SceneObject> root;
  Curve scaleCurve;
  float scaleDuration = 0;
  bool billboard = false;
  /// Signs of the numbers from 1 up.
  std::vector<Ref<SceneObject>> numberMap;
  Bar fillImage;
  /// Trails the bar above, to show what a big hit has taken.
  Bar slowFillImage;
  float slowDuration = 0;
  float minSlowAmount = 0;
  Bar tenacityFillImage;
  Bar tenacitySlowFillImage;
  Ref<SceneObject> hpRoot;
  Ref<Animator> attackHint;
  Ref<SceneObject> attackHintBg;
  bool scaled = false;
  Timer scaleTimer;
  Timer slowFillTimer;
  bool slowFill = false;
  bool tenacitySlowFill = false;
  bool hidden = false;
};

}  // namespace enemies
