#pragma once

#include <string>

#include "dungeon/drops/item_look.h"
#include "dungeon/drops/pickup_item.h"
#include "dungeon/floor/floor_minimap.h"
#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "foundation/pooling/dynamic_group_element.h"

namespace data {
struct DropElement;
}
namespace player {
enum class PickItemResult;
}

namespace dungeon {

class ItemDisplay;
class RoomDataContainer;

/// Any item on the floor. It is thrown in an arc, bobs where it lands, and waits for the hero; coins do not wait.
class BlueprintDropItem : public Component, public IPickupItem, public IMinimapItem, public IDynamicGroupElement {
 public:
  enum class MoveState { None, Move, Grounded, Fall, Pending };

  static constexpr float kRestHeight = 0.1f;
  static constexpr char GoldFlyTag[] = "Gold";
  static constexpr char KeyFlyTag[] = "Key";

  static void Describe(Type<BlueprintDropItem>& type);

  /// `number` counts a currency's rows, each worth its `Amount`.
  void Init(const std::string& id, data::ItemType type, int number);
  /// Gear that the run's bag already holds, and that is taken up again by its instance id; with instance 0, an item
  /// new to the run, taken up as the other `Init` has it.
  void Init(int instance, const std::string& id, data::ItemType type);
  /// Throws it from where it is.
  void Drop(Vec3 landingPoint);
  MoveState State() const { return state; }

  /// What its room keeps of it while the hero is away.
  data::DropElement Record() const;
  void Restore(const data::DropElement& record);
  /// Joins that room's drops, by default the current room's, and the minimap.
  void EnterRoom(const Ref<RoomDataContainer>& into = nullptr);
  /// Leaves both, and goes back to the pool.
  void ExitRoom();
  void Kill() override;

  std::string ItemID() const override { return itemID; }
  data::ItemType ItemType() const override { return itemType; }
  int ItemCount() const override { return count; }
  Vec3 TargetPosition() const override { return Self().Position(); }
  void PickUp(bool needAnimation) override;
  Ref<SceneObject> PickOwner() const override;
  Ref<SceneObject> PickItem() const override { return Self(); }
  Vec3 Position() const override { return Self().Position(); }
  std::shared_ptr<Sprite> IconSprite() const override { return minimapIcon; }

 private:
  void OnFrame() override;
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Stay | TriggerPhase::Exit; }
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void Fly();
  void Fall();
  void Land();
  void Bob();
  void Hop() { Drop(Self().Position()); }
  void SetHeight(float aboveRest) { Self().SetPosition(WithY(Self().Position(), kRestHeight + aboveRest)); }

  bool NeedsPlayerAnimation() const { return itemType != data::ItemType::Currency; }
  void Offer();
  void PickTutorialSpecialItem();
  /// Tells whether that has dealt with it.
  bool CollectPowerUpItem();
  void OnCollectItemResult(player::PickItemResult result, int replaceInstanceID);
  void Vanish();
  void OnCollected();
  /// Tells whether the bag has that weapon.
  bool TurnIntoWeapon(int instance);
  void PlayCollectEffect() const;
  void FlyToHud(const std::string& tag) const;

  Ref<ItemDisplay> display;
  std::shared_ptr<Sprite> minimapIcon;
  /// The height over the arc, and over one bob.
  Curve curve;
  Curve cycleCurve;
  float moveTime = 1;
  float idleTimeCycle = 1;

  std::string itemID;
  data::ItemType itemType = data::ItemType::None;
  ItemLook look;
  int count = 0;
  int instanceID = 0;
  bool markInstanceID = false;

  Ref<RoomDataContainer> room;
  MoveState state = MoveState::None;
  Vec3 startPosition{};
  Vec3 targetPosition{};
  /// Seconds into the arc or the bob.
  float timer = 0;
  /// Gives the tutorial time to point the item out.
  Timer tutorialProtectTimer;
  bool pointedOut = false;
};

}  // namespace dungeon
