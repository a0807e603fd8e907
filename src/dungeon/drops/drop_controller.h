#pragma once

#include <memory>
#include <vector>

#include "data/config/rows/drop_rows.h"
#include "engine/scene/component.h"

namespace combat {
struct DamageArgs;
}

namespace dungeon {

/// Throws the souls and items of an enemy, a pot or a chest into the room.
class DropController : public Component {
 public:
  static void Describe(Type<DropController>& type);

  /// Draws what the next drop holds.
  void Fill(const std::shared_ptr<const data::DropConfigData>& row,
            const std::shared_ptr<combat::DamageArgs>& killingHit = nullptr);
  /// After `delayTime`. Another call within that time starts it again.
  void Drop();
  void DropWithoutDelay();

  /// Souls.
  int dropNumber = 0;
  std::vector<data::DropItemData> dropDataList;

 private:
  Routine DropLater();
  void DropSoul() const;
  void DropItems() const;
  /// Walkable places about here: at least `maxCount`, if there are so many.
  std::vector<Vec3> GeneratePosition(int maxCount) const;

  /// A soul; without it none are dropped.
  Ref<SceneObject> dropTemplate;
  Vec3 dropSoulOffset{};
  float delayTime = 0;
  /// How far from straight up the souls are launched.
  float angle = 0;
  float angleRandom = 20;
  float linearSpeed = 2;
  float linearSpeedRandom = 0.5f;
};

}  // namespace dungeon
