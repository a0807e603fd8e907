#pragma once

#include <memory>
#include <vector>

#include "dungeon/rooms/position_monitor_target.h"
#include "foundation/singletons.h"

namespace engine {
class Camera;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace screens {

using dungeon::IPositionMonitorTarget;
using dungeon::PositionMonitorTargetType;

/// One indicator at the edge of the view: an icon, and an arrow that points toward its target.
class EnemyMonitorItem : public Component {
 public:
  /// The sprites of one kind of target.
  struct MonitorConfig {
    static void Describe(Type<MonitorConfig>& type);

    PositionMonitorTargetType type = PositionMonitorTargetType::Enemy;
    std::shared_ptr<Sprite> icon;
    std::shared_ptr<Sprite> arrow;
  };

  static void Describe(Type<EnemyMonitorItem>& type);

  /// Shows the sprites of a kind; a kind without a configuration keeps those shown.
  void Init(PositionMonitorTargetType type);
  /// Aims the arrow along `direction`, which lies in the indicator's plane.
  void UpdateDirectionItem(Vec3 direction);
  PositionMonitorTargetType CurrentType() const { return currentType; }

 private:
  Ref<SceneObject> directionItem;
  /// How far from the middle of the icon the arrow stands.
  float distance = 0.6f;
  Ref<SpriteRenderer> icon, arrow;
  std::vector<MonitorConfig> configs;
  PositionMonitorTargetType currentType = PositionMonitorTargetType::Invalid;
};

/// Marks enemies off the screen, and the open doors of a cleared room, by indicators on a rectangle in front of the
/// game camera, so that they move with it.
class EnemyPositionMonitor : public Component, public SceneSingleton<EnemyPositionMonitor> {
 public:
  static void Describe(Type<EnemyPositionMonitor>& type);

  void AddTarget(const Ref<IPositionMonitorTarget>& target);
  void RemoveTarget(const Ref<IPositionMonitorTarget>& target);
  const std::vector<Ref<IPositionMonitorTarget>>& Targets() const { return currentMoniteTargets; }
  /// The points of the last pass, one for each target off the screen.
  const std::vector<Vec3>& Positions() const { return positionList; }

 private:
  void OnStart() override;
  void OnLateFrame() override;

  void UpdateDirection();
  void Compute();
  Vec3 PlaneCentre() const;

  std::vector<Ref<EnemyMonitorItem>> instanceList;
  Ref<Camera> mainCamera;
  /// Lower left and upper right corners, in viewport coordinates.
  Vec4 viewPortRange{0.05f, 0.08f, 0.95f, 0.92f};
  float planeDistance = 5;

  std::vector<Ref<IPositionMonitorTarget>> currentMoniteTargets;
  std::vector<Vec3> positionList, directionList;
  std::vector<PositionMonitorTargetType> typeList;
  /// Its size is fixed at the start; it moves with the camera.
  Bounds bounds;
};

}  // namespace screens
