#pragma once

#include "data/config/item_enums.h"
#include "engine/scene/scene_object.h"
#include "foundation/namespaces.h"

namespace dungeon {

/// A drop or a ware that the hero's attack button can take.
class IPickupItem {
 public:
  virtual ~IPickupItem() = default;

  virtual std::string ItemID() const = 0;
  virtual data::ItemType ItemType() const = 0;
  virtual int ItemCount() const = 0;
  virtual Vec3 TargetPosition() const = 0;
  virtual void PickUp(bool needAnimation) = 0;
  /// Who is picking it up.
  virtual Ref<SceneObject> PickOwner() const = 0;
  /// What is held up to show it.
  virtual Ref<SceneObject> PickItem() const = 0;
  /// A ware has a label of its own, and is never taken unasked.
  virtual bool IsShopGoods() const { return false; }
};

/// Something that the attack button uses: a chest, a stela, a person.
class IAttackInteractable {
 public:
  virtual ~IAttackInteractable() = default;
  virtual void ExcuteAction() = 0;
};

}  // namespace dungeon
