/*
 * Runs the player's four skill slots and the one passive that the first slot may supply.
 * Initialize passes skill ids through ChangeSkill to LoadSkill, which builds a skill, initializes
 * it and points the slot's lasting model wrapper at the skill's own model. Each frame OnFrame ages
 * the combo window, turns at most one button press into that model's take command, then steps the
 * loaded skills. AddTakeSkillCount and SetCriticalTimes keep the counters behind the Hourglass
 * rune and the cost discount.
 */
#include "combat/skills/skill_controller.h"

#include <cmath>

#include "combat/runes/rune_container.h"
#include "combat/skills/character_state_skill.h"
#include "combat/skills/state_driven_skill.h"
#include "data/config/attribute_type.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/player_character.h"
#include "data/models/items/skill_item_model.h"
#include "engine/scene/templates.h"
#include "player/customization/customization_controller.h"
#include "player/input/game_input.h"
#include "player/player_controller.h"

namespace combat {

REGISTER_TYPE(SkillController, BindableBehaviour, IProxyInitialize);
REGISTER_TYPE(PassiveSkillController, Component);

void SkillController::Describe(Type<SkillController>& type) {
  using T = SkillController;
  DeclareSource(type, BindName);
  type.Fields<&T::owner, &T::debugSkillName, &T::rollSkillName, &T::skillComboTime, &T::addRuneSkillTimes, &T::comboCD,
              &T::bladeCycloneSkillCostRatio, &T::bladeCycloneSkillMinCost, &T::enableDebug>();
  type.Getters<&T::SkillModel, &T::SecondSkillModel, &T::ThirdSkillModel, &T::RollSkillModel, &T::CriticalTimes,
               &T::BladeCyclnePassiveEnergyCost, &T::PassiveEnergyCostHintActive>();
}

void SkillController::OnWake() { timer = Timer(skillComboTime); }

void SkillController::OnDestroy() {
  for (const SkillPosition position :
       {SkillPosition::First, SkillPosition::Second, SkillPosition::Third, SkillPosition::Roll}) {
    if (const Ref<ISkill> skill = SlotAt(position).skill) skill->Release();
  }
}

// The first skill belongs to the current character, the second and third to the saved loadout;
// without external data the debug names supply all three. The roll comes from rollSkillName either
// way.
void SkillController::Initialize() {
  const data::PlayerCharacter& records = data::PlayerCharacter::Instance();
  if (owner && owner->customization && owner->customization->useExternalData) {
    const auto& loadouts = data::BagManager::Instance().SkillConfigDictionary();
    const auto* loadout = loadouts.Find(records.SkillConfigID());
    const auto character = data::GameDataSet::Instance().GetCharacterItemData(records.CurrentCharacter());
    // A missing character or loadout yields an empty id, which empties the slot instead of leaving
    // its former skill.
    ChangeSkill(character ? character->SkillID : "", SkillPosition::First);
    ChangeSkill(loadout ? (*loadout)->SecondSkill() : "", SkillPosition::Second);
    ChangeSkill(loadout ? (*loadout)->ThirdSkill() : "", SkillPosition::Third);
  } else {
    data::GameDataSet::Instance().Init();
    for (int slot = 0; slot < 3; ++slot)
      ChangeSkill(slot < std::ssize(debugSkillName) ? debugSkillName[slot] : "", static_cast<SkillPosition>(slot));
  }
  ChangeSkill(rollSkillName, SkillPosition::Roll);
  // Sampled here and not refreshed by NotifyAttrributeChanged; while it is false, SetCriticalTimes
  // ignores its writes.
  bladeCyclnePassiveActive = owner && owner->Attribute(data::AttributeType::BladeCyclonePassiveSkill) > 0;
}

void SkillController::ChangeSkill(std::string_view skillID, SkillPosition position) {
  const int number = static_cast<int>(position);
  // SlotAt and ModelAt send any unlisted position to the roll, so an out-of-range value must stop
  // here or it would replace the roll skill.
  if (number < 0 || number > 3) return;
  Slot& slot = SlotAt(position);
  LoadSkill(skillID, slot, ModelAt(position));
  // Only the first slot feeds the passive holder. After a failed load the slot still has its old
  // skill, and the same passive is handed over again.
  if (position != SkillPosition::First || !slot.skill) return;
  const Ref<IPassiveSkill> passive = Ref<ISkill>(slot.skill).As<IPassiveSkill>();
  const Ref<PassiveSkillController> holder = PassiveSkillController::Existing();
  if (passive && holder) holder->SetPassiveSkill(passive);
}

Ref<ISkill> SkillController::Skill(SkillPosition position) const { return SlotAt(position).skill; }

std::shared_ptr<BaseCharacterStateSkill> SkillController::GetScriptableSkill(std::string_view name,
                                                                             std::string_view path) {
  return Assets::Load<BaseCharacterStateSkill>(std::string(path) + std::string(name));
}

Ref<BaseStateDrivenSkill> SkillController::GetSkillTemplate(std::string_view name, std::string_view path) {
  return Templates::Load<BaseStateDrivenSkill>(std::string(path) + std::string(name));
}

void SkillController::LoadSkill(std::string_view skillID, Slot& slot, SkillDataModelWrapper& model) {
  if (skillID.empty()) {
    if (slot.skill) slot.skill->Release();
    slot = {};
    model.ReplaceSource(nullptr);
    return;
  }
  const auto row = data::GameDataSet::Instance().GetSkillItemData(skillID);
  if (!row) return;

  // Built in a local slot first, so a load that fails leaves the current skill and its model
  // untouched. An id without a row has already returned silently; a row whose asset or template is
  // missing gets logged.
  Slot loaded;
  if (row->IsScriptable) {
    if (const std::shared_ptr<BaseCharacterStateSkill> asset = GetScriptableSkill(row->AssetName)) {
      loaded.share = asset;
      loaded.skill = Ref<Object>(loaded.share).As<ISkill>();
    }
  } else if (const Ref<BaseStateDrivenSkill> original = GetSkillTemplate(row->AssetName)) {
    const Ref<BaseStateDrivenSkill> instance = Instantiate(original, Self());
    instance->Self().SetLocalPosition({});
    instance->Self().SetLocalRotation(kNoRotation);
    instance->Self().SetLocalScale({1, 1, 1});
    loaded.skill = Ref<ISkill>(instance.Get());
  }
  if (!loaded.skill) return Log::Error(this, "Unknown skill {0}", skillID);

  // Initialization comes before Model() is read below, since a state-driven skill builds its model
  // in OnInitialize.
  loaded.skill->OnInitialize(FindItemModel(skillID));
  // A load may return the very object the slot already holds; releasing it then would shut down
  // the skill that was just initialized.
  const bool sameSkill = slot.skill && slot.skill.Get() == loaded.skill.Get();
  if (slot.skill && !sameSkill) slot.skill->Release();
  slot = std::move(loaded);
  model.ReplaceSource(slot.skill->Model());
}

// Prefers the player's own item, then makes a new model if the id is some character's SkillID. Any
// other id gives null, which is passed on to OnInitialize.
std::shared_ptr<data::SkillItemModel> SkillController::FindItemModel(std::string_view skillID) const {
  if (const auto* owned = data::BagManager::Instance().SkillDictionary().Find(skillID)) return *owned;
  const data::GameDataSet& tables = data::GameDataSet::Instance();
  for (const auto& [id, character] : tables.characterDataDictionary) {
    if (character->SkillID != skillID) continue;
    return std::make_shared<data::SkillItemModel>(tables.GetSkillItemData(skillID), true);
  }
  return nullptr;
}

auto SkillController::SlotAt(SkillPosition position) -> Slot& {
  return const_cast<Slot&>(std::as_const(*this).SlotAt(position));
}

auto SkillController::SlotAt(SkillPosition position) const -> const Slot& {
  switch (position) {
    case SkillPosition::First:
      return skillInstance;
    case SkillPosition::Second:
      return secondSkillInstance;
    case SkillPosition::Third:
      return thirdSkillInstance;
    default:
      return rollSkillInstance;
  }
}

// Must pair positions exactly as SlotAt does, since ChangeSkill relies on both to keep a slot and
// its wrapper together.
SkillDataModelWrapper& SkillController::ModelAt(SkillPosition position) {
  switch (position) {
    case SkillPosition::First:
      return skillModel;
    case SkillPosition::Second:
      return secondSkillModel;
    case SkillPosition::Third:
      return thirdSkillModel;
    default:
      return rollSkillModel;
  }
}

void SkillController::OnFrame() {
  // The combo window ages even while the owner is missing or dead. Input is handled before the
  // skills are stepped, so a skill taken now is also stepped in this frame.
  timer.Update();
  if (timer.IsEnd()) skillComboCount = 0;
  if (!owner || owner->IsDead()) return;
  HandleInput();
  for (const SkillPosition position :
       {SkillPosition::First, SkillPosition::Second, SkillPosition::Third, SkillPosition::Roll}) {
    if (const Ref<ISkill> skill = SlotAt(position).skill) skill->OnUpdate();
  }
}

// Each branch returns, so when several buttons go down together only the first in this order
// counts, and a refused command does not pass the turn to the next button.
void SkillController::HandleInput() {
  const Ref<player::GameInput> input = player::GameInput::Existing();
  if (!input) return;
  using player::VirtualButton;
  if (input->IsButtonDown(VirtualButton::SkillA)) return Take(skillModel);
  if (input->IsButtonDown(VirtualButton::SkillB)) return Take(secondSkillModel);
  if (input->IsButtonDown(VirtualButton::SkillC)) return Take(thirdSkillModel);
  if (input->IsButtonDown(VirtualButton::Roll)) return Take(rollSkillModel);
}

void SkillController::Take(const SkillDataModelWrapper& model) {
  // An empty slot's wrapper offers a bare model whose command is null, so the press does nothing.
  const std::shared_ptr<ICommand> command = model.SourceModel()->TakeSkillCommand();
  if (!command || !command->CanExecute()) return;
  owner->NotifyPlayerInput.Raise(player::InputType::Skill);
  command->Execute();
}

// Each skill restarts the window, so it limits the gap between skills and not the whole combo.
// With a window of 2 and addRuneSkillTimes at 3, skills at 0, 1.5 and 3 seconds count 1, 2, 3, and
// the third fires the rune.
void SkillController::AddTakeSkillCount() {
  timer.Reset();
  ++skillComboCount;
  // While comboCD runs the count keeps growing, so the first skill after it may fire at once if
  // the window has not lapsed.
  if (Time::Game() - lastApplyCombo < comboCD || skillComboCount < addRuneSkillTimes) return;
  skillComboCount = 0;
  lastApplyCombo = Time::Game();
  if (const Ref<RuneContainer> runes = RuneContainer::Existing())
    runes->TakeRuneEffect(data::RuneEffect::Hourglass, *this);
}

void SkillController::CancelSkill() {
  for (const SkillPosition position : {SkillPosition::First, SkillPosition::Second, SkillPosition::Third}) {
    if (const Ref<ISkill> skill = SlotAt(position).skill) skill->CancelSkill();
  }
}

void SkillController::ResetAllSkill() {
  for (const SkillPosition position :
       {SkillPosition::First, SkillPosition::Second, SkillPosition::Third, SkillPosition::Roll}) {
    if (const Ref<ISkill> skill = SlotAt(position).skill) skill->ResetSkill();
  }
}

bool SkillController::ResetSkill(SkillPosition position) {
  // Answered before SlotAt, whose default would let an unknown position reset the roll.
  if (position == SkillPosition::Roll || static_cast<int>(position) < 0 || static_cast<int>(position) > 3) return true;
  const Ref<ISkill> skill = SlotAt(position).skill;
  return !skill || skill->ResetSkill();
}

void SkillController::NotifyAttrributeChanged() {
  for (const SkillPosition position : {SkillPosition::First, SkillPosition::Second, SkillPosition::Third}) {
    if (const Ref<ISkill> skill = SlotAt(position).skill) skill->NotifyAttrributeChanged();
  }
}

// The two properties notified last are computed from criticalTimes and stored nowhere, so their
// bindings need an explicit notice. The event fires on each accepted write, even if the value is
// unchanged.
void SkillController::SetCriticalTimes(int value) {
  if (!bladeCyclnePassiveActive) return;
  SetProperty(criticalTimes, value, "CriticalTimes");
  CriticalTimesChanged.Raise();
  NotifyPropertyChanged("BladeCyclnePassiveEnergyCost");
  NotifyPropertyChanged("PassiveEnergyCostHintActive");
}

int SkillController::BladeCyclnePassiveEnergyCost() const {
  return Truncate(100 - std::pow(bladeCycloneSkillCostRatio, static_cast<float>(criticalTimes)) * 100);
}

bool SkillController::PassiveEnergyCostHintActive() const {
  return bladeCyclnePassiveActive && BladeCyclnePassiveEnergyCost() > 0;
}

// With the default ratio and minimum, a cost of 30 after two hits becomes 26.508 and then 26;
// after fifty hits it would be about 1.4, so the minimum of 3 applies.
float SkillController::DiscountedCost(float baseCost) const {
  const float discounted = baseCost * std::pow(bladeCycloneSkillCostRatio, static_cast<float>(criticalTimes));
  return static_cast<float>(Truncate(std::max(bladeCycloneSkillMinCost, discounted)));
}

void PassiveSkillController::Describe(Type<PassiveSkillController>&) {}

void PassiveSkillController::SetPassiveSkill(const Ref<IPassiveSkill>& value) {
  if (!value) return;
  // Handing in the passive that is already held must not release it.
  if (skill && skill.Get() != value.Get()) skill->Release();
  skill = value;
}

// Without damage args the passive is still applied, but with a null target.
bool PassiveSkillController::Apply(std::string_view conditionID, const SharedDamage& args) {
  if (!skill || skill->ConditionID() != conditionID) return false;
  const Ref<player::PlayerController> player = player::PlayerController::Existing();
  if (!player) return false;
  return skill->Apply(*player, args ? args->target : nullptr, args);
}

}  // namespace combat
