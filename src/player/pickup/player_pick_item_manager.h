#pragma once

#include "dungeon/drops/pickup_item.h"
#include "foundation/binding/model/bindable.h"
#include "foundation/singletons.h"

namespace engine {
class Camera;
class WorldText;
}  // namespace engine

namespace player {

/// Knows what the attack button would take or use, labels it, and takes it.
class PlayerPickItemManager final : public BindableBehaviour, public SceneSingleton<PlayerPickItemManager> {
 public:
  static void Describe(Type<PlayerPickItemManager>& type);

  /// Ignored while another item is selected. Keys, cards and materials are taken at once.
  void OnSelectPickItem(const Ref<dungeon::IPickupItem>& item);
  void OnExitSelectPickItem(const Ref<dungeon::IPickupItem>& item);
  /// Null ends the selection.
  void OnSelectInteractableItem(const Ref<dungeon::IAttackInteractable>& target);
  /// Ends the selection if `target` holds it, and leaves one that another has taken since.
  void OnLeaveInteractableItem(const Ref<dungeon::IAttackInteractable>& target);
  const Ref<dungeon::IPickupItem>& CurrentSelectItem() const { return currentSelectItem; }

  /// An interactable goes before an item.
  void PickCurrentItem();
  void PickupItem(bool needPlayerAnimation);
  /// Pauses the level while the player holds the selected item up. The pick-up ends when its detail box is closed.
  void PlayPickUpAnimation();
  /// The same for an item that need not be selected, such as a ware that has just been paid for.
  void HoldUp(const Ref<dungeon::IPickupItem>& item);
  void ViewPickupItemDetail();

  void InitItemInfoData(const std::string& itemID, data::ItemType itemType);
  const std::string& IconName() const { return iconName; }
  const std::string& ItemName() const { return itemName; }
  bool EnableItemData() const { return bool(currentSelectItem); }

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

  void SetItemName(std::string value);
  void RevealItemName();
  bool IsKnown(const dungeon::IPickupItem& item) const;
  void ShowInfo(const dungeon::IPickupItem& item) const;
  void Deselect();
  /// The take button lights while something is offered to it: an item underfoot, or what the hero stands at. A pick-up
  /// that is taken at once must not put out the light of a dweller whose figure the hero stands in.
  void RefreshCollectOffer() const;
  void TiltTowards(const Camera& camera);
  void OnExitDetailPanel();

  Vec3 infoOffset{};
  Ref<SceneObject> infoRoot;
  Ref<WorldText> nameMesh;

  Ref<dungeon::IPickupItem> currentSelectItem;
  Ref<dungeon::IAttackInteractable> attackInteractableItem;
  /// The items that have been held up in this scene.
  std::vector<std::string> viewedItemIDs;
  /// The true name, while question marks stand in for it.
  std::optional<std::string> cachedItemName;
  /// The selected item is being held up.
  bool itemPicked = false;
  std::string iconName;
  std::string itemName;
};

}  // namespace player
