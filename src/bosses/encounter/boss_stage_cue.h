#pragma once

#include <vector>

#include "combat/timeline/event_driven_controller.h"
#include "foundation/namespaces.h"

namespace enemies {
class PluggableEnemy;
}

namespace bosses {

/// Marks each new stage of its boss's fight for the player: the stage's timeline plays once (a roar, a burst, a shake)
/// and the stage's look stays on until the boss dies. Entry N is stage N; the first stage has nothing to mark.
class BossStageCue : public Component {
 public:
  struct Stage {
    static void Describe(Type<Stage>& type);

    combat::EventDrivenController effect;
    /// Shown from this stage on.
    std::vector<Ref<SceneObject>> looks;
  };

  static void Describe(Type<BossStageCue>& type);

  int MarkedStage() const { return markedStage; }

 private:
  void OnStart() override;
  void OnFrame() override;
  void Mark(int stage);
  void PutAwayLooks();

  std::vector<Stage> stages;

  Ref<enemies::PluggableEnemy> boss;
  int markedStage = 0;
  int playingStage = -1;
  float stageTime = 0;
};

}  // namespace bosses
