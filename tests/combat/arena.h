#pragma once

#include "combat/buffs/buff_controller.h"
#include "screens/run/in_game_kpi_manager.h"
#include "support/engine_test.h"

namespace combat {

/// A fighter that notes what it is dealt, and answers as it is told.
class TrainingDummy : public Component, public IDamageable, public ICreature {
 public:
  DamageFeedback Damage(const SharedDamage& args) override;
  DamageFeedback DecreaseHP(float damagePoint, GenericAttackType) override;

  DamageFeedback answer = DamageFeedback::Success;
  std::vector<DamageArgs> hits;
  float drained = 0;
};

/// An empty scene with an effect pool, in which the run's reports are counted.
class ArenaTest : public EngineTest, public screens::IKPIDataContainer {
 protected:
  ArenaTest();

  /// `side` is its tag and its layer. It faces north.
  Ref<TrainingDummy> PlaceDummy(Vec3 position, const std::string& side = "Player");
  Ref<SceneObject> Place(std::string_view path, Vec3 position = {}, float yaw = 0);
  /// Runs from west to east.
  void PlaceWall(float z);

  void AddKPIData(int value, data::KPIType type) override { reports[type] += value; }
  void UpdateKPIData(int, data::KPIType) override {}
  void UpdateKPIDataWithMax(int, data::KPIType) override {}

  std::map<data::KPIType, int> reports;
};

}  // namespace combat
