#pragma once

#include <memory>

#include "combat/damage/spawned.h"
#include "dungeon/dungeon_item.h"

namespace combat {

class BezierMoveBullet;

/// A room element that sends curve bullets round the loop that its markers lay out, one after another while its room
/// is active. A bullet's curve is in world space, and a room lies wherever its floor put it, so the course reads its
/// markers when its room makes it. Before each bullet sets off, the start glows for `pause` seconds.
class BezierCourse : public Component, public dungeon::IDungeonItem, public IDynamicGroupElement {
 public:
  static void Describe(Type<BezierCourse>& type);

  void EnterRoom() override;
  void ExitRoom() override { Kill(); }
  dungeon::ElementType ElementType() const override { return dungeon::ElementType::Normal; }
  void SetElementOwner(const std::shared_ptr<dungeon::Element>& element) override { owner = element; }
  void Kill() override { Destroy(Self()); }
  bool Running() const { return bullet != nullptr; }

 private:
  void OnFrame() override;
  void Launch();

  Ref<SceneObject> bulletTemplate;
  /// The ends of the curve and the points their tangents aim at.
  Ref<SceneObject> startPoint, startHandle, endPoint, endHandle;
  float pause = 1.5f;
  /// Shown at the start while the next bullet gathers.
  Ref<SceneObject> windUpFx;
  bool active = false;
  float timer = 0;
  Ref<BezierMoveBullet> bullet;
  std::weak_ptr<dungeon::Element> owner;
};

}  // namespace combat
