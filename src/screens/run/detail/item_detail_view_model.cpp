/*
 * Fills the item popup from the table row of the item's kind and then opens it. The type of the
 * row picks the InitDetailData overload, and each overload hands its texts to ShowTexts. In a run,
 * opening puts the level in its pause state and Close puts it in the normal state, so the popup
 * has to be left through Close.
 */
#include "screens/run/detail/item_detail_view_model.h"

#include "data/config/game_data_set.h"
#include "engine/core/text.h"
#include "engine/reflect/format.h"
#include "foundation/binding/model/command.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/level/level_state_machine.h"

namespace screens {

using data::GameDataSet;
using data::ItemType;
using shell::LevelStateMachine;

namespace {

constexpr char kValueColor[] = "#FF8400FF";
/// A rune's story, quieter than what it does.
constexpr char kStoryColor[] = "#b8a98f";

/// The names between angle brackets, in order. A second "<" inside a name is part of it.
std::vector<std::string> TokensIn(std::string_view text) {
  std::vector<std::string> tokens;
  // Holds the name being read and is empty outside brackets. A name that is not closed is dropped:
  // "a <x> b <y" gives only "x".
  std::optional<std::string> open;
  for (const char character : text) {
    if (character == '<' && !open) {
      open.emplace();
    } else if (character == '>' && open) {
      tokens.push_back(*std::exchange(open, std::nullopt));
    } else if (open) {
      *open += character;
    }
  }
  return tokens;
}

}  // namespace

REGISTER_TYPE(ItemDetailViewModel, BindableBehaviour);

void ItemDetailViewModel::Describe(Type<ItemDetailViewModel>& type) {
  using T = ItemDetailViewModel;
  DeclareSource(type);
  DeclareCommands<&T::Close>(type);
  type.Fields<&T::inGame, &T::messageBoxName>();
  type.Getters<&T::IconName, &T::ItemName, &T::ItemDesc, &T::SellDesc, &T::FirstAbilityDesc, &T::SecondAbilityDesc,
               &T::IsCustoms, &T::ViewDetail>();
}

void ItemDetailViewModel::ViewPickupItemDetail(const std::string& itemID, ItemType itemType, bool customs) {
  const GameDataSet& tables = GameDataSet::Instance();
  // Generic, because each kind has its own row type and the overload is chosen from it. A null row
  // changes no text.
  const auto show = [this](const auto& row) {
    if (row) InitDetailData(*row);
  };
  if (itemType == ItemType::Stela) {
    show(tables.GetStelaItemData(itemID));
  } else {
    tables.VisitItemRow(itemType, itemID, show);
  }
  viewDetail = true;
  SetIsCustoms(customs);
  if (inGame) LevelStateMachine::Instance()->ChangeState(LevelStateMachine::kPauseState);
  shell::MessageBoxManager::Instance()->Open(messageBoxName);
}

void ItemDetailViewModel::Close() {
  viewDetail = false;
  // The event comes last, so its handlers find the box closed and the level running, and a state
  // they set themselves is not overwritten here.
  shell::MessageBoxManager::Instance()->CloseCurrentMessagebox(true);
  if (inGame) LevelStateMachine::Instance()->ChangeState(LevelStateMachine::kNormalState);
  CloseItemDetailAction.Raise();
}

void ItemDetailViewModel::ShowTexts(const std::string& icon, const std::string& name, const std::string& desc) {
  // The quoted names are those of the getters registered in Describe; renaming a getter means
  // changing its string here too.
  SetProperty(iconName, icon, "IconName");
  SetProperty(itemName, name, "ItemName");
  SetProperty(itemDesc, desc, "ItemDesc");
  SetProperty(sellDesc, std::string(), "SellDesc");
  SetProperty(firstAbilityDesc, std::string(), "FirstAbilityDesc");
  SetProperty(secondAbilityDesc, std::string(), "SecondAbilityDesc");
}

void ItemDetailViewModel::InitDetailData(const data::CurrencyItemData& row) {
  ShowTexts(row.IconName, row.Name, row.Description);
}

void ItemDetailViewModel::InitDetailData(const data::WeaponItemData& row) {
  ShowTexts(row.IconName, row.Name, row.Description);
}

void ItemDetailViewModel::InitDetailData(const data::FragmentItemData& row) {
  ShowTexts(row.IconName, row.Name, row.Description);
}

void ItemDetailViewModel::InitDetailData(const data::SkillItemData& row) {
  ShowTexts(row.IconName, row.SkillName, FillSkillDescription(row));
}

void ItemDetailViewModel::InitDetailData(const data::PowerUpItemData& row) {
  ShowTexts(row.IconName, row.Name, row.Description);
}

// A rune's short story alone would leave the player guessing what he has just taken: what it does comes first.
void ItemDetailViewModel::InitDetailData(const data::RuneItemData& row) {
  // Both texts are formatted with the same AttributeValue, so a placeholder in either shows the
  // same number.
  const std::string effect = Format(row.Description, row.AttributeValue);
  const std::string story = Format(row.StoryShotDesc, row.AttributeValue);
  ShowTexts(row.IconName, row.ItemName, fmt::format("{}\n<color={}>{}</color>", effect, kStoryColor, story));
}

void ItemDetailViewModel::InitDetailData(const data::StelaItemData& row) {
  ShowTexts(row.IconName, row.ItemName, row.Description);
}

// Works in two passes: it first indexes the skill's abilities by attribute id, then swaps each tag
// for its value. With a formatter of "{0}" and a value of 12, "Deals <Damage>" becomes "Deals
// <color=#FF8400FF>12</color>".
std::string ItemDetailViewModel::FillSkillDescription(const data::SkillItemData& row) {
  // The map outlives the call, so without this a tag could find an attribute of the skill shown
  // before.
  skillAttributes.Clear();
  for (const std::string& abilityID : row.AbilityID) {
    if (const auto ability = GameDataSet::Instance().GetSkillAttributeData(abilityID)) {
      // If two abilities share an attribute id, the later one in the row's list wins.
      skillAttributes[ability->AttributeID] = ability;
    }
  }
  std::string text = row.Description;
  // The names are read from the row and not from the working text, where the inserted colour tags
  // would pass for names too.
  for (const std::string& token : TokensIn(row.Description)) {
    if (token.empty()) continue;
    const auto attribute = skillAttributes.GetOr(token);
    if (!attribute) {
      // The unknown tag stays in the text as written, and the remaining tags are still filled.
      Log::Error("The description of the skill {0} names {1}, which is none of its attributes", row.ItemID, token);
      continue;
    }
    // The value is that of the row's InitLevel; no other level enters the text.
    const float value = attribute->AttributeData.GetValue(row.InitLevel);
    // This Format inserts SourceFormater as plain text, so the formatter's own placeholder
    // survives for the next Format. Filling it before the next tag is handled lets each formatter
    // use the same placeholder index.
    text = Text::Replace(text, "<" + token + ">",
                         Format("<color={0}>{1}</color>", kValueColor, attribute->SourceFormater));
    text = Format(text, value);
  }
  return text;
}

}  // namespace screens
