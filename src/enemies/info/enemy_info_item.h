#pragma once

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
  void SetEnableAttackHint(bool enable);
  void SetEnableTenacity(bool enable);

 private:
  using Bar = Ref<presentation::SlicedMesh>;

  void OnLateFrame() override;
  void ShowBars(bool show);
  void Fill(const Bar& bar, const Bar& trail, float value, bool& isTrailing);
  void CatchUp(const Bar& bar, const Bar& trail, bool& isTrailing);

  bool billboard = false;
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
  Timer slowFillTimer;
  bool slowFill = false;
  bool tenacitySlowFill = false;
  bool hidden = false;
};

}  // namespace enemies
