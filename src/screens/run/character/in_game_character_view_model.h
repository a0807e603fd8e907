#pragma once

#include "data/models/attributes/attribute_item_model.h"
#include "data/models/gear/equipment_item_model.h"
#include "data/models/gear/weapon_item_model.h"
#include "data/models/items/rune_item_model.h"
#include "data/models/items/skill_item_model.h"
#include "dungeon/dungeon_serializer.h"
#include "foundation/binding/collections/collection_view.h"
#include "player/attributes/pick_item_result.h"
#include "player/customization/change_weapon_controller.h"

namespace engine {
class ScrollView;
}

namespace player {
class GameAttributeContainer;
}

namespace screens {

class InGameInventoryViewModel;

/// The character page of the run's bag and the weapon-change box: the six gear slots, the loadout's skills, the runes
/// of the run, the hero's attributes and the details of the selected item. It answers the pick-up of a weapon or a
/// piece of equipment through the box, and keeps the run's runes in the stored run. Its owner is the run's inventory,
/// or the hub's bag, which lacks the runes, attributes and skills.
class InGameCharacterViewModel : public BindableObject, public dungeon::IDungeonSerializer {
 public:
  using WeaponWrapper = std::shared_ptr<data::WeaponItemModelWrapper>;
  using EquipmentWrapper = std::shared_ptr<data::EquipmentItemModelWrapper>;
  using SkillWrapper = std::shared_ptr<data::SkillItemModelWrapper>;
  using AttributeList = data::ModelList<data::AttributeItemModel>;
  enum class SelectType { None, Weapon, Skill, Rune, Equipment };

  static constexpr char BindName[] = "InGameCharacterViewModel";
  static constexpr char kBox[] = "ChangeWeaponMessageBox";

  static void Describe(Type<InGameCharacterViewModel>& type);

  /// The run's form.
  explicit InGameCharacterViewModel(InGameInventoryViewModel& inventory);
  /// The hub's form: its owner fills the slots.
  explicit InGameCharacterViewModel(const Ref<player::IChangeWeaponController>& owner);
  ~InGameCharacterViewModel() override;

  void Init();
  void Release();

  const auto& RuneItemList() const { return runeItemList; }
  const auto& CharacterAttributeList() const { return characterAttributeList; }
  const auto& ExtraAttributeList() const { return extraAttributeList; }
  const auto& SkillAttributeList() const { return skillAttributeList; }
  const auto& WeaponAttributeList() const { return weaponAttributeList; }
  const auto& WeaponAffixList() const { return weaponAffixList; }
  const auto& WeaponCharacteristicList() const { return weaponCharacteristicList; }
  bool RuneItemListIsEmpty() const { return runeItemList.Count() == 0; }
  std::string RuneItemListEmptyHint() const;
  /// Room for more runes without scrolling.
  bool IsRuneContainer() const { return runeItemList.Count() < kScrollingRunes; }
  bool IsCanScrollLeft() const;
  bool IsCanScrollRight() const;
  std::optional<std::string> SkillName() const;
  std::optional<std::string> SkillDesc() const;
  std::optional<std::string> RuneName() const;
  std::optional<std::string> RuneDesc() const;
  std::optional<std::string> RuneStoryDesc() const;
  std::optional<std::string> ExtraAttributeDesc() const;
  std::optional<std::string> WeaponCategory() const;
  std::optional<std::string> WeaponName() const;
  std::optional<std::string> SuitName() const;
  std::optional<std::string> SuitCountDesc() const;
  std::optional<std::string> SuitDesc() const;
  bool SuitEffectEnabled() const { return selectEquipment && selectEquipment->SuitEffectEnabled(); }
  bool IsSuit() const { return selectEquipment && selectEquipment->IsSuit(); }

  const SkillWrapper& FirstSkill() const { return firstSkill; }
  void SetFirstSkill(SkillWrapper value) { SetProperty(firstSkill, std::move(value)); }
  const SkillWrapper& SecondSkill() const { return secondSkill; }
  void SetSecondSkill(SkillWrapper value) { SetProperty(secondSkill, std::move(value)); }
  const SkillWrapper& ThirdSkill() const { return thirdSkill; }
  void SetThirdSkill(SkillWrapper value) { SetProperty(thirdSkill, std::move(value)); }
  const WeaponWrapper& FirstWeapon() const { return firstWeapon; }
  void SetFirstWeapon(WeaponWrapper value) { SetProperty(firstWeapon, std::move(value)); }
  const WeaponWrapper& SecondWeapon() const { return secondWeapon; }
  void SetSecondWeapon(WeaponWrapper value) { SetProperty(secondWeapon, std::move(value)); }
  const WeaponWrapper& FirearmWeapon() const { return firearmWeapon; }
  void SetFirearmWeapon(WeaponWrapper value) { SetProperty(firearmWeapon, std::move(value)); }
  const EquipmentWrapper& MaskEquipment() const { return maskEquipment; }
  void SetMaskEquipment(EquipmentWrapper value) { SetProperty(maskEquipment, std::move(value)); }
  const EquipmentWrapper& BackEquipment() const { return backEquipment; }
  void SetBackEquipment(EquipmentWrapper value) { SetProperty(backEquipment, std::move(value)); }
  const EquipmentWrapper& StampEquipment() const { return stampEquipment; }
  void SetStampEquipment(EquipmentWrapper value) { SetProperty(stampEquipment, std::move(value)); }
  const WeaponWrapper& CurrentWeapon() const { return currentWeapon; }
  void SetCurrentWeapon(WeaponWrapper value) { SetProperty(currentWeapon, std::move(value)); }
  const EquipmentWrapper& CurrentEquipment() const { return currentEquipment; }
  void SetCurrentEquipment(EquipmentWrapper value) { SetProperty(currentEquipment, std::move(value)); }
  const EquipmentWrapper& TargetEquipment() const { return targetEquipment; }
  void SetTargetEquipment(EquipmentWrapper value) { SetProperty(targetEquipment, std::move(value)); }
  player::WeaponPosition SelectWeaponPosition() const { return selectWeaponPosition; }
  void SetSelectWeaponPosition(player::WeaponPosition value) { SetProperty(selectWeaponPosition, value); }
  SelectType CurrentSelectType() const { return currentSelectType; }
  void SetCurrentSelectType(SelectType value) { SetProperty(currentSelectType, value); }
  data::ItemType ChangeItemType() const { return changeItemType; }
  void SetChangeItemType(data::ItemType value) { SetProperty(changeItemType, value); }
  bool HasEquipment() const { return hasEquipment; }
  void SetHasEquipment(bool value) { SetProperty(hasEquipment, value); }
  const Ref<engine::ScrollView>& ScrollRectComponent() const { return scrollRectComponent; }
  void SetScrollRectComponent(Ref<engine::ScrollView> value) { SetProperty(scrollRectComponent, std::move(value)); }
  int CollectionItemsIndex() const { return collectionItemsIndex; }
  void SetCollectionItemsIndex(int value);
  void SetCollectionView(const Ref<ICollectionView>& view) { collectionView.Attach(view); }
  void RefreshCollectionView() const { collectionView.Refresh(); }

  /// Each slot a new wrapper: the main, second and firearm slots, then the mask, cloak and stamp.
  void FillSlots(std::array<std::shared_ptr<data::WeaponItemModel>, 3> weapons,
                 std::array<std::shared_ptr<data::EquipmentItemModel>, 3> equipment);
  /// A weapon slot shows what the rules have put there.
  void ShowInSlot(player::WeaponPosition position, const std::shared_ptr<data::WeaponItemModel>& model);
  /// Offers a weapon, a firearm or a piece of equipment in the box, beside what is worn in its slots, and opens it.
  void Offer(const std::shared_ptr<data::WeaponItemModel>& model);
  /// Answers the pending pick-up, if any, and forgets it.
  void AnswerPickUp(player::PickItemResult result, int instanceID);
  void OnSelectSkill(const std::shared_ptr<data::SkillItemModel>& skill);
  void OnSelectRune(const std::shared_ptr<data::RuneItemModel>& rune);
  /// Shows the weapon or the piece of equipment in the detail area, and puts a weapon in the hero's hand.
  void UpdateSelectWeapon(const std::shared_ptr<data::WeaponItemModel>& model);
  void DoChangePlayerWeapon(const std::shared_ptr<data::WeaponItemModel>& model);
  void UpdateAttributeData(player::GameAttributeContainer& container);
  /// The hero has taken off a mask, a cloak or a stamp.
  void UnEquipSuit(player::WeaponPosition position);
  bool CheckContainsRune(const std::string& itemID) const { return runeDictionary.Contains(itemID); }
  void OnCollectRunes(const std::string& itemID, bool isViewAdExtra);
  void OnRemoveRune(const std::string& itemID);

  void EquipMainPosition();
  void EquipSecondPosition();
  void EquipFirearmPosition();
  void EquipEquipment();
  /// The player keeps the slots as they are.
  void CloseMessageBox();

  void Serialize(data::GameStorageMessage& storage) override;
  void Deserialize(const data::GameStorageMessage& storage) override;

  /// The answer to the pick-up that the box offers; answered once, then cleared.
  player::PickItemCallback ChangeResult;
  /// The offered firearm is new to the run.
  bool isNewFirearm = false;
  /// The newest attribute sums while the bag's page is closed.
  Ref<player::GameAttributeContainer> cachedContainer;

 private:
  static constexpr int kScrollingRunes = 7;
  static constexpr int kRunesInSight = 5;

  InGameCharacterViewModel(const Ref<player::IChangeWeaponController>& owner, bool inRun);
  void BuildAttributeRows(const InGameInventoryViewModel& inventory);
  void InitializeSkillWrapper();
  void InitializeWrapperModel();
  bool FilterItem(data::AttributeItemModel& row) const { return row.VisibleInView(); }
  InGameInventoryViewModel* RunInventory() const;
  void DisSelectAllItem();
  void UpdateSuitState();
  void EquipWeaponAction();
  void CloseBox() const;
  void OnEnterChangeWeapon();
  void OnExitChangeWeapon();
  void SelectMaskEquipmentButton() { SelectEquipmentSlot(*maskEquipment); }
  void SelectBackEquipmentButton() { SelectEquipmentSlot(*backEquipment); }
  void SelectStampEquipmentButton() { SelectEquipmentSlot(*stampEquipment); }
  void SelectEquipmentSlot(const data::EquipmentItemModelWrapper& slot) const;

  Ref<player::IChangeWeaponController> owner;
  bool inRun = false;
  OrderedMap<std::string, std::shared_ptr<data::AttributeItemModel>> attributeDictionary;
  AttributeList characterAttributeList;
  AttributeList extraAttributeList;
  OrderedMap<std::string, std::shared_ptr<data::RuneItemModel>> runeDictionary;
  data::ModelList<data::RuneItemModel> runeItemList;
  SkillWrapper firstSkill, secondSkill, thirdSkill;
  WeaponWrapper firstWeapon, secondWeapon, firearmWeapon;
  EquipmentWrapper maskEquipment, backEquipment, stampEquipment;
  WeaponWrapper currentWeapon;
  EquipmentWrapper currentEquipment;
  EquipmentWrapper targetEquipment;
  player::WeaponPosition selectWeaponPosition = player::WeaponPosition::MainPosition;
  SelectType currentSelectType = SelectType::None;
  data::ItemType changeItemType = data::ItemType::None;
  bool hasEquipment = false;
  CollectionViewLink<data::AttributeItemModel> collectionView{{this, &InGameCharacterViewModel::FilterItem}, nullptr};
  int collectionItemsIndex = 0;
  std::shared_ptr<data::SkillItemModel> selectSkill;
  AttributeList skillAttributeList;
  std::shared_ptr<data::RuneItemModel> selectRune;
  std::shared_ptr<data::WeaponItemModel> selectWeapon;
  std::shared_ptr<data::EquipmentItemModel> selectEquipment;
  AttributeList weaponAttributeList, weaponAffixList, weaponCharacteristicList;
  Ref<engine::ScrollView> scrollRectComponent;
};

}  // namespace screens
