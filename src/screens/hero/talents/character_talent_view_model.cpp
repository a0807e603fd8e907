/*
 * Publishes the talent screen to the binding layer and ties its life to the events it listens to.
 * The Describe methods register the names through which bindings reach commands, values and
 * setters. OnStart loads the current hero and then subscribes to the player's data, the server's
 * replies and the menu's state, and OnDestroy undoes those subscriptions and takes the tree apart.
 * A detail line keeps no sum of its own but reads it from its branch on each request.
 */
#include "screens/hero/talents/character_talent_view_model.h"

#include "client/client_service.h"
#include "data/mirrors/player_character.h"
#include "data/records/item_records.h"
#include "engine/reflect/format.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/menus/screen_manager_ex.h"

// The screen's tree is built in character_talent_tree.cpp, its points are learnt and cancelled in
// character_talent_learning.cpp, and its levels bought in character_talent_levels.cpp.

namespace screens {

using data::PlayerCharacter;
using shell::MessageBoxManager;
namespace Panels = shell::ScreenPanelsContainer;

REGISTER_TYPE(TalentTreeNodeContainer, BindableObject);

void TalentTreeNodeContainer::Describe(Type<TalentTreeNodeContainer>& type) {
  using T = TalentTreeNodeContainer;
  // ItemList has a const and a non-const overload, so the cast is needed to tell the template
  // which one to register.
  type.Getters<&T::Depth, static_cast<const ObservableList<CharacterTalentItem::Node>& (T::*)() const>(&T::ItemList)>();
}

REGISTER_TYPE(TalentCategoryDetailItemModel, BindableObject);

void TalentCategoryDetailItemModel::Describe(Type<TalentCategoryDetailItemModel>& type) {
  using T = TalentCategoryDetailItemModel;
  type.Getters<&T::AttributeName, &T::AttributeValue, &T::AttributeValueFormat, &T::PositiveSign, &T::ValidValue>();
}

// Both pointers must be set, because the getters use them without a test; BuildDetailLists makes
// no line when either is missing. Inside the initializers the names mean the parameters, not the
// fields.
TalentCategoryDetailItemModel::TalentCategoryDetailItemModel(
    std::shared_ptr<data::AttributesCategoryItemModel> category, std::shared_ptr<const data::CategoryViewInfoData> view)
    : category(std::move(category)), view(std::move(view)) {}

std::string TalentCategoryDetailItemModel::AttributeName() const { return view->Name; }

float TalentCategoryDetailItemModel::AttributeValue() const { return category->GetAttributeValue(view->ItemID); }

std::string TalentCategoryDetailItemModel::AttributeValueFormat() const {
  // The percent form takes a fraction, so 0.15 reads as 15 percent with no decimals. The other
  // form keeps at most one decimal: 12.5 stays 12.5, and 12 has no trailing point.
  return Format(view->PercentValue ? "{0:P0}" : "{0:0.#}", AttributeValue());
}

// Nothing is stored, so it is enough to tell the bindings to read again. ValidValue goes along
// with the text because a sum can move to or from zero.
void TalentCategoryDetailItemModel::UpdateAttributeValue() {
  NotifyPropertyChanged("AttributeValueFormat");
  NotifyPropertyChanged("ValidValue");
}

REGISTER_TYPE(CharacterTalentViewModel, BindableBehaviour);

void CharacterTalentViewModel::Describe(Type<CharacterTalentViewModel>& type) {
  using T = CharacterTalentViewModel;
  // Bindings find the screen by this text and not by the class name, so its spelling must stay the
  // same as theirs.
  DeclareSource(type, "CharacterTelentViewModel");
  DeclareCommand<&T::Exit>(type, "ExitCommand");
  DeclareCommand<&T::OpenIntroduce>(type, "OpenIntroduceCommand");
  DeclareCommand<&T::CloseMessageBox>(type, "CloseMessageBoxCommand");
  DeclareCommand<&T::OpenSoulShop>(type, "OpenSoulShop");
  // Where a second function is given, it decides whether the command may run; here CanCancelAll is
  // the condition for CancelAllTalentPoint.
  DeclareCommand<&T::CancelAllTalentPoint, &T::CanCancelAll>(type, "CancelAllTalentPoint");
  DeclareCommand<&T::UpgradeLevel, &T::CanUpgradeLevel>(type, "UpgradeLevel");
  DeclareCommand<&T::InfuseCommand, &T::CanInfuse>(type, "InfuseCommand");
  type.Fields<&T::useTalentPointAudioName, &T::fillSpeed, &T::levelUpAudioName, &T::isEquitime, &T::speed,
              &T::delayTime, &T::clickUpgradeDuration>();
  type.Getters<&T::TreeNodeList, &T::CategoryList, &T::AttributeCategoryList, &T::AttackCategoryList,
               &T::RestCategoryList, &T::SkillCategoryList, &T::CurrentCategory, &T::RemainTalentPoint,
               &T::IsRemainTalentPoint, &T::IsPlayUseTalentPointAnimation, &T::UpgradeTalentCurrencyIcon,
               &T::UpgradeTalentCurrencyType, &T::PlayerCurrencyAmount, &T::PlayerLevel, &T::MaxLevel,
               &T::CurrentLevelExp, &T::CurrentLevelNeedExp, &T::CurrentLevelCost, &T::ExpDesc, &T::ExpFillAmount,
               &T::ExpFillPercent, &T::SoulRemainFillAmount, &T::VirtualSoul, &T::ClickCurrentLevelExp,
               &T::ClickSoulRemainFillAmount, &T::ClickExpFillAmount, &T::ClickExpFillPercent, &T::LevelUpTrigger,
               &T::InfuseTrigger, &T::ClickLevelUpTrigger, &T::ButtonHold>();
  // These two values can be written through bindings; the other registered properties can only be
  // read.
  type.Setters<&T::SetCurrentCategory, &T::SetButtonHold>();
  type.Methods<&T::GetTalentAttributeValue>();
}

// May return null after logging, so callers must test the result, as the talent disc does. Code
// that can run while the scene is closing uses Existing, which leaves out this log entry.
Ref<CharacterTalentViewModel> CharacterTalentViewModel::Instance() {
  const Ref<CharacterTalentViewModel> found = Existing();
  if (!found) Log::Error("Can not find CharacterTelentViewModel instance");
  return found;
}

void CharacterTalentViewModel::OnStart() {
  using T = CharacterTalentViewModel;
  const auto& player = PlayerCharacter::Instance();
  // The tree and the level data are loaded before the subscriptions below, so the handlers start
  // from a filled screen.
  LoadCurrentCharacter();
  player.PlayerMsg()->PropertyChanged.Add(this, &T::OnPlayerRecordChanged);
  auto& facade = client::ClientService::Instance();
  facade.ReplyUseTalentPointEvent.Add(this, &T::OnReplyUseTalentPoint);
  facade.ReplyCancelTalentEvent.Add(this, &T::OnReplyCancelTalent);
  facade.ReplyUpgradePlayerLevelEvent.Add(this, &T::OnReplyUpgradePlayerLevel);
  facade.ReplayInfuseExpUpgradePlayerLevelEvent.Add(this, &T::OnReplyInfuse);
  PlayerCharacter::Instance().PropertyChanged.Add(this, &T::OnPlayerChanged);
  // Without a screen manager the view model still works, but OnEnterMenu and OnExitMenu are not
  // registered.
  if (const auto menus = shell::ScreenManagerEx::Existing()) {
    menus->RegisterStateEvent(Panels::CharacterTalentMenu, {this, &T::OnEnterMenu}, {this, &T::OnExitMenu});
  }
}

// Each subscription made in OnStart has its removal here, and a new one needs the same, or its
// source would go on calling a destroyed screen.
void CharacterTalentViewModel::OnDestroy() {
  OnTalentChanged.Clear();
  auto& player = PlayerCharacter::Instance();
  player.PlayerMsg()->PropertyChanged.RemoveAll(this);
  player.PropertyChanged.RemoveAll(this);
  // This subscription comes from FollowTalentOwner, which moves it from hero to hero, so just the
  // latest owner still has it.
  if (currentTalentOwner) currentTalentOwner->PropertyChanged.RemoveAll(this);
  auto& facade = client::ClientService::Instance();
  facade.ReplyUseTalentPointEvent.RemoveAll(this);
  facade.ReplyCancelTalentEvent.RemoveAll(this);
  facade.ReplyUpgradePlayerLevelEvent.RemoveAll(this);
  facade.ReplayInfuseExpUpgradePlayerLevelEvent.RemoveAll(this);
  if (const auto menus = shell::ScreenManagerEx::Existing()) {
    menus->UnregisterStateEvent(Panels::CharacterTalentMenu, this);
  }
  // The nodes own each other through their links, so dropping the dictionary along with the screen
  // would not free them.
  UnlinkTree();
}

// ---- Commands ----

void CharacterTalentViewModel::Exit() { shell::ScreenManagerEx::Instance()->PopState(); }

void CharacterTalentViewModel::OpenIntroduce() {
  MessageBoxManager::Instance()->Open(Panels::TalentIntroduceMessageBox, Panels::DummyMsgBoxArgs);
}

void CharacterTalentViewModel::CloseMessageBox() { MessageBoxManager::Instance()->CloseCurrentMessagebox(true); }

}  // namespace screens
