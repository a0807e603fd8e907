/*
 * Holds the steps by which a saved player, inventory and state change when something is gained,
 * learned or spent. Several of them go through Obtain, which finds or makes the record under an
 * item id, and then change that record in place. Callers must know which steps check ownership
 * themselves and which, like SpendFragment, leave the check to them.
 */
#include "data/saves/documents.h"

#include "data/config/rows/hero_rows.h"
#include "data/config/rows/weapon_rows.h"
#include "foundation/logging/logger.h"

namespace data {
namespace {

const EngineLogger logger(typeid(Inventory));

/// The record under `itemID`. One that has to be made is added, and marked as new where it can be.
template <class T>
T& Obtain(RecordMap<std::string, T>& records, const std::string& itemID) {
  // The reference is to the record that the dictionary holds, so what callers set on it changes
  // the document.
  if (const std::shared_ptr<T>* held = records.Find(itemID)) return **held;
  T& record = *records.Add(itemID, std::make_shared<T>());
  record.SetItemID(itemID);
  // HandbookItem has such a flag and is marked, while TalentItem has none and is left as it is.
  if constexpr (requires { record.IsNew(); }) record.SetIsNew(true);
  return record;
}

template <class T>
void RaiseCount(T& record, int count) {
  record.SetCount(record.Count() + count);
}

void Learn(TalentItem& talent, MissionState state, int points) {
  // Points add up, but the state is replaced by the given one, whatever it was before.
  RaiseCount(talent, points);
  talent.SetState(state);
}

}  // namespace

REGISTER_TYPE(Player);
REGISTER_TYPE(Inventory);
REGISTER_TYPE(State);

void Player::Deserialize(NetBuffer& buffer) {
  // Copied first, because reading the buffer can overwrite the field.
  const std::string storedRun = StorageData();
  try {
    PlayerMessage::Deserialize(buffer);
  } catch (...) {
    // A read that fails midway may already have replaced the run, so it is put back here too
    // before the error goes on.
    SetStorageData(storedRun);
    throw;
  }
  SetStorageData(storedRun);
}

std::shared_ptr<WeaponItem> Inventory::AddWeapon(const WeaponItemData& itemData) {
  // The key is generated against the weapons held now, so this weapon must be added before the
  // next key is generated.
  const auto weapon = NetworkObjectUtility::CreateObject<WeaponItem>(NetworkObjectUtility::GenerateKey(WeaponItems()));
  weapon->SetItemID(itemData.ItemID);
  weapon->SetLevel(itemData.InitLevel);
  weapon->SetIsNew(true);
  AddWeapon(weapon);
  return weapon;
}

void Inventory::AddWeapon(const std::shared_ptr<WeaponItem>& item) {
  if (!WeaponItems().TryAdd(item->InstanceID(), item)) logger.Error("Duplicate instance id");
}

std::shared_ptr<WeaponTemplateItem> Inventory::AddWeaponTemplate(const WeaponTemplateItemData& itemData) {
  // Without this check, Obtain would return the owned record and its level would fall back to
  // InitLevel.
  if (WeaponTemplateItems().Contains(itemData.ItemID)) return nullptr;
  WeaponTemplateItem& proficiency = Obtain(WeaponTemplateItems(), itemData.ItemID);
  proficiency.SetProficiencyLevel(itemData.InitLevel);
  return Share(&proficiency);
}

void Inventory::AddSkillCard(const SkillItemData& item, int number) {
  // Asked before Obtain, which adds a missing record and would make every skill look owned.
  const bool owned = SkillItems().Contains(item.ItemID);
  SkillItem& skill = Obtain(SkillItems(), item.ItemID);
  if (!owned) skill.SetLevel(1);
  // Three cards of a new skill leave a number of 2, and three more make it 5.
  skill.SetNumber(owned ? skill.Number() + number : number - 1);
}

void Inventory::AddFragment(const std::shared_ptr<FragmentItem>& fragment) {
  // The first fragment of an id becomes the stack, and a later one only adds its number: 5 held
  // and 3 given make 8.
  if (FragmentItems().TryAdd(fragment->ItemID(), fragment)) return;
  FragmentItem& stack = *FragmentItems().At(fragment->ItemID());
  stack.SetNumber(stack.Number() + fragment->Number());
}

void Inventory::AddFragment(const std::string& itemID, int number) {
  const auto fragment = std::make_shared<FragmentItem>();
  fragment->SetItemID(itemID);
  fragment->SetNumber(number);
  AddFragment(fragment);
}

void Inventory::AddStelaItem(const std::string& itemID, int number) {
  RaiseCount(Obtain(StelaItems(), itemID), number);
}

bool Inventory::AddCharacterItem(const CharacterItemData& itemData) {
  // Leaving here keeps the level and the talents of a hero that is already owned.
  if (CharacterItems().Contains(itemData.ItemID)) return false;
  CharacterItem& character = Obtain(CharacterItems(), itemData.ItemID);
  character.SetLevel(1);
  character.SetUsedTalentPoint(1);
  // Has to follow Obtain, since AddTalentItem looks the character up in the dictionary. The point
  // given here is the one counted as used above.
  return AddTalentItem(itemData.ItemID, itemData.InitTalentID, MissionState::Completed, 1);
}

bool Inventory::AddTalentItem(std::string_view characterItemID, const std::string& itemID, MissionState state,
                              int count) {
  const auto character = CharacterItems().GetOr(characterItemID);
  if (character) Learn(Obtain(character->Talents(), itemID), state, count);
  return character != nullptr;
}

std::shared_ptr<WeaponItem> Inventory::GetWeaponItemByItemID(std::string_view itemID) const {
  for (const auto& [instanceID, weapon] : WeaponItems()) {
    if (weapon->ItemID() == itemID) return weapon;
  }
  return nullptr;
}

std::shared_ptr<TalentItem> Inventory::GetTalentItem(std::string_view characterItemID,
                                                     std::string_view talentID) const {
  const auto character = CharacterItems().GetOr(characterItemID);
  // Null stands both for a character that is not owned and for a talent that has no record.
  return character ? character->Talents().GetOr(talentID) : nullptr;
}

int Inventory::GetPowerUpItemCount() const {
  int count = 0;
  // Sums the numbers, not the stacks: stacks of 3 and 4 give 7.
  for (const auto& [instanceID, stack] : PowerUpItems()) count += stack->Number();
  return count;
}

bool Inventory::CanAffordFragment(std::string_view itemID, int number) const {
  const auto stack = FragmentItems().GetOr(itemID);
  // Without a stack the answer is false, even for a number of 0.
  return stack && stack->Number() >= number;
}

void Inventory::SpendFragment(std::string_view itemID, int number) {
  FragmentItem& stack = *FragmentItems().At(itemID);
  // Nothing stops at 0 here: spending 5 from a stack of 2 would leave -3, which FaultOf reports as
  // a fault. A stack that reaches 0 stays in the dictionary.
  stack.SetNumber(stack.Number() - number);
}

void Inventory::Clear() {
  WeaponItems().Clear();
  FragmentItems().Clear();
  WeaponTemplateItems().Clear();
}

void State::AddTalentItem(const std::string& itemID, MissionState state) {
  Learn(Obtain(TalentItems(), itemID), state, 1);
}

void State::AddHandbookItem(const std::string& itemID, int count) {
  RaiseCount(Obtain(HandbookItems(), itemID), count);
}

void State::AddStelaChapterItem(const std::string& itemID, MissionState state) {
  // A second call overwrites the state, unlike the counts above, which add up.
  Obtain(StelaChapterItems(), itemID).SetState(state);
}

void Version::Describe(Type<Version>& type) { type.Fields<&Version::saveVersion>(); }

void Metadata::Describe(Type<Metadata>& type) {
  type.Fields<&Metadata::playerDocVersion, &Metadata::inventoryDocVersion, &Metadata::stateDocVersion,
              &Metadata::versionDocVersion>();
}

void NewUserData::Describe(Type<NewUserData>& type) {
  // These pointers start as null, unlike those of the cloud packages, so a document is there only
  // once it has been set.
  type.Fields<&NewUserData::player, &NewUserData::inventory, &NewUserData::state, &NewUserData::version>();
}

}  // namespace data
