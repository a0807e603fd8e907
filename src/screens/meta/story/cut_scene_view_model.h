#pragma once

#include "foundation/binding/model/bindable.h"
#include "foundation/binding/model/cues.h"
#include "foundation/singletons.h"

namespace screens {

/// Covers the screen for a moment, to hide a cut.
class CutSceneViewModel : public BindableBehaviour, public SceneSingleton<CutSceneViewModel> {
 public:
  static void Describe(Type<CutSceneViewModel>& type);

  /// `enterCallback` runs behind the cover, and `endCallback` when it has gone. Takes the place of a cut under way.
  void StartCutScene(Callback<> endCallback, Callback<> enterCallback);

  const AnimatorTrigger& CutScene() const { return cutScene; }
  const AnimatorTrigger& ExitCutScene() const { return exitCutScene; }

 private:
  Routine Cut(Callback<> cutSceneOver, Callback<> enterCutOver);

  float enterDuration = 0.3f;
  float holdDuration = 0.2f;
  float exitDuration = 0.3f;

  RoutineHandle cut;
  AnimatorTrigger cutScene;
  AnimatorTrigger exitCutScene;
};

}  // namespace screens
