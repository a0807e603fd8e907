#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/bodies/game_bodies.h"
#include "data/config/rows/item_rows.h"
#include "data/models/attributes/attribute_item_model.h"
#include "data/models/attributes/attribute_modifier.h"
#include "data/models/items/alchemy_item_model.h"
#include "data/models/items/fragment_item_model.h"
#include "data/models/items/power_up_item_model.h"
#include "data/models/items/rune_item_model.h"
#include "data/models/items/skill_item_model.h"
#include "data/records/item_records.h"
#include "dungeon/dungeon_serializer.h"
#include "foundation/singletons.h"
#include "player/attributes/pick_item_result.h"
#include "player/customization/change_weapon_controller.h"
#include "screens/run/inventory/inventory_cell_model.h"
#include "server/protocol/results.h"
#include "shell/boxes/message_box_args.h"
#include "shell/level/collected_gold.h"

namespace data {
class EquipmentItemModel;
class InventoryCacheMessage;
}  // namespace data

namespace screens {

class InGameCharacterViewModel;

/// Everything the hero carries in a run: the bag's cells, the quick bag, the purse and the keys, the bonuses bought
/// before the run, and the teleporter that sends items home. Every pick-up of the dungeon reaches the server rules
/// through it. It never changes the documents itself: it asks the rules, and follows the run bag that they push.
class InGameInventoryViewModel : public BindableBehaviour,
                                 public SceneSingleton<InGameInventoryViewModel>,
                                 public shell::ICollectedGold,
                                 public data::IAttributeModifier,
                                 public player::IChangeWeaponController,
                                 public dungeon::IDungeonSerializer {
 public:
  using ItemPtr = std::shared_ptr<data::IInventoryItem>;
  using CellPtr = std::shared_ptr<InventoryCellModel>;
  template <class Record>
  using BagChange = NotifyCollectionChangedEventArgs<std::pair<int, std::shared_ptr<Record>>>;

  enum class SelectPanel { Character, Inventory, Adventure };
  enum class SelectedTable { All, Fragment, Skill, BluePrint };
  enum class AdventureItemState { None, Blueprint, Skill };
  /// Bought before the run, or found in it; health or energy.
  enum class QuicklyBagCellType { StartProp_Hp, StartProp_Magic, Hp, Magic };

  static constexpr char BindName[] = "InGameInventoryViewModel";
  /// The power-up that opens locked chests.
  static constexpr char KeyItemID[] = "PowerUp3";
  static constexpr char ColorNotEnough[] = "#FF0000FF";
  static constexpr char OrangeColor[] = "#FF7E00FF";
  static constexpr char GreenColor[] = "#0E7A1DFF";
  static constexpr char BlueColor[] = "#5872B0FF";
  /// The unlocked cells of a run without the player's records.
  static constexpr int CurrentCellCount = 15;
  static constexpr char kMenuState[] = "ChangeWeaponMenu";
  static constexpr char kAlchemyMenuState[] = "AlchemyMenu";
  static constexpr char kDestroyBox[] = "DestroyItemMessageBox";
  static constexpr char kBuyCellBox[] = "BuyCellMessageBox";
  static constexpr char kAlchemyBox[] = "AlchemyMessageBox";

  static void Describe(Type<InGameInventoryViewModel>& type);

  InGameInventoryViewModel();
  ~InGameInventoryViewModel() override;

  /// Once, by the first frame or earlier by the dungeon's start.
  void InitOnStart();

  // The pick-up entry. Each answer reaches the callback of its own request: a weapon's offer keeps its callback in
  // the character panel, apart from the currency and bag requests, which share the one below.
  /// False when refused as busy, and for a rune, whose callback has then been called already.
  bool CollectItem(const std::string& itemID, data::ItemType type, int number, player::PickItemCallback changeResult,
                   bool ignoreWait = false, bool isViewAdExtra = false);
  /// For an item that the run bag holds already.
  bool CollectItem(int instanceID, const player::PickItemCallback& changeResult);
  /// Offers a weapon or equipment of the run bag for the hero's slots.
  bool CollectWeaponItem(int instanceID, player::PickItemCallback changeResult);
  /// 0 when no model has that item id.
  int GetInstanceIDFromItemID(const std::string& itemID) const;
  /// Collects the test item set on the component.
  void AddTestData();
  int64_t GoldNumber() const override { return goldNumber; }
  int64_t SoulNumber() const { return soulNumber; }
  /// The purse of the run bag, which the rules own.
  int64_t Gold() const;
  int64_t Soul() const;

  // Using items and keys.
  bool CheckCanUsePowerUpItem(const ItemPtr& item) const;
  void OnUseCurrentItem();
  /// The effect and sound of a power-up that is used where it is picked up.
  void PlayPowerUpItemFx(data::PowerUpType type) const;
  int64_t KeyNumber() const { return keyNumber; }
  void UpdateKeyNumber();
  /// Any key opens any lock.
  bool CheckContainsPowerUpItem(const std::string& itemID) const;
  void ConsumePowerUpItem(const std::string& itemID);
  void Modify(data::IModifierController& attributes) override;
  void RemoveAttributePowerUpItem(const ItemPtr& item);
  void UpdateCharacterAttributeView();
  const auto& AttributePowerUpItems() const { return attributePowerUpItems; }
  const auto& InitialPowerUpItems() const { return initialPowerUpItems; }

  // The cells.
  int GetCurrentCellCount() const;
  bool CanBuyCell() const;
  std::string PayDescription() const;
  /// Null when every unlocked cell holds an item.
  CellPtr FindEmptyValidCell() const;
  void AddInventoryItemToCell(const ItemPtr& item);
  void RemoveInventoryItemFromCell(const ItemPtr& item);
  int SortInventoryItem(InventoryCellModel& a, InventoryCellModel& b) const;
  bool FilterInventoryItem(InventoryCellModel& cell) const;
  /// The bag's grid in the bag's menu, and in the teleporter's menu. Each menu's grid binds once, whichever menu is
  /// open at the time, so each keeps its own view.
  void SetInventoryCollectionView(const Ref<ICollectionView>& view) { inventoryCollectionView.Attach(view); }
  void SetAlchemyCollectionView(const Ref<ICollectionView>& view) { alchemyCollectionView.Attach(view); }
  void RefreshInventoryCollectionView() const;
  void RefreshAlchemyCollectionView() const;

  // Destroying and the quick bag.
  void OnDestroyCurrentItem();
  void LoadQuicklyBagData();
  void RefreshQuicklyCell();
  ItemPtr GetFillInQuicklyCellItem(QuicklyBagCellType kind) const;

  // The teleporter.
  void InitAlchemyCountData(int count, bool isFree);
  void EnterTeleporter();
  std::string AlchemyGoldCostDes() const;
  bool IsGoldEnough() const;
  float AlchemyDiscount() const;
  bool IsAlchemyHasItem() const { return !alchemyItemList.empty(); }
  bool CanAlchemy() const;
  bool AllalchemyItemListIsEmpty() const { return allCollectFragmentList.IsEmpty(); }
  std::string AlchemyItemListEmptyHint() const;
  int AlchemyGoldCost() const { return alchemyGoldCost; }
  /// This teleporter charges nothing.
  bool AlchemyIsFree() const { return alchemyIsFree; }
  bool IsInAlchemyMenu() const { return isInAlchemyMenu; }
  const auto& EmptyAlchemyItemCellList() const { return emptyAlchemyItemCellList; }
  const auto& AlchemyItemList() const { return alchemyItemList; }
  /// Each item id sent home in this run, with the whole number sent.
  const auto& AllalchemyItemList() const { return allalchemyItemList; }
  /// Something has been sent home in this run.
  bool HaveAlchemy() const { return allalchemyItemList.Count() > 0; }
  int CollectionItemsIndex() const { return collectionItemsIndex; }
  void SetCollectionItemsIndex(int value);
  bool IsCanScrollLeft() const;
  bool IsCanScrollRight() const;
  /// Told the outcome of a visit to the teleporter: Success with what was sent, or PurchaseCanceled.
  Event<server::InventoryResult, const std::vector<data::ItemData>&> PurchaseResult;

  // The item models of the run bag.
  void LoadCacheData();
  player::OwnedGear GetWeaponByInstanceID(int instanceID) const override;
  std::shared_ptr<data::EquipmentItemModel> CreateEquipmentWeaponModel(int instanceID) const;
  /// The character panel's slots of a stored run, from the hero's customization.
  void LoadStorageData();
  /// The character panel's slots of a new run, from the player's records.
  void LoadBagData();
  /// Keeps in a stored run which power-ups were brought from town, since a stored bag no longer tells them apart.
  void Serialize(data::GameStorageMessage& storage) override;
  void Deserialize(const data::GameStorageMessage& storage) override;
  void OnReplyConsumeWeaponDurability(server::InventoryResult result, int instanceID);
  /// Null when the model has none.
  ItemPtr FindItem(int instanceID) const;

  // The menu.
  void OnSelectItem(const ItemPtr& item);
  SelectPanel CurrentPanel() const { return currentPanel; }
  void SetCurrentPanel(SelectPanel value);
  SelectedTable CurrentTable() const { return currentTable; }
  AdventureItemState AdventureState() const { return adventureState; }
  void SetAdventureState(AdventureItemState value) { SetProperty(adventureState, value); }
  const ItemPtr& SelectedItem() const { return selectedItem; }
  std::string SelectItemName() const { return selectedItem ? selectedItem->ItemName() : std::string(); }
  std::string SelectItemDesc() const { return selectedItem ? selectedItem->InventoryDesc() : std::string(); }
  bool ValidSelectItem() const { return selectedItem != nullptr; }
  bool IsInGameBag() const { return isInGameBag; }
  bool EnterMenu() const { return enterMenu; }
  const std::string& TitleName() const { return titleName; }
  const std::string& AdventureDesc() const { return adventureDesc; }
  bool ContainsSkill() const { return containsSkill; }
  bool ContainsBlueprint() const { return containsBlueprint; }
  std::string CharacterHeadIcon() const;
  const auto& InventoryItemList() const { return inventoryItemList; }
  const auto& EmptyCellList() const { return emptyCellList; }
  const auto& RuneItemList() const { return runeItemList; }
  const auto& BlueprintContainer() const { return blueprintContainer; }
  const auto& WeaponBlueprintList() const { return weaponBlueprintList; }
  const auto& SkillItemList() const { return skillItemList; }
  const auto& SkillAttributeList() const { return skillAttributeList; }
  const auto& AllCollectFragmentList() const { return allCollectFragmentList; }
  const auto& QuicklyCellItems() const { return quicklyCellItems; }
  const BooleanEvent& ScrollSwitch() const { return scrollSwitch; }
  float ScrollPosation() const { return scrollPosation; }
  void SetScrollPosation(float value) { SetProperty(scrollPosation, value); }
  const AnimatorTrigger& OnSelectItemTrigger() const { return onSelectItemTrigger; }
  const AnimatorTrigger& BagItemOnDestroyTrigger() const { return bagItemOnDestroyTrigger; }
  const std::vector<QuicklyBagCellType>& QuicklyBagType() const { return quicklyBagType; }
  /// Every model of the run, by instance id.
  const auto& InstanceIDItems() const { return instanceIDItems; }
  /// Null without the player's records.
  const std::shared_ptr<InGameCharacterViewModel>& CharacterViewModel() const { return characterViewModel; }
  /// The attribute rows that the character panel lists: base ones, then extra ones.
  const std::vector<std::string>& BaseAttributeIDs() const { return baseAttributeIDs; }
  const std::vector<std::string>& ExtraAttributeIDs() const { return extraAttributeIDs; }

  /// The open menu's panel and whether it is open.
  Event<SelectPanel, bool> NotifyTableChanged;
  /// The bag's selection; null for none.
  Event<SelectPanel, const ItemPtr&> NotifySelectionChanged;
  Event<SelectPanel> NotifyDestroyItem;
  /// A settable table that views may use; nothing here reads it.
  SelectedTable SelectOtherAction = SelectedTable::All;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

  data::InventoryCacheMessage& Cache() const { return *cacheMessage; }
  bool BroughtFromTown(const data::PowerUpItem& record) const;
  void SubscribeReplies();
  void SubscribeRunBag();
  /// Stops following the run bag's items.
  void LetGoOfRunBag();
  void OnCacheChanged(Object& sender, PropertyName name);
  void OnPlayerChanged(Object& sender, PropertyName name);
  void OnGameFailedBoxOpened();

  // Menu.
  void EnterInventory();
  void ExitCommand();
  void OnEnterChangeWeaponMenu();
  void OnExitChangeWeaponMenu();
  void SelectAll() { SelectTable(SelectedTable::All); }
  void SelectFragment() { SelectTable(SelectedTable::Fragment); }
  void SelectSkill() { SelectTable(SelectedTable::Skill); }
  void SelectBluePrint() { SelectTable(SelectedTable::BluePrint); }
  void SelectTable(SelectedTable table);
  bool BelongsToTable(const ItemPtr& item, SelectedTable table) const;
  void SelectCharacter() { SelectPanelOf(SelectPanel::Character); }
  void SelectInventory() { SelectPanelOf(SelectPanel::Inventory); }
  void SelectAdventure() { SelectPanelOf(SelectPanel::Adventure); }
  void SelectPanelOf(SelectPanel panel);
  void ClearSelection();
  void UpdateAdventureState(const ItemPtr& item);
  void ClearNewFlag(const ItemPtr& item);
  void ClearBagNewFlags();
  void CloseMessageBox();

  // Pick-ups.
  void HoldPending(player::PickItemCallback changeResult);
  void AnswerPending(player::PickItemResult result);
  void OnNetworkTimeout();
  void OnChangeWeaponTimeout();
  void AnswerWeaponOffer(player::PickItemResult result, int instanceID);
  void NotifyChangeWeaponOrEquipment(const std::string& itemID, int instanceID);
  void OnReplyGetCurrency(server::InventoryResult result, const std::string& itemID, int number);
  void OnReplyGenerateWeapon(server::InventoryResult result, const std::shared_ptr<data::WeaponItem>& item);
  void OnReplyGenerateBagItem(server::InventoryResult result, const std::string& itemID, int number);
  void OnReplyGenerateSkillCard(server::InventoryResult result, const std::string& itemID, int number);

  // Using.
  bool CanUseSelection() const;
  void SendUse(const ItemPtr& item);
  void OnReplyUsePowerUp(server::InventoryResult result, int instanceID);
  void ApplyPowerUpEffect(const data::PowerUpItemModel* item) const;

  // Cells.
  void CreateCells();
  void OnSelectCell(int index);
  void OnBuyCellAnswer(shell::MessageBoxResult result);
  void OnReplyBuyCell(server::InventoryResult result);
  void UnlockCells();

  // Destroying and the quick bag.
  void OnDestroyAnswer(shell::MessageBoxResult result);
  void OnReplyDestroy(server::InventoryResult result, int instanceID);
  void OnSelectQuickCell(int index);

  // Teleporter.
  void OnEnterAlchemyMenu();
  Routine ReportTeleporterStep();
  void OnExitAlchemyMenu();
  void SelectForAlchemy(const ItemPtr& item);
  void OnAlchemyChoice(shell::MessageBoxResult result);
  void MoveAlchemySign();
  void AlchemyCommand();
  void ExitAlchemyCommand();
  void OnSendAnswer(shell::MessageBoxResult result);
  void OnReplyTransport(server::InventoryResult result);
  int CostOf(const data::IInventoryItem& item) const;

  // Item models.
  void Adopt(const ItemPtr& item);
  void AdoptWeapon(const player::OwnedGear& model);
  void AddPowerUp(const std::shared_ptr<data::PowerUpItem>& record, bool atLoad);
  void AddSkill(const std::shared_ptr<data::SkillItem>& record);
  void AddFragment(const std::shared_ptr<data::FragmentItem>& record);
  void AddRunWeapon(const std::shared_ptr<data::WeaponItem>& record);
  void DropBagItem(int instanceID);
  void OnWeaponItemsChanged(const BagChange<data::WeaponItem>& change);
  void OnSkillItemsChanged(const BagChange<data::SkillItem>& change);
  void OnPowerUpItemsChanged(const BagChange<data::PowerUpItem>& change);
  void OnFragmentItemsChanged(const BagChange<data::FragmentItem>& change);
  void OnReplyChangeWeapon(server::InventoryResult result, int instanceID, server::WeaponPosition position);

  // Set on the component.
  std::string gainGoldAudioName, gainSoulAudioName, itemSelectedAudioName, usePowerUpAudioName, buyCellAudioName,
      lockedCellAudioName;
  std::vector<std::string> baseAttributeIDs;
  std::vector<std::string> extraAttributeIDs;
  std::string itemID;
  data::ItemType itemType = data::ItemType::None;
  int number = 0;

  /// A real run, on the player's records.
  bool useExternalData = false;
  std::shared_ptr<InGameCharacterViewModel> characterViewModel;
  /// The currency or bag request in flight.
  player::PickItemCallback pendingResult;
  /// The weapon or equipment being offered for the hero's slots, until the character panel takes the answer over.
  player::PickItemCallback weaponOfferResult;
  bool isNewFirearm = false;
  bool enterMenu = false;
  bool isInAlchemyMenu = false;
  bool isUseAlchemy = false;
  bool alchemyIsFree = false;
  int alchemyContainer = 0;
  int alchemyGoldCost = 0;
  int64_t goldNumber = 0;
  int64_t soulNumber = 0;
  int64_t keyNumber = 0;
  ItemPtr selectedItem;
  ItemPtr selecterItemShadow;
  /// The power-up of the use request in flight, which the reply's effect belongs to.
  OrderedMap<int, std::shared_ptr<data::PowerUpItemModel>> pendingUses;
  std::shared_ptr<data::InventoryCacheMessage> cacheMessage;
  SelectedTable currentTable = SelectedTable::All;
  SelectPanel currentPanel = SelectPanel::Character;
  AdventureItemState adventureState = AdventureItemState::None;
  bool containsSkill = false;
  std::string titleName;
  std::string adventureDesc;
  bool containsBlueprint = false;
  bool isInGameBag = false;
  int currentWeaponInstanceID = 0;
  std::shared_ptr<data::ItemListMessage> message = std::make_shared<data::ItemListMessage>();
  OrderedMap<int, ItemPtr> instanceIDItems;
  std::vector<std::shared_ptr<data::PowerUpItemModel>> attributePowerUpItems;
  std::vector<std::shared_ptr<data::PowerUpItemModel>> initialPowerUpItems;
  /// Those of a stored run, by instance id; without one, a power-up that town sells counts as brought from there.
  std::optional<std::vector<int>> storedStartProps;
  data::ModelList<InventoryCellModel> emptyCellList;
  std::vector<CellPtr> lockedCellList;
  data::ModelList<data::FragmentItemModel> weaponBlueprintList;
  OrderedMap<std::string, std::shared_ptr<data::FragmentItemModel>> blueprintContainer;
  data::ModelList<data::SkillItemModel> skillItemList;
  ObservableList<ItemPtr> inventoryItemList;
  data::ModelList<data::RuneItemModel> runeItemList;
  data::ModelList<data::AttributeItemModel> skillAttributeList;
  ObservableList<ItemPtr> allCollectFragmentList;
  CollectionViewLink<InventoryCellModel> inventoryCollectionView;
  CollectionViewLink<InventoryCellModel> alchemyCollectionView;
  data::ModelList<InventoryCellModel> emptyAlchemyItemCellList;
  std::vector<ItemPtr> alchemyItemList;
  std::vector<ItemPtr> alchemyItemListShadow;
  std::vector<data::ItemData> viewAlchemyItems;
  data::ModelList<data::AlchemyItemModel> allalchemyItemList;
  CellPtr signAlchemyItemCell;
  float scrollPosation = 0;
  BooleanEvent scrollSwitch;
  bool initOnStart = false;
  AnimatorTrigger onSelectItemTrigger;
  AnimatorTrigger bagItemOnDestroyTrigger;
  int collectionItemsIndex = 0;
  std::vector<QuicklyBagCellType> quicklyBagType;
  data::ModelList<InventoryCellModel> quicklyCellItems;
};

}  // namespace screens
