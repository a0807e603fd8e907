/*
 * Holds what the character panel shows: gear slots, skills, runes, attribute rows and the current
 * selection, each bound to the views by name. It serves two owners: with an inventory it is the
 * run's panel, which also builds attribute and skill rows, stores its runes and acts on the hero's
 * suit effect; with another owner it leaves those out. A gear change starts in Offer, which opens
 * the box; an equip command then runs EquipWeaponAction, which fills the slot, tells the owner and
 * answers a waiting pick-up. CloseMessageBox answers the same pick-up with a failure. Init and
 * Release bracket the time in which views can bind to it.
 */
#include "screens/run/character/in_game_character_view_model.h"

#include "combat/characteristics/weapon_characteristic_controller.h"
#include "combat/runes/rune_container.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/player_character.h"
#include "data/saves/game_storage_message.h"
#include "data/texts/localization.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "engine/animation/animator.h"
#include "engine/reflect/format.h"
#include "engine/ui/controls/scroll_view.h"
#include "foundation/binding/model/command.h"
#include "foundation/binding/registry/binding_manager.h"
#include "foundation/serialization/json_extension.h"
#include "player/attributes/game_attribute_container.h"
#include "player/customization/customization_controller.h"
#include "player/input/game_input.h"
#include "player/player_controller.h"
#include "screens/run/inventory/in_game_inventory_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/hints/toast_view_model.h"
#include "shell/level/level_state_machine.h"

namespace screens {

using data::EquipmentItemModel;
using data::EquipmentItemModelWrapper;
using data::ItemType;
using data::WeaponItemModel;
using data::WeaponItemModelWrapper;
using player::WeaponPosition;
using shell::LevelStateMachine;

namespace {

// Both numbers are text ids that are handed to data::Localize.
constexpr int kSelectEmptyEquipText = 42;
constexpr int kRuneListEmptyHint = 44;
// The attribute that the hero's container can force to show as zero, see UpdateAttributeData.
constexpr char kLuckyValue[] = "LuckyValue";
/// The hand's layer of the hero's animator, where a firearm is aimed.
constexpr int kHandLayer = 1;

/// The panel's share of the stored run.
struct SerializeData {
  // Names the field that is written and read back. Serialize and Deserialize both use BindName as
  // the key of this share.
  static void Describe(Type<SerializeData>& type) { type.Fields<&SerializeData::runeList>(); }

  // Rune ids in the order collected; the models are built again from the table on load.
  std::vector<std::string> runeList;
};

// The wrapper exists even for a null model, so the slots can be dereferenced at any time and
// ValidSource tells whether one is filled.
template <class Wrapper, class Model>
std::shared_ptr<Wrapper> Wrap(std::shared_ptr<Model> model) {
  return std::make_shared<Wrapper>(std::move(model));
}

/// A slot that holds nothing.
template <class Wrapper>
std::shared_ptr<Wrapper> Empty() {
  return std::make_shared<Wrapper>();
}

// Turns a missing selection into nullopt, which lets the text getters below tell nothing selected
// apart from a selected item with an empty text.
template <class Model, class Text>
std::optional<std::string> Read(const std::shared_ptr<Model>& model, Text text) {
  return model ? std::optional<std::string>(text(*model)) : std::nullopt;
}

}  // namespace

REGISTER_TYPE(InGameCharacterViewModel, BindableObject);

void InGameCharacterViewModel::Describe(Type<InGameCharacterViewModel>& type) {
  using T = InGameCharacterViewModel;
  DeclareSource(type, BindName);
  // Views find these commands by the string, not by the method's name, so the two can differ, as
  // with EquipmentPosition; changing a string cuts off the views that use it.
  DeclareCommand<&T::EquipMainPosition>(type, "MainPositionCommand");
  DeclareCommand<&T::EquipSecondPosition>(type, "SecondPositionCommand");
  DeclareCommand<&T::EquipFirearmPosition>(type, "FirearmPositionCommand");
  DeclareCommand<&T::EquipEquipment>(type, "EquipmentPosition");
  DeclareCommand<&T::CloseMessageBox>(type, "CloseMessageBoxCommand");
  DeclareCommand<&T::SelectMaskEquipmentButton>(type, "MaskEquipmentCommand");
  DeclareCommand<&T::SelectBackEquipmentButton>(type, "BackEquipmentCommand");
  DeclareCommand<&T::SelectStampEquipmentButton>(type, "StampEquipmentCommand");
  type.Getters<&T::RuneItemList, &T::CharacterAttributeList, &T::ExtraAttributeList, &T::SkillAttributeList,
               &T::WeaponAttributeList, &T::WeaponAffixList, &T::WeaponCharacteristicList, &T::RuneItemListIsEmpty,
               &T::RuneItemListEmptyHint, &T::IsRuneContainer, &T::IsCanScrollLeft, &T::IsCanScrollRight, &T::SkillName,
               &T::SkillDesc, &T::RuneName, &T::RuneDesc, &T::RuneStoryDesc, &T::ExtraAttributeDesc, &T::WeaponCategory,
               &T::WeaponName, &T::SuitName, &T::SuitCountDesc, &T::SuitDesc, &T::SuitEffectEnabled, &T::IsSuit,
               &T::FirstSkill, &T::SecondSkill, &T::ThirdSkill, &T::FirstWeapon, &T::SecondWeapon, &T::FirearmWeapon,
               &T::MaskEquipment, &T::BackEquipment, &T::StampEquipment, &T::CurrentWeapon, &T::CurrentEquipment,
               &T::TargetEquipment, &T::SelectWeaponPosition, &T::CurrentSelectType, &T::ChangeItemType,
               &T::HasEquipment, &T::ScrollRectComponent, &T::CollectionItemsIndex>();
  type.Setters<&T::SetScrollRectComponent, &T::SetCollectionItemsIndex, &T::SetCollectionView>();
}

// Common to both public constructors. It gives each slot and each box wrapper an empty object,
// because later code dereferences them without a null check.
InGameCharacterViewModel::InGameCharacterViewModel(const Ref<player::IChangeWeaponController>& owner, bool inRun)
    : owner(owner), inRun(inRun) {
  InitializeWrapperModel();
  for (WeaponWrapper* slot : {&firstWeapon, &secondWeapon, &firearmWeapon}) *slot = Empty<WeaponItemModelWrapper>();
  for (EquipmentWrapper* slot : {&maskEquipment, &backEquipment, &stampEquipment}) {
    *slot = Empty<EquipmentItemModelWrapper>();
  }
}

// The run's panel. Only this constructor registers a serializer, and only if a run exists, so an
// owner outside a run never stores runes through it.
InGameCharacterViewModel::InGameCharacterViewModel(InGameInventoryViewModel& inventory)
    : InGameCharacterViewModel(Ref<player::IChangeWeaponController>(&inventory), true) {
  BuildAttributeRows(inventory);
  InitializeSkillWrapper();
  if (const auto run = dungeon::DungeonRoomManager::Existing()) run->RegisterSerializer(this);
}

InGameCharacterViewModel::InGameCharacterViewModel(const Ref<player::IChangeWeaponController>& owner)
    : InGameCharacterViewModel(owner, false) {}

InGameCharacterViewModel::~InGameCharacterViewModel() = default;

void InGameCharacterViewModel::Init() {
  using T = InGameCharacterViewModel;
  // While the box kBox is open the level is paused and input is off; these two handlers switch
  // that on entry and exit.
  shell::MessageBoxManager::Instance()->RegisterStateEvent(kBox, {this, &T::OnEnterChangeWeapon},
                                                           {this, &T::OnExitChangeWeapon});
  BindUtility::AddSource(this);
}

// Counterpart of AddSource in Init.
void InGameCharacterViewModel::Release() { BindUtility::RemoveSource(this); }

// Makes one row per attribute id, first from the base ids and then from the extra ids, in the
// order given.
void InGameCharacterViewModel::BuildAttributeRows(const InGameInventoryViewModel& inventory) {
  const auto addRows = [this](const std::vector<std::string>& ids, AttributeList& list) {
    for (const std::string& id : ids) {
      const auto row = data::GameDataSet::Instance().GetAttributeData(id);
      // Ids without table data are passed over. An id in both lists gets a row in the first only,
      // since the dictionary already holds it by the second pass.
      if (!row || attributeDictionary.Contains(id)) continue;
      const auto model =
          std::make_shared<data::AttributeItemModel>(data::AttributeItemModel::Look{.attributeID = id,
                                                                                    .name = row->AttributeName,
                                                                                    .description = row->AttributeDesc,
                                                                                    .valueFormater = row->Formatter});
      // The dictionary and the list share one model, so a value set through the dictionary in
      // UpdateAttributeData is the one that the list shows.
      attributeDictionary[id] = model;
      list.Add(model);
    }
  };
  addRows(inventory.BaseAttributeIDs(), characterAttributeList);
  addRows(inventory.ExtraAttributeIDs(), extraAttributeList);
}

// Fills the skill slots from the player's chosen loadout. The first skill is built from the table
// alone, while the second and third need an entry among the bag's skills.
void InGameCharacterViewModel::InitializeSkillWrapper() {
  const data::BagManager& bag = data::BagManager::Instance();
  const auto loadout = bag.SkillConfigDictionary().GetOr(data::PlayerCharacter::Instance().SkillConfigID());
  if (!loadout) return;
  const auto select = [this](const std::shared_ptr<data::SkillItemModel>& skill) {
    // The command belongs to the skill it selects, so it keeps only a weak pointer to it and does
    // nothing once the skill is gone.
    skill->SetSelectCommand(MakeCommand(this, [this, skill = std::weak_ptr(skill)] {
      if (const auto chosen = skill.lock()) OnSelectSkill(chosen);
    }));
    return Wrap<data::SkillItemModelWrapper>(skill);
  };
  const std::string& first = loadout->FirstSkill();
  if (first.empty()) {
    SetFirstSkill(Empty<data::SkillItemModelWrapper>());
  } else {
    const auto row = data::GameDataSet::Instance().GetSkillItemData(first);
    if (!row) return;
    SetFirstSkill(select(std::make_shared<data::SkillItemModel>(row, true)));
  }
  const std::pair<const std::string&, void (InGameCharacterViewModel::*)(SkillWrapper)> others[] = {
      {loadout->SecondSkill(), &InGameCharacterViewModel::SetSecondSkill},
      {loadout->ThirdSkill(), &InGameCharacterViewModel::SetThirdSkill}};
  for (const auto& [id, set] : others) {
    // An empty id means an unused slot: it gets an empty wrapper and the loop goes on to the next
    // slot.
    if (id.empty()) {
      (this->*set)(Empty<data::SkillItemModelWrapper>());
      continue;
    }
    const auto owned = bag.SkillDictionary().GetOr(id);
    if (!owned) return;
    (this->*set)(select(std::make_shared<data::SkillItemModel>(owned->NestData(), owned->NestMessage())));
  }
}

void InGameCharacterViewModel::InitializeWrapperModel() {
  currentWeapon = Empty<WeaponItemModelWrapper>();
  currentEquipment = Empty<EquipmentItemModelWrapper>();
  targetEquipment = Empty<EquipmentItemModelWrapper>();
}

// Null unless the panel was built for a run and its owner is still there. Callers use that null as
// the test for being outside a run.
InGameInventoryViewModel* InGameCharacterViewModel::RunInventory() const {
  return inRun && owner ? dynamic_cast<InGameInventoryViewModel*>(owner.Get()) : nullptr;
}

std::string InGameCharacterViewModel::RuneItemListEmptyHint() const { return data::Localize(kRuneListEmptyHint); }

// Needs enough runes to fill the view and an index that has left the start.
bool InGameCharacterViewModel::IsCanScrollLeft() const {
  return runeItemList.Count() >= kRunesInSight && collectionItemsIndex > 0;
}

// The last index that can still scroll is the count minus kRunesInSight. With exactly
// kRunesInSight runes the bound is 1, so index 0 may scroll right and index 1 may not.
bool InGameCharacterViewModel::IsCanScrollRight() const {
  return runeItemList.Count() >= kRunesInSight && collectionItemsIndex < runeItemList.Count() - (kRunesInSight - 1);
}

void InGameCharacterViewModel::SetCollectionItemsIndex(int value) {
  // An unchanged value ends here. Otherwise both scroll flags are announced, as they are computed
  // from the index and have no setter of their own.
  if (!SetProperty(collectionItemsIndex, value)) return;
  NotifyPropertyChanged("IsCanScrollLeft");
  NotifyPropertyChanged("IsCanScrollRight");
}

std::optional<std::string> InGameCharacterViewModel::SkillName() const {
  return Read(selectSkill, [](const auto& skill) {
    return Format(data::Localize("SkillLevel.Named"), skill.ItemName(), skill.Level());
  });
}
std::optional<std::string> InGameCharacterViewModel::SkillDesc() const {
  return Read(selectSkill, [](const auto& skill) { return skill.Description(); });
}
std::optional<std::string> InGameCharacterViewModel::RuneName() const {
  return Read(selectRune, [](const auto& rune) { return rune.ItemName(); });
}
std::optional<std::string> InGameCharacterViewModel::RuneDesc() const {
  return Read(selectRune, [](const auto& rune) { return rune.Description(); });
}
std::optional<std::string> InGameCharacterViewModel::RuneStoryDesc() const {
  return Read(selectRune, [](const auto& rune) { return rune.StoryShotDesc(); });
}
// Has three outcomes: nullopt with no rune selected, an empty string for a rune collected without
// the extra attribute, and the table's text for one collected with it.
std::optional<std::string> InGameCharacterViewModel::ExtraAttributeDesc() const {
  return Read(selectRune, [](const auto& rune) {
    return rune.IsAddExtraAttribute() ? rune.NestData()->ExtraAttributeDesc : std::string();
  });
}
std::optional<std::string> InGameCharacterViewModel::WeaponCategory() const {
  return Read(selectWeapon, [](const auto& weapon) { return weapon.CategoryName(); });
}
std::optional<std::string> InGameCharacterViewModel::WeaponName() const {
  return Read(selectWeapon, [](const auto& weapon) { return weapon.ItemName(); });
}
std::optional<std::string> InGameCharacterViewModel::SuitName() const {
  return Read(selectEquipment, [](const auto& piece) { return piece.SuitName(); });
}
std::optional<std::string> InGameCharacterViewModel::SuitCountDesc() const {
  return Read(selectEquipment, [](const auto& piece) { return piece.SuitCountDesc(); });
}
std::optional<std::string> InGameCharacterViewModel::SuitDesc() const {
  return Read(selectEquipment, [](const auto& piece) { return piece.SuitDesc(); });
}

// Takes weapons as main, second, firearm and equipment as mask, back, stamp; the order of the
// arrays is the only link to the slots.
void InGameCharacterViewModel::FillSlots(std::array<std::shared_ptr<WeaponItemModel>, 3> weapons,
                                         std::array<std::shared_ptr<EquipmentItemModel>, 3> equipment) {
  SetFirstWeapon(Wrap<WeaponItemModelWrapper>(weapons[0]));
  SetSecondWeapon(Wrap<WeaponItemModelWrapper>(weapons[1]));
  SetFirearmWeapon(Wrap<WeaponItemModelWrapper>(weapons[2]));
  SetMaskEquipment(Wrap<EquipmentItemModelWrapper>(equipment[0]));
  SetBackEquipment(Wrap<EquipmentItemModelWrapper>(equipment[1]));
  SetStampEquipment(Wrap<EquipmentItemModelWrapper>(equipment[2]));
  // Comes last because the suit count compares all three equipment slots.
  UpdateSuitState();
}

// Handles only the three weapon positions and ignores the others. It changes the display alone:
// neither the owner nor a waiting pick-up hears of it.
void InGameCharacterViewModel::ShowInSlot(WeaponPosition position, const std::shared_ptr<WeaponItemModel>& model) {
  switch (position) {
    case WeaponPosition::MainPosition:
      return SetFirstWeapon(Wrap<WeaponItemModelWrapper>(model));
    case WeaponPosition::SecondPosition:
      return SetSecondWeapon(Wrap<WeaponItemModelWrapper>(model));
    case WeaponPosition::GunPosition:
      return SetFirearmWeapon(Wrap<WeaponItemModelWrapper>(model));
    default:
      return;
  }
}

// Prepares the box for one item and opens it. Equipment is set beside the piece now worn in the
// same slot; a weapon or firearm is shown by itself, since its position is chosen in the box.
void InGameCharacterViewModel::Offer(const std::shared_ptr<WeaponItemModel>& model) {
  if (!model) return;
  if (const auto piece = std::dynamic_pointer_cast<EquipmentItemModel>(model)) {
    SetCurrentEquipment(Wrap<EquipmentItemModelWrapper>(piece));
    // A type that is neither Mask nor Cloak is compared with the stamp slot.
    const EquipmentItemModelWrapper& worn = piece->EquipmentType() == data::EquipmentType::Mask    ? *maskEquipment
                                            : piece->EquipmentType() == data::EquipmentType::Cloak ? *backEquipment
                                                                                                   : *stampEquipment;
    // The target is replaced only when the slot is filled, so HasEquipment is what says whether
    // there is a worn piece to compare with.
    if (worn.ValidSource()) SetTargetEquipment(Wrap<EquipmentItemModelWrapper>(worn.SourceModel()));
    SetHasEquipment(worn.ValidSource());
  } else {
    SetCurrentWeapon(Wrap<WeaponItemModelWrapper>(model));
  }
  // CloseMessageBox reads this type to decide which wrapper holds the refused item, so it has to
  // match the wrapper set above.
  SetChangeItemType(model->ItemType());
  shell::MessageBoxManager::Instance()->Open(kBox);
}

// Answers a pick-up at most once. After an equip the callback is gone, so a later close does not
// report a failure for an item that was taken.
void InGameCharacterViewModel::AnswerPickUp(player::PickItemResult result, int instanceID) {
  // Cleared before the call: the caller may pick up again from within it.
  if (const auto answer = std::exchange(ChangeResult, nullptr)) answer(result, instanceID);
}

// Clears the marks but keeps the pointers. Selected equipment needs no line of its own, because
// UpdateSelectWeapon stores it in selectWeapon too.
void InGameCharacterViewModel::DisSelectAllItem() {
  if (selectWeapon) selectWeapon->SetIsSelected(false);
  if (selectRune) selectRune->SetIsSelected(false);
  if (selectSkill) selectSkill->SetIsSelected(false);
}

void InGameCharacterViewModel::OnSelectSkill(const std::shared_ptr<data::SkillItemModel>& skill) {
  // Both parts are needed: after a rune was chosen, the same skill is still in selectSkill, yet
  // clicking it must switch the panel back to skills.
  if (currentSelectType == SelectType::Skill && skill == selectSkill) return;
  SetCurrentSelectType(SelectType::Skill);
  // Has to run before selectSkill is replaced, or the old skill would keep its selected mark.
  DisSelectAllItem();
  selectSkill = skill;
  if (skill) {
    skill->SetIsSelected(true);
    skillAttributeList.Clear();
    skill->PushItemAttributeDetails(skillAttributeList);
  }
  NotifyAllPropertiesChanged();
}

// Works like OnSelectSkill, without an attribute list to refill. A null rune leaves the panel on
// the rune type with nothing selected.
void InGameCharacterViewModel::OnSelectRune(const std::shared_ptr<data::RuneItemModel>& rune) {
  if (currentSelectType == SelectType::Rune && rune == selectRune) return;
  SetCurrentSelectType(SelectType::Rune);
  DisSelectAllItem();
  selectRune = rune;
  if (rune) rune->SetIsSelected(true);
  NotifyAllPropertiesChanged();
}

// Selects a weapon, firearm or piece of equipment. It has no guard against repeats, so choosing
// the same item again rebuilds its lists and shows it on the hero once more.
void InGameCharacterViewModel::UpdateSelectWeapon(const std::shared_ptr<WeaponItemModel>& model) {
  if (!model) return;
  DisSelectAllItem();
  selectWeapon = model;
  model->SetIsSelected(true);
  if (model->ItemType() == ItemType::Equipment) {
    SetCurrentSelectType(SelectType::Equipment);
    selectEquipment = std::dynamic_pointer_cast<EquipmentItemModel>(model);
  } else {
    SetCurrentSelectType(SelectType::Weapon);
  }
  // The lists are reused between items, so the last item's lines must go before the new ones are
  // pushed.
  for (AttributeList* list : {&weaponAttributeList, &weaponAffixList, &weaponCharacteristicList}) list->Clear();
  model->PushBaseAttributeDetails(weaponAttributeList);
  model->PushAffixDetails(weaponAffixList);
  model->PushCharacteristicDetails(weaponCharacteristicList);
  DoChangePlayerWeapon(model);
  NotifyAllPropertiesChanged();
}

// Shows the selected item on the hero: a firearm turns the gun on and plays the aiming state, a
// weapon turns it off and goes into the hand. Equipment changes nothing here, and without a hero
// the call does nothing.
void InGameCharacterViewModel::DoChangePlayerWeapon(const std::shared_ptr<WeaponItemModel>& model) {
  const auto hero = player::PlayerController::Existing();
  if (!model || !hero) return;
  const Ref<player::CustomizationController> outfit = hero->customization;
  switch (model->ItemType()) {
    case ItemType::Firearm:
      outfit->SetEnableGun(true);
      hero->Animator()->Play("Shoot", kHandLayer, 0);
      return;
    case ItemType::Weapon:
      outfit->SetEnableGun(false);
      hero->Animator()->Play("Null", kHandLayer, 0);
      outfit->ChangeWeapon(model);
      hero->NotifyCurrentWeaponChanged();
      // Runs after the weapon has changed, so that the rows are filled from the attributes as they
      // stand with the new weapon.
      if (hero->AttributeContainer()) UpdateAttributeData(*hero->AttributeContainer());
      return;
    default:
      return;
  }
}

void InGameCharacterViewModel::UpdateAttributeData(player::GameAttributeContainer& container) {
  // In a run the rows are filled only while the menu is entered. Before that the container is just
  // remembered in cachedContainer and no row is touched.
  if (const auto* inventory = RunInventory(); inventory && !inventory->EnterMenu()) {
    cachedContainer = &container;
    return;
  }
  cachedContainer = nullptr;
  for (const auto& [id, value] : container.AttributeDictionary()) {
    const auto row = attributeDictionary.GetOr(id);
    // The container may hold attributes that have no row in this panel; those are not shown.
    if (!row) continue;
    row->SetVisibleInView(true);
    // A value shows as 0 when it is negligible, or when it is LuckyValue and the container's flag
    // is set: a LuckyValue of 5 then reads 0, while other attributes keep their values.
    const bool zero = (id == kLuckyValue && container.zeroLuckyValue) || data::AttributeItemModel::IsNegligible(value);
    row->UpdateRunningTimeData(zero ? 0 : value, 0, false);
  }
  RefreshCollectionView();
}

// Recounts the suit over the three equipment slots and, in a run, passes the result to the hero.
// It has to follow each change of an equipment slot.
void InGameCharacterViewModel::UpdateSuitState() {
  EquipmentWrapper* const slots[] = {&maskEquipment, &backEquipment, &stampEquipment};
  for (int i = 0; i < 3; ++i) {
    const EquipmentItemModelWrapper& slot = **slots[i];
    if (!slot.ValidSource()) continue;
    // The remainder picks the two other slots: for i = 0 they are 1 and 2, for i = 1 they are 2
    // and 0, for i = 2 they are 0 and 1.
    const EquipmentItemModelWrapper& a = **slots[(i + 1) % 3];
    const EquipmentItemModelWrapper& b = **slots[(i + 2) % 3];
    slot.SourceModel()->UpdateSuitCount(*a.SourceModel(), *b.SourceModel());
  }
  NotifyPropertyChanged("SuitEffectEnabled");
  NotifyPropertyChanged("SuitCountDesc");
  const EquipmentItemModel& mask = *maskEquipment->SourceModel();
  // Read after the loop, since that updates the mask's count. The mask alone supplies the suit's
  // id, and an empty id is passed on when its effect is not enabled.
  const std::string suit = maskEquipment->ValidSource() && mask.SuitEffectEnabled() ? mask.SuitAttributeID() : "";
  // Outside a run the counts and texts are refreshed, but the hero's characteristics are left
  // alone.
  if (!RunInventory()) return;
  if (const auto hero = player::PlayerController::Existing(); hero && hero->characteristicController) {
    hero->characteristicController->SetSuitEquipmentCharacteristic(suit, true);
  }
}

// Empties one equipment slot; a weapon position leaves the slots as they are. The owner is not
// notified, and the recount that follows lets the hero's suit effect change with the lost piece.
void InGameCharacterViewModel::UnEquipSuit(WeaponPosition position) {
  switch (position) {
    case WeaponPosition::CloakPosition:
      SetBackEquipment(Empty<EquipmentItemModelWrapper>());
      break;
    case WeaponPosition::StampPosition:
      SetStampEquipment(Empty<EquipmentItemModelWrapper>());
      break;
    case WeaponPosition::MaskPosition:
      SetMaskEquipment(Empty<EquipmentItemModelWrapper>());
      break;
    default:
      break;
  }
  UpdateSuitState();
  NotifyAllPropertiesChanged();
}

// Adds a rune to the dictionary, the shown list and the hero's effects. It serves both a fresh
// pick-up and the reload of a stored run.
void InGameCharacterViewModel::OnCollectRunes(const std::string& itemID, bool isViewAdExtra) {
  // A rune is held once per id; a second one is refused before its effect could be added twice.
  if (runeDictionary.Contains(itemID)) return Log::Warning("Add item multiple times");
  const auto row = data::GameDataSet::Instance().GetRuneData(itemID);
  if (!row) return Log::Error("No rune {0}", itemID);
  const auto rune = std::make_shared<data::RuneItemModel>(row);
  rune->SetIsAddExtraAttribute(isViewAdExtra);
  rune->SetSelectCommand(MakeCommand(this, [this, chosen = std::weak_ptr(rune)] {
    if (const auto held = chosen.lock()) OnSelectRune(held);
  }));
  runeDictionary[itemID] = rune;
  runeItemList.Add(rune);
  // Without a rune container the rune is still listed, just without an effect.
  if (const auto runes = combat::RuneContainer::Existing()) runes->AddRuneEffect(rune);
  NotifyPropertyChanged("IsRuneContainer");
  // The component is set by a view, so it may not be there yet. Horizontal scrolling turns on once
  // kScrollingRunes runes are held.
  if (scrollRectComponent) scrollRectComponent->SetHorizontal(runeItemList.Count() >= kScrollingRunes);
}

// Undoes OnCollectRunes using the very model that was added, which is looked up before it leaves
// the dictionary. An unknown id is ignored.
void InGameCharacterViewModel::OnRemoveRune(const std::string& itemID) {
  const auto rune = runeDictionary.GetOr(itemID);
  if (!rune) return;
  runeDictionary.Remove(itemID);
  runeItemList.Remove(rune);
  if (const auto runes = combat::RuneContainer::Existing()) runes->RemoveRuneEffect(rune);
  NotifyPropertyChanged("IsRuneContainer");
}

// Either object may be absent, so each is checked by itself; OnExitChangeWeapon reverses both
// steps.
void InGameCharacterViewModel::OnEnterChangeWeapon() {
  if (const auto level = LevelStateMachine::Existing()) level->ChangeState(LevelStateMachine::kPauseState);
  if (const auto input = player::GameInput::Existing()) input->SetEnableInput(false);
}

void InGameCharacterViewModel::OnExitChangeWeapon() {
  if (const auto level = LevelStateMachine::Existing()) level->ChangeState(LevelStateMachine::kNormalState);
  if (const auto input = player::GameInput::Existing()) input->SetEnableInput(true);
}

void InGameCharacterViewModel::EquipMainPosition() {
  // EquipWeaponAction takes its target from this property, so the position has to be set first.
  // The two commands that follow keep the same order.
  SetSelectWeaponPosition(WeaponPosition::MainPosition);
  EquipWeaponAction();
  CloseBox();
}

void InGameCharacterViewModel::EquipSecondPosition() {
  SetSelectWeaponPosition(WeaponPosition::SecondPosition);
  EquipWeaponAction();
  CloseBox();
}

void InGameCharacterViewModel::EquipFirearmPosition() {
  SetSelectWeaponPosition(WeaponPosition::GunPosition);
  EquipWeaponAction();
  CloseBox();
}

// The player picks no position for equipment, as the type of the offered piece decides its slot.
void InGameCharacterViewModel::EquipEquipment() {
  switch (currentEquipment->SourceModel()->EquipmentType()) {
    case data::EquipmentType::Mask:
      SetSelectWeaponPosition(WeaponPosition::MaskPosition);
      break;
    case data::EquipmentType::Cloak:
      SetSelectWeaponPosition(WeaponPosition::CloakPosition);
      break;
    case data::EquipmentType::Stamp:
      SetSelectWeaponPosition(WeaponPosition::StampPosition);
      break;
  }
  EquipWeaponAction();
  CloseBox();
}

// Puts the offered item into the slot named by selectWeaponPosition, then informs the suit state,
// the owner and the waiting pick-up in that order. Weapon positions take the item from
// currentWeapon, all others from currentEquipment.
void InGameCharacterViewModel::EquipWeaponAction() {
  const WeaponPosition position = selectWeaponPosition;
  const bool isGear = position == WeaponPosition::MainPosition || position == WeaponPosition::SecondPosition ||
                      position == WeaponPosition::GunPosition;
  std::shared_ptr<WeaponItemModel> chosen;
  int previous = 0;
  if (isGear) {
    chosen = currentWeapon->SourceModel();
    WeaponWrapper& slot = position == WeaponPosition::MainPosition     ? firstWeapon
                          : position == WeaponPosition::SecondPosition ? secondWeapon
                                                                       : firearmWeapon;
    // Read before the slot is overwritten, as the pick-up's answer needs the id of the item that
    // was replaced. An empty slot gives 0.
    previous = slot->ValidSource() ? slot->SourceModel()->InstanceID() : 0;
    slot = Wrap<WeaponItemModelWrapper>(chosen);
  } else {
    const auto piece = currentEquipment->SourceModel();
    chosen = piece;
    EquipmentWrapper& slot = position == WeaponPosition::MaskPosition    ? maskEquipment
                             : position == WeaponPosition::StampPosition ? stampEquipment
                                                                         : backEquipment;
    previous = slot->ValidSource() ? slot->SourceModel()->InstanceID() : 0;
    slot = Wrap<EquipmentItemModelWrapper>(piece);
  }
  // The flag is cleared only when a firearm is equipped: for other positions the left side is
  // false and the exchange does not run.
  const bool newFirearm = position == WeaponPosition::GunPosition && std::exchange(isNewFirearm, false);
  // Needs the new piece already in its slot, or the count would still be that of the old one.
  UpdateSuitState();
  // The owner hears of the change before the pick-up is answered, so it knows the new item by the
  // time the old one is reported as replaced.
  if (owner) owner->NotifyChangeWeapon.Raise(position, chosen, newFirearm);
  AnswerPickUp(player::PickItemResult::Replace, previous);
  // The slot was assigned directly and not through its setter, so this call is what tells the
  // views.
  NotifyAllPropertiesChanged();
}

// Leaves the slots unchanged and answers a waiting pick-up with a failure and the id of the
// offered item, taken from the wrapper that Offer filled.
void InGameCharacterViewModel::CloseMessageBox() {
  int offered = 0;
  switch (changeItemType) {
    case ItemType::Weapon:
    case ItemType::Firearm:
      offered = currentWeapon->SourceModel()->InstanceID();
      break;
    case ItemType::Equipment:
      offered = currentEquipment->SourceModel()->InstanceID();
      break;
    default:
      // Another type matters only if a pick-up is waiting; that one is still answered, with id 0.
      if (ChangeResult) Log::Error("Unhandled type");
      break;
  }
  AnswerPickUp(player::PickItemResult::Fail, offered);
  CloseBox();
}

void InGameCharacterViewModel::CloseBox() const { shell::MessageBoxManager::Instance()->CloseCurrentMessagebox(true); }

// A filled slot runs the piece's own select command, so the button does the same as choosing the
// piece elsewhere. An empty slot shows a toast instead.
void InGameCharacterViewModel::SelectEquipmentSlot(const EquipmentItemModelWrapper& slot) const {
  if (!slot.ValidSource()) return shell::ShowToast(data::Localize(kSelectEmptyEquipText));
  if (const auto select = slot.SourceModel()->SelectCommand()) select->Execute();
}

void InGameCharacterViewModel::Serialize(data::GameStorageMessage& storage) {
  // Without runes no share is written at all.
  if (runeItemList.Count() == 0) return;
  SerializeData stored;
  // Only the ids are kept, in list order, which is the order in which Deserialize collects them
  // again.
  for (const auto& rune : runeItemList) stored.runeList.push_back(rune->ItemID());
  storage.StoreShare(BindName, stored);
}

void InGameCharacterViewModel::Deserialize(const data::GameStorageMessage& storage) {
  const auto stored = storage.RestoreShare<SerializeData>(BindName, "The stored run's runes are dropped");
  if (!stored) return;
  // Goes through OnCollectRunes so that the list, the commands and the effects are rebuilt
  // together. The extra attribute mark is not stored, so it comes back as false, and an id that
  // the table no longer has is logged and left out.
  for (const std::string& id : stored->runeList) OnCollectRunes(id, false);
}

}  // namespace screens
