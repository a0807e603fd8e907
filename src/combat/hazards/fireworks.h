#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/damage/damage_args.h"
#include "combat/damage/spawned.h"
#include "dungeon/dungeon_item.h"
#include "foundation/time/timer.h"

namespace combat {

/// Throws a volley of fireworks in spread directions every `duration` seconds while its room is active; each landing
/// spot is marked before the firework comes down.
class FireworkEmitter : public Component, public dungeon::IDungeonItem, public IDynamicGroupElement {
 public:
  static void Describe(Type<FireworkEmitter>& type);

  void EnterRoom() override { triggered = true; }
  void ExitRoom() override { Kill(); }
  dungeon::ElementType ElementType() const override { return dungeon::ElementType::Normal; }
  void SetElementOwner(const std::shared_ptr<dungeon::Element>& element) override { owner = element; }
  void Kill() override;
  void OpenFire();
  bool Triggered() const { return triggered; }

 private:
  void OnFrame() override;

  Ref<SceneObject> fireworkTemplate;
  Ref<SceneObject> hintTemplate;
  float duration = 4;
  int bulletCount = 3;
  float minAngle = 60;
  /// Least and greatest landing distance.
  Vec2 distanceRange{2, 4};
  /// In the emitter's own space.
  Vec3 shootPoint{0, 1, 0};
  float bulletAngle = 60;
  float gravity = -20;
  Ref<SceneObject> fireFx;
  std::string fireAudio;
  bool triggered = false;
  float timer = 0;
  std::weak_ptr<dungeon::Element> owner;
  std::vector<Vec3> directionContainer;
};

/// A shot on a ballistic arc, thrown so that it comes down on its target point. It hurts the first tagged thing that
/// it touches, the floor included, and bursts there.
class FireworkBullet : public Component, public IDynamicGroupElement {
 public:
  static void Describe(Type<FireworkBullet>& type);

  /// `g` is the vertical acceleration, negative for down; `angle` the launch angle in degrees.
  void Init(Vec3 start, Vec3 target, float g, float angle);
  void Kill() override { Destroy(Self()); }
  Vec3 Velocity() const { return velocity; }

 private:
  void OnFrame() override;
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter; }
  void OnTriggerEnter(Collider& other) override;

  DamageArgs damage;
  Ref<SceneObject> hitFx;
  Ref<SceneObject> groundHitFx;
  float maxLifeTime = 5;
  std::vector<std::string> targetTags;
  bool enableDebug = false;
  Vec3 velocity{};
  Vec3 acceleration{};
  Vec3 targetPosition{};
  Vec3 startPosition{};
  float escapedTime = 0;
};

/// One end and the tangent there of a curve through a room.
struct BezierHandle {
  static void Describe(Type<BezierHandle>& type);
  bool operator==(const BezierHandle& other) const;

  Vec3 position{};
  Vec3 handle{};
};

/// A shot that loops along one cubic curve, a pass every `movePeriod` seconds, until its life ends.
class BezierMoveBullet : public Component, public IDynamicGroupElement {
 public:
  static void Describe(Type<BezierMoveBullet>& type);

  void Init(const Ref<SceneObject>& target, Vec3 position, Quat rotation);
  /// The curve runs from `start` to `end`; each handle is its end's tangent point, relative to that end.
  void SetCurve(Vec3 start, Vec3 startHandle, Vec3 end, Vec3 endHandle);
  void Kill() override { Destroy(Self()); }
  int CalculateHandlesCount() const { return devideCount + 2; }
  /// The curve is authored whole, so there is nothing to work out.
  void RecaculteBezierHandles() {}

 private:
  void OnStart() override { timer = Timer(movePeriod); }
  void OnFrame() override;

  float moveSpeed = 0;
  float movePeriod = 2;
  float maxLifeTime = 10;
  Ref<SceneObject> currentTarget;
  int devideCount = 0;
  float timeEscaped = 0;
  Timer timer;
  Vec3 handleIn{};
  Vec3 handleOut{};
  Vec3 bezierStartPosition{};
  Vec3 bezierEndPosition{};
  std::vector<BezierHandle> bezierHandles;
};

}  // namespace combat
