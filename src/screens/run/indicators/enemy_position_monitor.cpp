/*
 * Points from the edge of the view to targets that are off the screen. Targets register with the
 * monitor; each late frame Compute projects them, drops those in view and finds where the line
 * from the middle of the view leaves a box on a plane before the camera. The results go into three
 * lists, which UpdateDirection lays over the fixed set of indicator items at the start of the next
 * late frame. OnStart must have found a camera and measured the box, or nothing is shown.
 */
#include "screens/run/indicators/enemy_position_monitor.h"

#include <limits>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/ui/sprites/sprite.h"
#include "presentation/camera/camera_effect_controller.h"

namespace screens {
namespace {

// Each later indicator stands this much nearer along the camera's view, so that overlapping ones do not flicker.
constexpr float kDepthStep = 0.001f;

/// Where a ray from the middle of a box leaves it; none for a ray without a direction.
std::optional<Vec3> ExitFromCentre(const Bounds& box, Vec3 direction) {
  float nearest = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    if (direction[axis] == 0) continue;
    // The side reached first decides. With extents (8, 4, 1) and direction (0.8, 0.6, 0), x gives
    // 10 and y about 6.67, so the exit lies about (5.33, 4, 0) from the centre. Axes without
    // movement are skipped, as they would divide by zero.
    nearest = std::min(nearest, box.extents[axis] / std::abs(direction[axis]));
  }
  if (!std::isfinite(nearest)) return std::nullopt;
  return box.center + direction * nearest;
}

bool OnScreen(Vec3 viewport) { return viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1; }

}  // namespace

REGISTER_TYPE(EnemyMonitorItem, Component);
REGISTER_TYPE(EnemyPositionMonitor, Component);

void EnemyMonitorItem::MonitorConfig::Describe(Type<MonitorConfig>& type) {
  type.Fields<&MonitorConfig::type, &MonitorConfig::icon, &MonitorConfig::arrow>();
}

void EnemyMonitorItem::Describe(Type<EnemyMonitorItem>& type) {
  using T = EnemyMonitorItem;
  type.Fields<&T::directionItem, &T::distance, &T::icon, &T::arrow, &T::configs>();
  type.Getters<&T::CurrentType>();
}

void EnemyMonitorItem::Init(PositionMonitorTargetType type) {
  // UpdateDirection calls this every frame, so the sprites are searched for and set only when the
  // type changes. A type without a config leaves the former sprites in place.
  if (type == currentType) return;
  currentType = type;
  const auto found = std::ranges::find(configs, type, &MonitorConfig::type);
  if (found == configs.end()) return;
  if (icon) icon->SetSprite(found->icon);
  if (arrow) arrow->SetSprite(found->arrow);
}

void EnemyMonitorItem::UpdateDirectionItem(Vec3 direction) {
  if (!directionItem) return;
  // The arrow is drawn pointing down its own y, so its up runs away from the target.
  directionItem->SetRotation(LookRotation(Self().Forward(), -direction));
  directionItem->SetPosition(Self().Position() + direction * distance);
}

void EnemyPositionMonitor::Describe(Type<EnemyPositionMonitor>& type) {
  using T = EnemyPositionMonitor;
  type.Fields<&T::instanceList, &T::mainCamera, &T::viewPortRange, &T::planeDistance>();
}

void EnemyPositionMonitor::AddTarget(const Ref<IPositionMonitorTarget>& target) {
  // Empty references and targets already listed are ignored, so one target never takes two
  // indicators.
  if (target && std::ranges::find(currentMoniteTargets, target) == currentMoniteTargets.end()) {
    currentMoniteTargets.push_back(target);
  }
}

void EnemyPositionMonitor::RemoveTarget(const Ref<IPositionMonitorTarget>& target) {
  std::erase(currentMoniteTargets, target);
}

void EnemyPositionMonitor::OnStart() {
  if (!mainCamera) mainCamera = presentation::CameraEffectController::Instance()->MainCamera();
  if (!mainCamera) return;
  const Vec3 centre = mainCamera->ViewportToWorldPoint({0.5f, 0.5f, planeDistance});
  // The range holds the low corner in x and y and the high corner in z and w, as parts of the
  // viewport: (0.1, 0.1, 0.9, 0.9) would leave a tenth free on each side.
  const Vec3 low = mainCamera->ViewportToWorldPoint({viewPortRange.x, viewPortRange.y, planeDistance});
  const Vec3 high = mainCamera->ViewportToWorldPoint({viewPortRange.z, viewPortRange.w, planeDistance});
  // The difference may be negative on an axis, depending on how the camera is turned, and extents
  // must not be. The size is measured once; Compute later moves only the centre.
  bounds = {centre, glm::abs(high - low) * 0.5f};
}

Vec3 EnemyPositionMonitor::PlaneCentre() const {
  return mainCamera->Self().Position() + mainCamera->Self().Forward() * planeDistance;
}

void EnemyPositionMonitor::OnLateFrame() {
  if (!mainCamera) return;
  // The indicators show the last pass, so they trail the targets by a frame.
  UpdateDirection();
  Compute();
}

void EnemyPositionMonitor::Compute() {
  bounds.center = PlaneCentre();
  // The three lists run in parallel: index i means the same target in each, so they are cleared
  // together and filled together.
  positionList.clear();
  directionList.clear();
  typeList.clear();
  std::erase(currentMoniteTargets, nullptr);
  for (const Ref<IPositionMonitorTarget>& target : currentMoniteTargets) {
    // The height is dropped, so the place on the floor decides whether a target counts as seen,
    // not how high it is.
    const Vec3 onFloor = target->TargetPosition() * Vec3(1, 0, 1);
    const Vec3 viewport = mainCamera->WorldToViewportPoint(onFloor);
    // The test uses the whole viewport and not the narrower range of the box, so an indicator goes
    // away once its target's floor point enters the screen.
    if (OnScreen(viewport)) continue;
    // The point is brought back onto the box's plane, so that the direction from the centre runs
    // along that plane and not into the depth.
    const Vec3 onPlane = mainCamera->ViewportToWorldPoint({viewport.x, viewport.y, planeDistance});
    const Vec3 direction = Normalized(onPlane - bounds.center);
    const std::optional<Vec3> point = ExitFromCentre(bounds, direction);
    if (!point) continue;
    positionList.push_back(*point);
    directionList.push_back(direction);
    typeList.push_back(target->MonitorType());
  }
}

void EnemyPositionMonitor::UpdateDirection() {
  const Vec3 forward = mainCamera->Self().Forward();
  for (size_t i = 0; i < instanceList.size(); ++i) {
    EnemyMonitorItem& item = *instanceList[i];
    SceneObject& object = item.Self();
    // Items without a result are hidden: with five items and two results, the last three go dark.
    // Results beyond the number of items are not shown.
    if (i >= directionList.size()) {
      if (object.Active()) object.SetActive(false);
      continue;
    }
    if (!object.Active()) object.SetActive(true);
    object.SetPosition(positionList[i] + forward * (kDepthStep * static_cast<float>(i)));
    object.SetForward(forward);
    item.UpdateDirectionItem(directionList[i]);
    // An item is not tied to one target. When a target drops out, the later ones move up a place,
    // so the type has to be set again on every pass.
    item.Init(typeList[i]);
  }
}

}  // namespace screens
