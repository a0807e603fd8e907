#pragma once

#include "player/shooting/bullet.h"

namespace engine {
class LineRenderer;
}

namespace player {

/// A beam that hits at once and then lingers on its shooter. Its own `penetrationRate` is the chance that a target
/// stops it, and it is never critical.
class LightBullet : public PlayerBullet {
 public:
  static void Describe(Type<LightBullet>& type);

  /// Ignored while the beam shows.
  void Init(float damagePoint, float distance, float, float tenacity, const Ref<SceneObject>& owner,
            combat::DamageCalculation) override;
  void Kill() override;

 private:
  /// Hurts what is in the way, and tells how far the beam has come.
  float Cast() const;

  /// Half extents.
  Vec3 damageSize{};
  LayerMask targetLayer;
  std::vector<Ref<LineRenderer>> lineRenders;
  bool dying = false;
};

/// A lasting beam of the player's that bounces off surfaces, and hurts what lies along it at intervals.
class ReflectionLineRenderer : public Component {
 public:
  static void Describe(Type<ReflectionLineRenderer>& type);

  void ResetDamageFlag() { enableDamage = true; }

 private:
  void OnStart() override;
  void OnFrame() override;
  void DamageAlong(Vec3 start, Vec3 direction, float length) const;

  /// On its own object, or in the same pose.
  std::vector<Ref<LineRenderer>> lines;
  float maxDistance = 0;
  LayerMask reflectLayer;
  /// Points, so one more than its segments.
  int maxReflectCount = 5;
  combat::DamageArgs damage;
  /// Half extents.
  Vec3 damageBoxSize{};
  float damageInterval = 0;
  LayerMask targetLayer;
  std::vector<std::string> targetTag;
  Ref<SceneObject> hitTemplate;
  std::vector<Vec3> positions;
  bool enableDamage = false;
};

}  // namespace player
