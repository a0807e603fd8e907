#pragma once

#include "foundation/binding/model/bindable.h"
#include "foundation/binding/model/cues.h"
#include "foundation/time/timer.h"

namespace player {

/// Counts hits in a row for the HUD. The count shows from a least number on, and only then lapses with time.
class ComboController final : public BindableBehaviour {
 public:
  static constexpr char BindName[] = "ComboController";

  static void Describe(Type<ComboController>& type);

  void AddComboNumber();
  void InterruptCombo();

  bool ComboActive() const { return comboActive; }
  int ComboNumber() const { return comboNumber; }
  /// The share of the wait that is left.
  float RemainFill() const { return remainFill; }
  const AnimatorTrigger& DamageTrigger() const { return damageTrigger; }

 private:
  void OnFrame() override;

  int minComboNumber = 0;
  float maxWaitTime = 0;
  Timer waitTimer;
  float remainFill = 0;
  bool comboActive = false;
  int comboNumber = 0;
  AnimatorTrigger damageTrigger;
};

/// Shows that a further attack may follow.
class ComboHintController final : public Component {
 public:
  static void Describe(Type<ComboHintController>& type);

  /// Throws when it is to show for no time.
  void SetEnableHint(float duration, bool enable);

 private:
  void OnStart() override { SetEnableHint(0, false); }

  Ref<SceneObject> hintRoot;
};

}  // namespace player
