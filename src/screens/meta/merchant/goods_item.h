#pragma once

#include <memory>
#include <string>

#include "dungeon/drops/pickup_item.h"
#include "engine/scene/component.h"
#include "player/attributes/pick_item_result.h"
#include "server/protocol/results.h"

namespace data {
class BusinessmanItemModel;
}
namespace dungeon {
class ItemDisplay;
}
namespace engine {
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace screens {

/// The stand of one of the merchant's wares. Picking it up opens the purchase box; once paid, it hands the ware over.
class GoodsItem : public Component, public dungeon::IPickupItem {
 public:
  static void Describe(Type<GoodsItem>& type);

  void InitGoods(std::shared_ptr<data::BusinessmanItemModel> goods);
  bool IsSold() const;
  /// Whether the run's purse holds its price.
  bool CanAfford() const;
  /// A power-up that a video may pay for while one is ready to be watched.
  bool IsFreeByVideo() const;

  std::string ItemID() const override;
  data::ItemType ItemType() const override;
  int ItemCount() const override { return 1; }
  Vec3 TargetPosition() const override { return Self().Position(); }
  void PickUp(bool needAnimation) override;
  Ref<SceneObject> PickOwner() const override { return cachedPlayer; }
  Ref<SceneObject> PickItem() const override { return display; }
  bool IsShopGoods() const override { return true; }

 private:
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhases::All(); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  /// Run when the wares are laid out and each time the hero comes near, since a purchase may have emptied the purse.
  void CheckPrice() const;
  void OnPurchaseResult(server::InventoryResult result, const std::string& rowID, int boughtInstanceID);
  void HoldUp();
  void OnCloseItemDetail();
  /// Food that the hero has no need of yet is put on the floor.
  void UseAtOnce() const;
  void OnCollected(player::PickItemResult result, int replacedInstanceID);

  Ref<SceneObject> display;
  Ref<WorldText> itemName;
  Ref<WorldText> itemPrice;
  Ref<SpriteRenderer> currencyIconSprite;
  /// The price in a currency, and the offer of a video in its place; one of them shows.
  Ref<SceneObject> currencyPriceRoot;
  Ref<SceneObject> adPriceRoot;
  /// Shows while the hero is near.
  Ref<SceneObject> infoRoot;
  std::string audioName;

  std::shared_ptr<data::BusinessmanItemModel> model;
  Ref<SceneObject> cachedPlayer;
  int instanceID = 0;
};

}  // namespace screens
