#pragma once

#include "data/config/item_enums.h"
#include "data/models/item_model.h"

namespace data {

class AttributeItemModel;
class UpgradeMaterialItem;
struct ConsumeFragmentMessage;

/// What a list's cell shows of an item.
class IInventoryItem {
 public:
  static void Describe(Type<IInventoryItem>& type);
  virtual ~IInventoryItem() = default;

  virtual data::ItemType ItemType() const = 0;
  virtual std::string ItemID() const = 0;
  virtual bool Stackable() const = 0;
  virtual int Number() const = 0;
  virtual std::string InventoryIconName() const = 0;
  virtual std::string ItemName() const = 0;
  virtual std::string InventoryDesc() const = 0;
  virtual bool MarkBought() const = 0;
  virtual void SetMarkBought(bool value) = 0;
  /// Chosen to be sent home through the run's teleporter.
  virtual bool MarkAlchemy() const = 0;
  virtual void SetMarkAlchemy(bool value) = 0;
  virtual bool IsSelected() const = 0;
  virtual void SetIsSelected(bool value) = 0;
  virtual bool IsNew() const = 0;
  /// 0 for the kinds that have none.
  virtual int InstanceID() const = 0;
  /// What a tap on the cell runs. The screen that lists the item sets it.
  virtual std::shared_ptr<ICommand> SelectCommand() const = 0;
  virtual void SetSelectCommand(std::shared_ptr<ICommand> value) = 0;
  /// Lists sort ascending by it.
  virtual int Order() const = 0;
};

/// What an upgrade panel shows of an item.
class IUpgradableItem {
 public:
  static void Describe(Type<IUpgradableItem>& type);
  virtual ~IUpgradableItem() = default;

  virtual bool IsMaxLevel() const = 0;
  virtual int Level() const = 0;
  virtual int MaxLevel() const = 0;
  virtual bool IsMaterialEnough() const = 0;
  /// Appends the item's visible attribute rows.
  virtual void PushItemAttributeDetails(ModelList<AttributeItemModel>& container) const = 0;
  /// What the upgrade request names as used up.
  virtual std::shared_ptr<ConsumeFragmentMessage> GetUpgradeFragmentData() const = 0;
  /// The materials of the next upgrade. Each level has a list of its own.
  virtual std::shared_ptr<ModelList<UpgradeMaterialItem>> GetMaterialList() = 0;

  /// One past the maximum at the maximum; beyond it, the maximum.
  int NextLevel() const { return LevelAfter(Level()); }

 protected:
  int LevelAfter(int level) const { return MaxLevel() > 0 && level <= MaxLevel() ? level + 1 : MaxLevel(); }
};

/// The base of the models that fill cells: it keeps what screens mark on an item.
class InventoryItemModel : public BindableObject, public IInventoryItem {
 public:
  static void Describe(Type<InventoryItemModel>& type);

  /// The icon of the piece that the item makes, for the cells that draw it over the item's own; empty for the items
  /// that make nothing.
  virtual std::string ComposeIconName() const { return {}; }
  bool MarkBought() const final { return markBought; }
  void SetMarkBought(bool value) final { SetProperty(markBought, value); }
  bool MarkAlchemy() const final { return markAlchemy; }
  void SetMarkAlchemy(bool value) final { markAlchemy = value; }
  bool IsSelected() const final { return isSelected; }
  void SetIsSelected(bool value) final { SetProperty(isSelected, value); }
  std::shared_ptr<ICommand> SelectCommand() const final { return selectCommand; }
  void SetSelectCommand(std::shared_ptr<ICommand> value) final { selectCommand = std::move(value); }

 protected:
  /// A handler for a stack's record: passes on "Number" and "IsNew".
  void RelayStackChange(Object& sender, PropertyName name);

 private:
  bool markBought = false;
  bool markAlchemy = false;
  bool isSelected = false;
  std::shared_ptr<ICommand> selectCommand;
};

}  // namespace data
