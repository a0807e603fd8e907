/*
 * Turns a skill's row and its card record into bindable values: attributes at the current and next
 * level, a coloured description and upgrade costs. Construction makes the attribute models from
 * the row's abilities, then attaches the record, and ShowLevel fills those models and rebuilds the
 * description. A later level change in the record comes back through OnRecordChanged into
 * ShowLevel, which updates the same attribute models in place. The player's Soul affects only the
 * red point.
 */
#include "data/models/items/skill_item_model.h"

#include "data/config/attribute_type.h"
#include "data/config/config.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/player_character.h"
#include "data/red_points/red_point_utility.h"
#include "data/texts/row_texts.h"
#include "engine/core/text.h"
#include "engine/reflect/format.h"

namespace data {

namespace {

constexpr char kValueColor[] = "#B93030FF";

/// The names in angle brackets.
std::vector<std::string> TagsIn(std::string_view text) {
  std::vector<std::string> tags;
  // Holds a value only between '<' and '>', which tells an empty tag from text outside a tag. A
  // tag still open at the end of the text is dropped.
  std::optional<std::string> open;
  for (const char character : text) {
    if (character == '<') {
      // A '<' inside an open tag is skipped and the tag goes on, so "<a<b>" gives "ab".
      if (!open) open.emplace();
    } else if (character == '>') {
      if (open && !open->empty()) tags.push_back(*open);
      open.reset();
    } else if (open) {
      *open += character;
    }
  }
  return tags;
}

// Stands in for a record when the caller has none, so that Level and Number can read through
// nestMessage without a null check.
std::shared_ptr<SkillItem> CardAtLevel(int level) {
  const auto card = std::make_shared<SkillItem>();
  card->SetLevel(level);
  return card;
}

}  // namespace

REGISTER_TYPE(SkillItemModel, InventoryItemModel, IUpgradableItem, ICollectionViewItem);

void SkillItemModel::Describe(Type<SkillItemModel>& type) {
  using T = SkillItemModel;
  type.Getters<&T::NestData, &T::NestMessage, &T::Index, &T::IconName, &T::Description, &T::NumberDesc,
               &T::TeleportCost, &T::SkillType, &T::SkillTypeIconName, &T::SkillTypeSelectIconName, &T::CharacterSkill,
               &T::Cost, &T::BlueCostValue, &T::ColdDownValue, &T::CurrentCostState, &T::CostDesc, &T::IsEquip,
               &T::IsShowEquip, &T::IsLevelMax, &T::LevelDescription, &T::UpgradeCostCount, &T::UpgradeGoldCount,
               &T::UpgradeCost, &T::UpgradeFillAmount, &T::IsShowCanUpgrade, &T::IsShowRedPoint,
               &T::SkillLevleUpTrigger>();
}

SkillItemModel::SkillItemModel(std::shared_ptr<const SkillItemData> row)
    : SkillItemModel(std::move(row), CardAtLevel(0)) {}

SkillItemModel::SkillItemModel(std::shared_ptr<const SkillItemData> row, bool characterSkill)
    : SkillItemModel(std::move(row), CardAtLevel(1)) {
  // Set after the delegated constructor has finished, and without a notification.
  this->characterSkill = characterSkill;
}

SkillItemModel::SkillItemModel(std::shared_ptr<const SkillItemData> row, std::shared_ptr<SkillItem> record)
    : nestData(std::move(row)) {
  // The attributes have to exist before SetMessage, because ShowLevel fills the ones it finds and
  // builds the description from them.
  for (const std::string& abilityID : Row().AbilityID) AddAbility(abilityID);
  SetMessage(std::move(record));
  // Without a row IsShowCanUpgrade is false, so Soul cannot change the red point and the bare
  // model need not listen.
  if (nestData) PlayerCharacter::Instance().PropertyChanged.Add(this, &SkillItemModel::OnPlayerChanged);
}

void SkillItemModel::SetMessage(std::shared_ptr<SkillItem> record) {
  FollowRecord(this, nestMessage, std::move(record), &SkillItemModel::OnRecordChanged);
  // Runs before the notification, so that listeners find the attributes and description already at
  // the new record's level. The record must not be null, since Level reads through it.
  ShowLevel();
  NotifyAllPropertiesChanged();
}

// One card or none shows no count; three show "x3".
std::string SkillItemModel::NumberDesc() const { return Number() < 2 ? "" : fmt::format("x{0}", Number()); }

std::string SkillItemModel::SkillTypeIconName() const {
  return PlayerCharacter::ConvertSkillTypeToSkillIconName(SkillType());
}

float SkillItemModel::GetAttributeValue(std::string_view attributeID) const {
  const auto attribute = FindAttribute(attributeID);
  return attribute ? attribute->AttributeValue() : 0;
}

void SkillItemModel::PushItemAttributeDetails(ModelList<AttributeItemModel>& container) const {
  for (const auto& [abilityID, attribute] : attributeDic) {
    if (attribute->VisibleInView()) container.Add(attribute);
  }
}

int SkillItemModel::Cost() const { return Truncate(GetAttributeValue(AttributeType::SkillCost)); }

int SkillItemModel::BlueCostValue() const { return Truncate(GetAttributeValue(AttributeType::SkillMagicCost)); }

int SkillItemModel::ColdDownValue() const { return Truncate(GetAttributeValue(AttributeType::SkillCountDownTime)); }

std::string SkillItemModel::CostDesc() const {
  return currentCostState == CostState::NotEnough ? Colored(Config::CurrencyNotEnoughColor, Cost())
                                                  : std::to_string(Cost());
}

void SkillItemModel::SetIsEquip(bool value) {
  if (!SetProperty(isEquip, value)) return;
  // Derived from isEquip, so it has to be announced by name; setting the value it already has
  // stops above.
  NotifyPropertyChanged("IsShowEquip");
  NotifyPropertyChanged("IsShowCanUpgrade");
}

std::string SkillItemModel::LevelDescription() const {
  if (IsMaxLevel()) return Colored(Config::OrangeColor, LocalizedText("SkillLevel.Max"));
  return Format(LocalizedText("SkillLevel.Level"), Colored(Config::OrangeColor, Level()));
}

std::string SkillItemModel::UpgradeCost() const {
  // The count is capped at the cost: 7 cards for a cost of 5 read "5/5", 3 cards read "3/5".
  return fmt::format("{0}/{1}", std::min(Number(), UpgradeCostCount()), UpgradeCostCount());
}

float SkillItemModel::UpgradeFillAmount() const {
  // The comparison also catches a cost of 0, which would otherwise be a division by zero. 3 cards
  // of 5 give 0.6.
  return Number() >= UpgradeCostCount() ? 1 : static_cast<float>(Number()) / static_cast<float>(UpgradeCostCount());
}

bool SkillItemModel::IsShowRedPoint() const {
  // Needs the currency as well as the cards: with enough cards, a price of 100 and a Soul of 90,
  // the skill can show as upgradable and still have no red point.
  const bool shows = IsShowCanUpgrade() && PlayerCharacter::Instance().Soul() >= UpgradeGoldCount();
  if (!shows) RedPointUtility::RemoveItem(BaseNodeType::SkillUpgradeItem, this);
  return shows;
}

std::shared_ptr<ConsumeFragmentMessage> SkillItemModel::GetUpgradeFragmentData() const {
  throw std::logic_error("A skill has no upgrade materials");
}

std::shared_ptr<ModelList<UpgradeMaterialItem>> SkillItemModel::GetMaterialList() {
  throw std::logic_error("A skill has no upgrade materials");
}

void SkillItemModel::ReleaseLevelUpFx() const {
  // The reset comes first; after SetTrigger it would undo the trigger just set.
  skillLevleUpTrigger.ResetTrigger();
  skillLevleUpTrigger.SetTrigger();
}

int SkillItemModel::AtLevel(const std::vector<int>& costs) const {
  // The lists start at the skill's initial level. With InitLevel 1, level 3 reads entry 2, while a
  // preview at level 0 gives step -1 and so a cost of 0.
  const int step = Level() - Row().InitLevel;
  return step >= 0 && step < std::ssize(costs) ? costs[step] : 0;
}

void SkillItemModel::AddAbility(const std::string& abilityID) {
  const auto ability = GameDataSet::Instance().GetSkillAttributeData(abilityID);
  // Abilities without data get no entry. ShowLevel depends on this, as it looks up the data of the
  // entries again and reads it without a check.
  if (!ability) return;
  AttributeItemModel::Look look = AttributeItemModel::LookOf(*ability);
  look.valueFormater = ability->SourceFormater;

  // Creates the entry if it is missing; both branches below fill it, so no null pointer stays in
  // the map.
  std::shared_ptr<AttributeItemModel>& attribute = attributeDic[abilityID];
  // Only the first ability of a pair becomes the composed model. The second stays an ordinary
  // attribute, whose values ShowLevel passes on to the first.
  if (Row().ComposedAttributes.size() == 2 && Row().ComposedAttributes[0] == abilityID) {
    composedAttribute =
        std::make_shared<ComposedAttributeModel>(look, Row().ComposedFormater, Row().ComposedSimpleFormater);
    attribute = composedAttribute;
  } else {
    attribute = std::make_shared<AttributeItemModel>(look);
  }
  attribute->UpdateUpgradeFormater(ability->SourceFormater, ability->TargetFormater);
}

std::shared_ptr<AttributeItemModel> SkillItemModel::FindAttribute(std::string_view attributeID) const {
  // The map is keyed by ability id, so an attribute id needs a search; if two abilities share one,
  // the first in the map's order wins.
  for (const auto& [abilityID, attribute] : attributeDic) {
    if (attribute->AttributeID() == attributeID) return attribute;
  }
  return nullptr;
}

void SkillItemModel::ShowLevel() {
  for (const auto& [abilityID, attribute] : attributeDic) {
    const ListDataColumn<float>& values = GameDataSet::Instance().GetSkillAttributeData(abilityID)->AttributeData;
    attribute->UpdateRunningTimeData(values.GetValue(Level()), values.GetValue(NextLevel()), IsMaxLevel());
  }
  // Reads the attribute values, so it has to follow the loop that sets them.
  description = BuildDescription();
  // Done after the loop, when the second attribute has its values for this level whatever its
  // place in the map. If that ability had no data, the step is skipped.
  if (const auto second = composedAttribute ? attributeDic.GetOr(Row().ComposedAttributes[1]) : nullptr) {
    composedAttribute->UpdateSecondRunningTimeData(second->AttributeValue(), second->NextValue(), true);
  }
}

std::string SkillItemModel::BuildDescription() const {
  std::string text = Row().Description;
  // The tags come from the row's text and not from the copy being rewritten, so markup added by a
  // replacement is not taken for a tag.
  for (const std::string& tag : TagsIn(Row().Description)) {
    // A tag holds an attribute id, not an ability id. An unknown one is logged and stays in the
    // text as written.
    if (const auto attribute = FindAttribute(tag)) {
      const std::string value = Format(attribute->ValueFormater(), attribute->AttributeValue());
      text = Text::Replace(text, "<" + tag + ">", Colored(kValueColor, value));
    } else {
      Log::Error("The description of the skill {0} names {1}, which is none of its attributes", ItemID(), tag);
    }
  }
  return text;
}

void SkillItemModel::OnRecordChanged(Object&, PropertyName name) {
  // Only a level change needs the attributes recomputed. Level itself is announced before that, so
  // a listener that wants the new attributes or description should wait for the general
  // notification at the end.
  if (name == "Level") {
    NotifyPropertyChanged(name);
    ShowLevel();
  }
  NotifyAllPropertiesChanged();
}

void SkillItemModel::OnPlayerChanged(Object&, PropertyName name) {
  if (name == "Soul") NotifyPropertyChanged("IsShowRedPoint");
}

}  // namespace data
