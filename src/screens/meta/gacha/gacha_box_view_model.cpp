/*
 * Runs the gacha screen from the choice of a box to the turning of the last reward. A purchase
 * passes a confirmation and a Soul check before it goes to the server; a claimed video offer needs
 * neither. The reply starts the chest's animation and prepares the rewards in shadowGachaBoxList,
 * and they reach the bound gachaBoxList only when the timer ends in OnFrame. CurrentPanelState
 * follows these steps: GachaBoxAnim, WaitOpendDetail, DetailAllOpend, then WaitOpenGachaBox again.
 * currentGachabox holds the box in play and decides which chest closes at the end.
 */
#include "screens/meta/gacha/gacha_box_view_model.h"

#include "client/client_service.h"
#include "client/session/network_hold_manager.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/player_character.h"
#include "data/models/gear/weapon_item_model.h"
#include "data/texts/localization.h"
#include "engine/reflect/format.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/analytics/events.h"
#include "screens/meta/hub/main_menu_view_model.h"
#include "screens/meta/rewards/video_offer.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/hints/toast_view_model.h"
#include "shell/menus/screen_manager_ex.h"

namespace screens {

using data::GachaboxType;
using server::GachaboxResult;
namespace Panels = shell::ScreenPanelsContainer;

namespace {

void OpenWaitingBox() { client::NetworkHoldManager::Instance()->OpenNetworkMessageBox(); }

}  // namespace

REGISTER_TYPE(GachaBoxViewModel, BindableBehaviour);

void GachaBoxViewModel::Describe(Type<GachaBoxViewModel>& type) {
  using T = GachaBoxViewModel;
  DeclareSource(type, bindName);
  DeclareCommand<&T::BuyAdvance>(type, "BuyAdvanceCommand");
  DeclareCommand<&T::BuyMiddle>(type, "BuyMiddleCommand");
  DeclareCommand<&T::BuyGachaBox>(type, "BuyGachaBox");
  DeclareCommand<&T::ShowAllGachaRewardAction>(type, "ShowAllGachaReward");
  DeclareCommand<&T::ConfirmDetail>(type, "ConfirmDetailCommand");
  DeclareCommand<&T::Back>(type, "BackCommand");
  DeclareCommand<&T::EnterGachaBoxMainMenu>(type, "EnterGachaBoxMainMenuCommand");
  type.Fields<&T::viewDetailItemDelayTime>();
  type.Getters<&T::CurrentTotalSoul, &T::GachaBoxList, &T::CurrentPanelState, &T::CurrentBoxType, &T::FreeAdModel,
               &T::AdvancePriceDesc, &T::MiddlePriceDesc, &T::NormalDesc, &T::MiddleDesc, &T::AdvanceDesc,
               &T::NormalContents, &T::MiddleContents, &T::AdvanceContents, &T::NormalOpenBoxTrigger,
               &T::NormalCloseBoxTrigger, &T::MiddleOpenBoxTrigger, &T::MiddleCloseBoxTrigger,
               &T::AdvanceOpenBoxTrigger, &T::AdvanceCloseBoxTrigger>();
  type.Methods<&T::OpenBoxAnimEnd, &T::EnterGachaBoxMainMenu>();
}

void GachaBoxViewModel::OnStart() {
  using T = GachaBoxViewModel;
  const auto& tables = data::GameDataSet::Instance();
  normalGachabox = tables.GetGachabox(GachaboxType::Normal);
  middleGachabox = tables.GetGachabox(GachaboxType::Middle);
  advanceGachabox = tables.GetGachabox(GachaboxType::Advance);
  ListContents(normalGachabox, normalContents);
  ListContents(middleGachabox, middleContents);
  ListContents(advanceGachabox, advanceContents);
  SetUpFreeAd();
  timer = Timer(viewDetailItemDelayTime);
  viewDetailFlag = false;
  // A snapshot of the fragments held before a box is opened here. MakeReward needs it, because by
  // the time a reply is handled the bag already holds the new reward.
  for (const auto& [itemID, fragment] : data::BagManager::Instance().FragmentDictionary()) {
    preFragmentItems.push_back(itemID);
  }
  client::ClientService::Instance().ReplyOpenGachaBoxEvent.Add(this, &T::OnReplyOpenGachaBox);
  if (const auto menus = shell::ScreenManagerEx::Existing()) {
    menus->RegisterStateEvent(Panels::GachaBoxMenu, {this, &T::EnterPanel}, nullptr);
  }
}

void GachaBoxViewModel::OnFrame() {
  if (!viewDetailFlag) return;
  timer.Update();
  if (timer.IsEnd()) RevealRewards();
}

void GachaBoxViewModel::OnDestroy() {
  client::ClientService::Instance().ReplyOpenGachaBoxEvent.RemoveAll(this);
  // The offer comes from the bag and may outlive this screen, so the command that captures this
  // screen has to be taken off it.
  if (freeAdModel.ValidSource()) freeAdModel.SourceModel()->SetClaimCommand(nullptr);
}

void GachaBoxViewModel::SetUpFreeAd() {
  const auto* bag = data::BagManager::Existing();
  const auto offer = bag ? bag->GetAdvertisementItemModel(data::AdCategory::GachaBox) : nullptr;
  // Without a bag or an offer freeAdModel gets no source, which OnDestroy checks for.
  if (!offer) return;
  freeAdModel.ReplaceSource(offer);
  offer->SetClaimCommand(MakeCommand(this, [this, handle = Ref<data::AdvertisementItemModel>(offer)] {
    if (!handle) return;
    ClaimVideoOffer(*handle, {this, [this] {
                                // Opens the Normal box without a confirmation or a price check,
                                // but through the same server call as a purchase.
                                currentGachabox = normalGachabox;
                                OpenBox(GachaboxType::Normal);
                              }});
  }));
}

void GachaBoxViewModel::ListContents(const std::shared_ptr<const data::Gachabox>& box,
                                     ObservableList<Reward>& contents) {
  if (!box) return;
  for (const data::GachaboxEntry& entry : box->EntryList()) {
    auto model = std::make_shared<GachaBoxItemModel>(entry, false);
    // Contents are listed for reading, so they are face up from the start.
    model->SetShowDetail(true);
    contents.Add(std::move(model));
  }
}

data::GachaboxType GachaBoxViewModel::CurrentBoxType() const {
  return currentGachabox ? currentGachabox->Config().Type : GachaboxType::Normal;
}

std::string GachaBoxViewModel::PriceDesc(const std::shared_ptr<const data::Gachabox>& box) {
  if (!box) return {};
  return Format(CurrencyFormater, data::PlayerCharacter::ConvertCurrenyTypeToIconName(data::CurrencyType::Soul),
                box->Config().OncePrice.Price);
}

std::string GachaBoxViewModel::DescriptionOf(const std::shared_ptr<const data::Gachabox>& box) {
  return box ? box->Config().Description : std::string();
}

std::shared_ptr<const data::Gachabox> GachaBoxViewModel::BoxOf(GachaboxType type) const {
  switch (type) {
    case GachaboxType::Middle:
      return middleGachabox;
    case GachaboxType::Advance:
      return advanceGachabox;
    case GachaboxType::Normal:
      break;
  }
  return normalGachabox;
}

void GachaBoxViewModel::OpenBox(GachaboxType type) {
  // Stays up until OnReplyOpenGachaBox closes it.
  OpenWaitingBox();
  client::Server().OpenGachaBox(type);
}

void GachaBoxViewModel::BuyGachaBoxAction(GachaboxType type) {
  shell::MessageBoxManager::Instance()->Open(
      messageBoxName,
      {.messageText = data::Localize(data::TranslationID::GachaBoxBuyHintMessage),
       .yesText = data::Localize("Gacha.BuyAndOpen"),
       .resultCallback = {this, [this, type](shell::MessageBoxResult result) { BuyGachaBoxCallBack(type, result); }}});
}

void GachaBoxViewModel::BuyGachaBoxCallBack(GachaboxType type, shell::MessageBoxResult result) {
  if (result != shell::MessageBoxResult::Yes) return;
  shell::MessageBoxManager::Instance()->ClosePending(messageBoxName, true);
  currentGachabox = BoxOf(type);
  if (!currentGachabox) return;
  // Spares a request that would be refused; the reply can still be NotEnoughSoul. At a price of
  // 100, a player with 99 Soul is sent to the shop, while one with 100 goes on to OpenBox.
  if (data::PlayerCharacter::Instance().Soul() < currentGachabox->Config().OncePrice.Price) {
    MainMenuViewModel::OpenQuickShop(data::CurrencyType::Soul);
    return;
  }
  OpenBox(type);
}

void GachaBoxViewModel::OnReplyOpenGachaBox(GachaboxResult result,
                                            const std::shared_ptr<data::GachaReplyMessage>& rewards) {
  // Closed before the result is looked at, so that a failed opening does not leave the waiting box
  // on screen.
  client::NetworkHoldManager::Instance()->CloseNetworkMessageBox();
  if (result == GachaboxResult::NotEnoughSoul) return shell::ShowToast(data::TranslationID::NotEnoughSoul);
  if (result != GachaboxResult::Success || !rewards) return;
  // Taken from the reply and not from the request, so that the chest that opens, and later closes,
  // is the one the server opened.
  currentGachabox = BoxOf(rewards->gachaboxType);
  NotifyPropertyChanged("CurrentBoxType");
  SetCurrentPanelState(GachaPanelState::GachaBoxAnim);
  OpenTriggerOf(rewards->gachaboxType).SetTrigger();
  shadowGachaBoxList.clear();
  for (const data::GachaboxEntry& entry : rewards->gachaboxEntries) {
    Reward model = MakeReward(entry);
    model->ShowTrigger().SetTrigger();
    // The model keeps this command, so capturing the shared pointer would make the model hold
    // itself alive; the handle is checked before use instead.
    model->SetSelectCommand(MakeCommand(this, [this, handle = Ref<GachaBoxItemModel>(model)] {
      if (handle) OnSelectItem(*handle);
    }));
    shadowGachaBoxList.push_back(std::move(model));
  }
  SetCurrentTotalSoul(static_cast<float>(data::PlayerCharacter::Instance().Soul()));
  platform::SendAnalytics(
      platform::Analytic::BuyGachaBox{.ID = std::string(EnumName(rewards->gachaboxType)), .Count = 1});
}

// Marks a blueprint for conversion in two cases: its ID is already in preFragmentItems, or the bag
// holds the weapon that it composes. Take blueprint 7, which makes weapon 40, with neither owned.
// The first draw finds 7 in the bag, since it was pushed there, adds it to preFragmentItems and
// leaves it unmarked; a second 7, even in the same reply, is marked. With weapon 40 in the bag,
// the first 7 is marked too. Other rewards are not marked.
GachaBoxViewModel::Reward GachaBoxViewModel::MakeReward(const data::GachaboxEntry& entry) {
  bool convertToSoul = false;
  const auto row = entry.ItemType == data::ItemType::Fragment
                       ? data::GameDataSet::Instance().fragmentItemDataDictionary.GetOr(entry.ItemID)
                       : nullptr;
  if (row && row->IsBlueprint) {
    if (std::ranges::find(preFragmentItems, entry.ItemID) != preFragmentItems.end()) {
      convertToSoul = true;
    } else {
      const auto& bag = data::BagManager::Instance();
      // The reward was pushed before the reply: a second copy, now or later, is a duplicate.
      if (bag.FragmentDictionary().Contains(entry.ItemID)) preFragmentItems.push_back(entry.ItemID);
      for (const auto& [instanceID, weapon] : bag.WeaponDictionary()) {
        if (weapon->ItemID() == row->ComposeItemID) {
          convertToSoul = true;
          break;
        }
      }
    }
  }
  return std::make_shared<GachaBoxItemModel>(entry, convertToSoul);
}

void GachaBoxViewModel::RevealRewards() {
  // Timer and flag are put back together, so that OnFrame reveals once and the next opening waits
  // the full delay.
  timer.Reset();
  viewDetailFlag = false;
  SetCurrentPanelState(GachaPanelState::WaitOpendDetail);
  gachaBoxList.Clear();
  // Both lists share the same models, so the select commands and triggers set on the reply carry
  // over.
  for (const Reward& model : shadowGachaBoxList) gachaBoxList.Add(model);
}

void GachaBoxViewModel::ShowDetailAction(GachaBoxItemModel& model) {
  // Lets a reward turn only once: ShowAllGachaRewardAction also passes over rewards turned by
  // hand, which must not fly again.
  if (model.ShowDetail()) return;
  model.SetShowDetail(true);
  model.ShowDetailTrigger().ResetTrigger();
  model.ShowDetailTrigger().SetTrigger();
  // The turned reward flies to the counter where the player will find it.
  model.TriggerEvent()->Invoke(true);
}

void GachaBoxViewModel::OnSelectItem(GachaBoxItemModel& model) {
  if (model.ShowDetail()) return;
  ShowDetailAction(model);
  for (const Reward& reward : gachaBoxList) {
    // Of three face-down rewards, the first two selected return here, and the third reaches
    // DetailAllOpend.
    if (!reward->ShowDetail()) return;
  }
  SetCurrentPanelState(GachaPanelState::DetailAllOpend);
}

void GachaBoxViewModel::ShowAllGachaRewardAction() {
  for (const Reward& reward : gachaBoxList) ShowDetailAction(*reward);
  SetCurrentPanelState(GachaPanelState::DetailAllOpend);
}

void GachaBoxViewModel::ConfirmDetail() {
  SetCurrentPanelState(GachaPanelState::WaitOpenGachaBox);
  if (currentGachabox) CloseTriggerOf(currentGachabox->Config().Type).SetTrigger();
}

void GachaBoxViewModel::Back() { shell::ScreenManagerEx::Instance()->PopState(); }

// Runs when the GachaBoxMenu state is entered, as registered in OnStart, and puts the panel back
// to the choice of a box.
void GachaBoxViewModel::EnterPanel() {
  SetCurrentTotalSoul(static_cast<float>(data::PlayerCharacter::Instance().Soul()));
  SetCurrentPanelState(GachaPanelState::WaitOpenGachaBox);
}

void GachaBoxViewModel::EnterGachaBoxMainMenu() {
  shell::ScreenManagerEx::Instance()->PushState(Panels::GachaBoxMainMenu);
}

// A type other than Advance and Middle gets the Normal chest, as in BoxOf, so that box and
// animation agree.
const AnimatorTrigger& GachaBoxViewModel::OpenTriggerOf(GachaboxType type) const {
  if (type == GachaboxType::Advance) return advanceOpenBoxTrigger;
  return type == GachaboxType::Middle ? middleOpenBoxTrigger : normalOpenBoxTrigger;
}

// Has to choose by the same rule as OpenTriggerOf, or a chest other than the opened one would
// close.
const AnimatorTrigger& GachaBoxViewModel::CloseTriggerOf(GachaboxType type) const {
  if (type == GachaboxType::Advance) return advanceCloseBoxTrigger;
  return type == GachaboxType::Middle ? middleCloseBoxTrigger : normalCloseBoxTrigger;
}

}  // namespace screens
