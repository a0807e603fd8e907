#pragma once

#include <vector>

#include "dungeon/elements/fixture.h"

namespace data {
class BusinessmanItemModel;
struct GameStorageMessage;
struct ItemData;
}  // namespace data
namespace engine {
class Animator;
}

namespace screens {

class GoodsItem;

/// The merchant of a floor. He sets out his wares, greets the hero, and smokes while he waits.
class Businessman : public dungeon::Landmark {
 public:
  static void Describe(Type<Businessman>& type);

  void InitShop(SceneObject& parent);
  void InitShopWithStorageData(SceneObject& parent, const std::vector<data::ItemData>& storedGoods);
  /// Adds what is still unsold.
  void SerializeData(data::GameStorageMessage& storage) const;

  void ExitRoom() override;
  dungeon::ElementType ElementType() const override { return dungeon::ElementType::Breakable; }

 private:
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter | TriggerPhase::Exit; }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  Routine AttendToHero();
  void SetOut(SceneObject& parent, const std::vector<std::shared_ptr<data::BusinessmanItemModel>>& goods);

  float smokeTime = 2;
  /// The least and the most seconds between two smokes.
  Vec2 idleTimeRange{2, 4};
  Ref<Animator> animator;
  Ref<SceneObject> goodsTemplate;
  std::vector<Ref<SceneObject>> goodsPoint;

  std::vector<Ref<GoodsItem>> goodsItems;
};

}  // namespace screens
