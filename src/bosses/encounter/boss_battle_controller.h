#pragma once

#include <optional>
#include <string>

#include "engine/core/curve.h"
#include "foundation/binding/model/bindable.h"
#include "foundation/singletons.h"
#include "foundation/states/hierarchical_state_machine.h"

namespace engine {
class Camera;
}

namespace enemies {
class PluggableEnemy;
}

namespace bosses {

/// Directs a boss fight: the camera's visit and the name card that open it, the music, and the boss's bars.
class BossBattleController : public BindableBehaviour, public SceneSingleton<BossBattleController> {
 public:
  struct CameraConfig {
    static void Describe(Type<CameraConfig>& type);

    float zoomOutDuration = 0;
    float targetCameraSize = 0;
    Curve zoomOutCurve;
    float moveDuration = 0;
    Curve moveCurve;
    Vec3 focusOffset{};
  };

  static void Describe(Type<BossBattleController>& type);

  void StartBossBattle(enemies::PluggableEnemy& enemy);
  void EndBossBattle();
  /// These two heed only the boss of the encounter.
  void NotifyEnemyHpInfoChanged(const enemies::PluggableEnemy& enemy, float fill);
  void NotifyEnemyTenacityChanged(const enemies::PluggableEnemy& enemy, float fill);

  bool EnableBossHp() const { return enableBossHp; }
  float HpFill() const { return hp.fill; }
  float SlowHpFill() const { return hp.slowFill; }
  float TenacityFill() const { return tenacity.fill; }
  float SlowTenacityFill() const { return tenacity.slowFill; }
  /// Read from the boss's row, so that it follows a change of language.
  std::string BossName() const;
  const std::string& BossIconName() const { return bossIconName; }
  std::string BlackShadowName() const { return IconForm("_black"); }
  std::string TransparentShadowName() const { return IconForm("_black2"); }
  std::string WhiteShadowName() const { return IconForm("_white"); }

  /// The camera has reached the boss.
  Event<> FocusEnemyAction;
  /// The opening is over.
  Event<> BattlePrepareEnd;

 private:
  /// A bar, and the paler one that trails it.
  struct Bar {
    const char* fillName;
    const char* slowFillName;
    float fill = 0;
    float slowFill = 0;
    float timer = 0;
  };
  class OpeningState;
  class CameraZoomOutState;
  class CameraMoveState;
  class CameraFocusBossState;
  class CameraZoomInState;

  void OnWake() override;
  void OnFrame() override;

  void SetEnableBossHp(bool value) { SetProperty(enableBossHp, value); }
  void ShowCard(const enemies::PluggableEnemy& enemy);
  std::string IconForm(const char* suffix) const { return bossIconName.empty() ? "" : bossIconName + suffix; }
  void Fill(Bar& bar, float value);
  void Trail(Bar& bar);
  void EndOpening();
  /// The boss is gone without a death, with its floor: the director is left as it was before the fight.
  void AbandonBossBattle();

  Ref<SceneObject> cameraPivot;
  Ref<Camera> mainCamera;
  CameraConfig cameraConfig;
  float focusDuration = 0;
  float slowFillDuration = 0;
  bool enableDebug = false;
  /// Skips the opening.
  bool ignore = false;
  std::string bossRoomBgmName;
  /// When this is empty, whatever was playing before the fight.
  std::string normalBgm;

  HierarchicalStateMachine hsm{this};
  Ref<enemies::PluggableEnemy> currentEnemy;
  /// From the boss's coming to its death.
  bool inBattle = false;
  Bar hp{"HpFill", "SlowHpFill"};
  Bar tenacity{"TenacityFill", "SlowTenacityFill"};
  std::string bossItemID;
  std::string bossIconName;
  std::string interruptedBgm;
  /// What the current boss fights to.
  std::string bossBgm;
  /// The camera's size before the fight, which it eases back to after it: the run goes on in the same scene.
  std::optional<float> normalCameraSize;
  bool enableBossHp = false;
};

}  // namespace bosses
