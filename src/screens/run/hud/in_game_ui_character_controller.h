#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"
#include "screens/run/inventory/in_game_inventory_view_model.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace screens {

/// Brings the hero's own figure into the bag's pages while the bag is open: armed on the character page, empty-handed
/// on the bag and adventure pages, where it holds up the bag item that is selected.
class InGameUICharacterController : public Component {
 public:
  using SelectPanel = InGameInventoryViewModel::SelectPanel;
  using ItemPtr = InGameInventoryViewModel::ItemPtr;

  static void Describe(Type<InGameUICharacterController>& type);

  void ChangeCharacter(SelectPanel panel, bool enter);
  void SelectionChanged(SelectPanel panel, const ItemPtr& item);
  void SelectionNull(SelectPanel panel);

  const Ref<SceneObject>& Root() const { return root; }
  const Ref<SceneObject>& HoldItem() const { return holdItem; }

 private:
  void OnStart() override;
  void OnFrame() override;

  void EnableCharacter();
  void ResumeCharacter();
  /// The icon and the glow of the held item, from the item's row.
  void ShowHeldItem(const data::IInventoryItem& item);

  Ref<Camera> uiCamera;
  Ref<SceneObject> characterRoot;
  Ref<SceneObject> inventoryRoot;
  Ref<SceneObject> adventureRoot;
  Ref<SceneObject> holdItem;
  Ref<SpriteRenderer> itemRenderer;
  Ref<SpriteRenderer> glowRenderer;
  std::string converterName = "IconNameConverter";

  Ref<SceneObject> root;
  bool needWeapon = false;
  bool needUpdateAnimation = false;
  bool isInventorySelectNull = false;
  double inventorySelectNullTime = 0;
  float playerModelDelayTime = 0.6f;
  std::string pendingAnimationName;
  /// The figure's layer in the game, given back when it leaves the menu.
  int modelLayer = -1;
};

}  // namespace screens
