/*
 * Runs the screen where a player looks over heroes and skins, buys them and chooses one to wear.
 * LoadCharacters builds the models, and a selection updates currentModel and
 * curCharacterSkinModel, from which the bound getters are worked out. ShowSelectedSkin asks the
 * shared stage for the model, and OnModelReady dresses and colours it when it arrives. Purchases
 * go from a confirmation box to the server; the reply handlers deal with boxes and selection,
 * while changes in the inventory bring the new records to the models.
 */
#include "screens/hero/characters/character_selected_view_model.h"

#include "client/client_service.h"
#include "client/session/network_hold_manager.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/player_character.h"
#include "data/texts/localization.h"
#include "engine/reflect/format.h"
#include "engine/render/material.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/layers.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls/page_scroller.h"
#include "presentation/figures/bone_data.h"
#include "presentation/figures/custom_config.h"
#include "presentation/figures/main_menu_customization_controller.h"
#include "presentation/particles/particle_pool.h"
#include "screens/hero/skills/skill_collocate_view_model.h"
#include "screens/hero/talents/character_talent_view_model.h"
#include "screens/meta/hub/main_menu_player.h"
#include "screens/meta/hub/main_menu_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/hints/toast_view_model.h"
#include "shell/menus/screen_manager_ex.h"

namespace screens {

using data::CharacterSkinUnlockType;
using data::TranslationID;
using presentation::MainMenuCustomizationController;
using presentation::ModelItemType;
using server::InventoryResult;
using shell::MessageBoxManager;
using shell::MessageBoxResult;
namespace Panels = shell::ScreenPanelsContainer;

namespace {

// The quad is written in a fully transparent colour, so it only keeps room for an icon, such as an
// EmojiEffect lays over it. {0} is the sprite's name and {1} the price.
constexpr char kPriceFormat[] = R"(<color="#00000000"><quad name={0} size=50 /></color>{1})";
// The same, with the amount in red for a player who has too few souls.
constexpr char kShortPriceFormat[] = R"(<color="#00000000"><quad name={0} size=50 /></color><color=red>{1}</color>)";
constexpr char kGrayColor[] = "_GrayColor";

// Opened before a purchase is sent and closed first thing in its reply.
void OpenWaitingBox() { client::NetworkHoldManager::Instance()->OpenNetworkMessageBox(); }
void CloseWaitingBox() { client::NetworkHoldManager::Instance()->CloseNetworkMessageBox(); }

}  // namespace

REGISTER_TYPE(CharacterSelectedViewModel, BindableBehaviour);

void CharacterSelectedViewModel::Describe(Type<CharacterSelectedViewModel>& type) {
  using T = CharacterSelectedViewModel;
  DeclareSource(type);
  DeclareCommand<&T::ConfirmBuy>(type, "ConfirmBuy");
  DeclareCommand<&T::SelectCharacterArrive, &T::IsUnLocked>(type, "SelectCharacterArrive");
  DeclareCommand<&T::OpenTalent, &T::CurrentModelUnlock>(type, "OpenTalentCommand");
  type.Fields<&T::skinScrollView>();
  type.Getters<&T::CharacterItemList, &T::CharacterSkinItemsList, &T::PurchaseState, &T::CurrentModelUnlock,
               &T::CharacterIcon, &T::CharacterName, &T::BGStory, &T::InitHp, &T::InitMp, &T::SkillName,
               &T::SkillDescription, &T::SkillIcon, &T::TalientDescription, &T::TalientIcon, &T::ItemName,
               &T::Description, &T::TalientName, &T::IsUnLocked, &T::Price, &T::PriceIcon, &T::AdUnlockCount,
               &T::CurBehaviorState, &T::PriceDesc>();
}

std::string CharacterSelectedViewModel::FetchPriceIcon(data::CurrencyType currency) {
  // Whatever is not gold gets the second icon.
  return currency == data::CurrencyType::Gold ? "Icon_jinbi" : "Icon_hun";
}

CharacterPurchaseState CharacterSelectedViewModel::PurchaseState() const {
  // The row is read without a null check, so a selected model must have one; those made by
  // LoadCharacters take theirs from the tables.
  const bool locked = currentModel && currentModel->NestData()->NeedUnlock && !currentModel->NestMessage();
  return locked ? CharacterPurchaseState::Lock : CharacterPurchaseState::Normal;
}

std::string CharacterSelectedViewModel::PriceIcon() const {
  return FetchPriceIcon(currentModel ? currentModel->PriceType() : data::CurrencyType::Gold);
}

std::string CharacterSelectedViewModel::AdUnlockCount() const {
  return std::to_string(curCharacterSkinModel ? curCharacterSkinModel->AdUnlockCount() : 0);
}

BehaviorState CharacterSelectedViewModel::CurBehaviorState() const {
  // Asked first, so that something already unlocked is offered neither for a video nor for souls.
  if (IsUnLocked()) return BehaviorState::Selected;
  const bool byVideo = curCharacterSkinModel && curCharacterSkinModel->UnlockType() == CharacterSkinUnlockType::AD;
  return byVideo ? BehaviorState::AdUnlock : BehaviorState::Purchase;
}

std::string CharacterSelectedViewModel::PriceDesc() const {
  if (!currentModel) return {};
  // Soul is what heroes are bought with, whatever the row's currency says.
  const bool short_ = data::PlayerCharacter::Instance().Soul() < currentModel->Price();
  // Having exactly the price is enough: at a price of 500, 499 souls give the red text and 500 the
  // plain one.
  return Format(short_ ? kShortPriceFormat : kPriceFormat, currentModel->CurrencyIcon(), currentModel->Price());
}

void CharacterSelectedViewModel::OnStart() {
  using T = CharacterSelectedViewModel;
  // The lists must be filled before a hero is selected, because the selection looks up both the
  // hero and its default skin in them.
  LoadCharacters();
  SelectInitialCharacter();
  auto& facade = client::ClientService::Instance();
  facade.ReplyBuyCharacterItemEvent.Add(this, &T::OnReplyBuyCharacterItem);
  facade.ReplyBuyCharacterSkinEvent.Add(this, &T::OnReplyBuyCharacterSkin);
  // A purchase is heard of in two ways: the inventory brings the record, the reply tells the
  // result. The handlers are kept apart and each does its own share.
  const auto& inventory = *data::BagManager::Instance().InventoryMsg();
  inventory.CharacterItems().CollectionChanged.Add(this, &T::OnCharactersChanged);
  inventory.CharacterSkinItems().CollectionChanged.Add(this, &T::OnSkinsChanged);
  if (const auto stage = MainMenuCustomizationController::Existing())
    stage->ChangeModelHandle = {this, &T::OnModelReady};
  // The stage shows this menu's hero only while the menu is open: the shrine opens it again after the hub has put the
  // stage away, and the menu may close by another way than its confirmation.
  shell::ScreenManagerEx::Instance()->RegisterStateEvent(Panels::CharacterSelectedMenu, {this, &T::ShowSelectedSkin},
                                                         {this, &T::PutStageAway});
  StepAsideForBoxes();
}

// The stage is drawn over every panel, so its model steps aside while a box lies over the screen.
void CharacterSelectedViewModel::StepAsideForBoxes() {
  using T = CharacterSelectedViewModel;
  const auto boxes = MessageBoxManager::Existing();
  if (!boxes) return;
  for (const char* box : {Panels::ConfirmPurchaseMessageBox, Panels::GeneralMessageBox, Panels::SoulProductMenu,
                          Panels::AdShopMessageBox}) {
    if (boxes->HasBox(box)) boxes->RegisterStateEvent(box, {this, &T::OnBoxOpened}, {this, &T::OnBoxClosed});
  }
}

void CharacterSelectedViewModel::OnBoxOpened() {
  // Boxes can lie one over another, so they are counted. With two open, closing one leaves 1 and
  // the model stays hidden until the second closes.
  ++coveringBoxes;
  ShowStageModel(false);
}

void CharacterSelectedViewModel::OnBoxClosed() {
  // A closing whose opening was not counted must not take the count below zero, or the next box
  // would fail to hide the model properly.
  coveringBoxes = std::max(coveringBoxes - 1, 0);
  if (coveringBoxes == 0) ShowStageModel(true);
}

void CharacterSelectedViewModel::PutStageAway() const {
  if (const auto stage = MainMenuCustomizationController::Existing()) stage->CloseModelRoot();
}

void CharacterSelectedViewModel::ShowStageModel(bool shown) const {
  const auto stage = MainMenuCustomizationController::Existing();
  // This only switches the model on or off, while PutStageAway closes the stage's whole root.
  if (stage && stage->CurrentModel()) stage->CurrentModel()->SetActive(shown);
}

void CharacterSelectedViewModel::OnDestroy() {
  // The client service is shared and can outlive this screen, so a late reply must not reach a
  // destroyed object.
  auto& facade = client::ClientService::Instance();
  facade.ReplyBuyCharacterItemEvent.RemoveAll(this);
  facade.ReplyBuyCharacterSkinEvent.RemoveAll(this);
}

void CharacterSelectedViewModel::LoadCharacters() {
  const auto& tables = data::GameDataSet::Instance();
  const auto& owned = data::BagManager::Instance().CharacterDictionary();
  for (const auto& [itemID, row] : tables.characterDataDictionary) {
    auto model = std::make_shared<ChatacterItemModel>(row, owned.GetOr(itemID));
    // The model owns this command. Capturing the shared pointer would make the two keep each other
    // alive, so the command holds a Ref and checks it when it runs.
    model->SetSelectCommand(MakeCommand(this, [this, handle = Ref<ChatacterItemModel>(model)] {
      if (handle) UpdateSelectModel(Share(handle.Get()));
    }));
    characterItemList.Add(model);
    characterItemDictionary.TryAdd(itemID, model);
  }
  // Skins come after the heroes, since each looks up its owner to share the owner's record.
  for (const auto& [itemID, row] : tables.characterSkinDataDictionary) {
    const auto* owner = characterItemDictionary.Find(row->CharacterRef);
    // The skin is kept even so, with a null record.
    if (!owner) Log::Error("Character Skin ReferenceID In Data Error");
    auto skin = std::make_shared<CharacterSkinItemModel>(row, owner ? (*owner)->NestMessage() : nullptr);
    skin->SelectCommand = MakeCommand(this, [this, handle = Ref<CharacterSkinItemModel>(skin)] {
      if (handle) OnSelectCharacterSkin(Share(handle.Get()));
    });
    allCharacterSkinItemsList.push_back(skin);
  }
}

void CharacterSelectedViewModel::SelectInitialCharacter() {
  const std::string& current = data::PlayerCharacter::Instance().CurrentCharacter();
  // With no current hero, or one that the tables do not know, the first of the list is taken,
  // provided there are at least two.
  if (const auto* model = current.empty() ? nullptr : characterItemDictionary.Find(current)) {
    UpdateSelectModel(*model);
  } else if (characterItemList.Count() >= 2) {
    UpdateSelectModel(characterItemList[0]);
  }
}

CharacterSelectedViewModel::SkinModel CharacterSelectedViewModel::DefaultSkinOf(const std::string& characterID) const {
  for (const auto& skin : allCharacterSkinItemsList) {
    // The first match in the order of the table wins. A hero without such a skin yields null, and
    // callers must allow for that.
    if (skin->CharacterRef() == characterID && skin->UnlockType() == CharacterSkinUnlockType::NoUnlock) return skin;
  }
  return nullptr;
}

void CharacterSelectedViewModel::UpdateSelectModel(const CharacterModel& model) {
  // Choosing the same hero again changes nothing, so a skin picked meanwhile is not thrown back to
  // the default.
  if (!model || model == currentModel) return;
  if (currentModel) currentModel->SetIsSelected(false);
  currentModel = model;
  currentModel->SetIsSelected(true);
  // The old skin is deselected while it is still known; its model lives on in the full list and
  // would otherwise stay marked when its hero is shown again.
  if (curCharacterSkinModel) curCharacterSkinModel->SetIsSelected(false);
  curCharacterSkinModel = nullptr;

  characterSkinItemsList.Clear();
  for (const auto& skin : allCharacterSkinItemsList) {
    if (skin->CharacterRef() == model->ItemID()) characterSkinItemsList.Add(skin);
  }
  curCharacterSkinModel = DefaultSkinOf(model->ItemID());
  if (curCharacterSkinModel) curCharacterSkinModel->SetIsSelected(true);
  // Must follow the choice of the skin, whose asset name it sends to the stage.
  ShowSelectedSkin();
  // The list now holds another hero's skins, so the scroller returns to its beginning.
  if (skinScrollView) skinScrollView->GoToPage(0);
  // Nearly everything on the screen depends on the selected hero, so all properties are announced
  // at once.
  NotifyAllPropertiesChanged();
}

void CharacterSelectedViewModel::OnSelectCharacterSkin(const SkinModel& skin) {
  if (!skin || skin == curCharacterSkinModel) return;
  if (curCharacterSkinModel) curCharacterSkinModel->SetIsSelected(false);
  curCharacterSkinModel = skin;
  curCharacterSkinModel->SetIsSelected(true);
  ShowSelectedSkin();
  NotifyAllPropertiesChanged();
}

// Called on a new selection, when the menu opens and on the way back from the talents. Without a
// stage or a skin it leaves things as they are.
void CharacterSelectedViewModel::ShowSelectedSkin() {
  const auto stage = MainMenuCustomizationController::Existing();
  if (!stage || !curCharacterSkinModel) return;
  stage->ChangeModelAvater(curCharacterSkinModel->ModelAssetName(), ModelItemType::Character, ShowsGrey());
}

void CharacterSelectedViewModel::OnModelReady(const Ref<SceneObject>& model, ModelItemType type) {
  // The stage reports other types of item through the same callback.
  if (type != ModelItemType::Character || !model) return;
  if (const auto bones = model->Find("Bip001")) bones->SetActive(false);
  // Inactive objects are searched too, since parts of the model may be switched off, as the one
  // above has just been.
  const auto config = model->GetComponentInChildren<presentation::CustomConfig>(Inactive::Include);
  if (config) {
    if (const auto bones = model->GetComponentInChildren<presentation::BoneData>(Inactive::Include)) {
      bones->Apply(config->Self());
    }
    AttachCloak(*model);
  }
  // Comes after the cloak is attached, so that a cloak hanging under the model is coloured with
  // it.
  GrayModel(model, ShowsGrey());
  // A model that arrives while a box is open starts hidden; OnBoxClosed shows it once the last box
  // is gone.
  if (coveringBoxes > 0) model->SetActive(false);
}

// The model must have a CustomConfig, which is used below without a check; OnModelReady calls this
// only when it has found one.
void CharacterSelectedViewModel::AttachCloak(SceneObject& model) {
  const auto config = model.GetComponentInChildren<presentation::CustomConfig>(Inactive::Include);
  const std::string cloakName = curCharacterSkinModel ? curCharacterSkinModel->CloakAssetName() : "";
  // A cloak named A is loaded from Cloak/A.
  const auto cloakTemplate = Templates::Load(Format("{0}/{1}", "Cloak", cloakName));
  if (!cloakTemplate) {
    Log::Error("Invalid Clock name {0}", Self().Name());
    return;
  }
  const auto cloak = Instantiate(cloakTemplate, config->cloakPoint);
  // Position, rotation and scale are reset so that the cloak sits exactly on its attachment point,
  // whatever its template holds.
  cloak->SetLocalPosition({});
  cloak->SetLocalRotation(kNoRotation);
  cloak->SetLocalScale(Vec3(1));
  // The layer is set on the whole tree, as the cloak's own children would otherwise keep the
  // layers of the template.
  presentation::SetLayerOfTree(*cloak, Layers::Find("TopUI"));
  if (const auto bones = cloak->GetComponentInChildren<presentation::BoneData>(Inactive::Include)) {
    bones->Apply(config->Self());
  }
}

// A look on offer is shown in its own colours, or the player could not see what he would buy: only a hero that is not
// his yet stands in grey.
bool CharacterSelectedViewModel::ShowsGrey() const {
  // Grey is also the answer while no hero or skin is selected.
  return !curCharacterSkinModel || !currentModel || !currentModel->IsUnLocked();
}

void CharacterSelectedViewModel::GrayModel(const Ref<SceneObject>& model, bool gray) {
  if (!model) return;
  for (const Ref<Renderer>& renderer : model->GetComponentsInChildren<Renderer>(Inactive::Include)) {
    const auto& material = renderer->SharedMaterial();
    // Renderers whose shader does not know this colour are left alone.
    if (!material || !material->GetShader().defaults.FindVector(kGrayColor)) continue;
    const Color color = material->GetColor(kGrayColor);
    // An alpha of 0 gives grey and 1 the model's own colours. The value is set on the renderer and
    // not on the shared material, which other objects may use as well.
    renderer->Values().SetColor(kGrayColor, color.WithAlpha(gray ? 0 : 1));
  }
}

// Gives the model on the stage its own colours after a purchase, without loading it again.
void CharacterSelectedViewModel::ShowStageModelNormal() const {
  if (const auto stage = MainMenuCustomizationController::Existing()) GrayModel(stage->CurrentModel(), false);
}

void CharacterSelectedViewModel::ConfirmBuy() {
  using T = CharacterSelectedViewModel;
  if (!curCharacterSkinModel || !currentModel || curCharacterSkinModel->IsUnLocked()) return;
  // Every hero and look is priced in souls. A player who cannot pay is not asked to spend what he lacks: he is told
  // what is missing and offered the shop, where souls are to be had.
  const int price = currentModel->IsUnLocked() ? curCharacterSkinModel->Price() : currentModel->Price();
  const int64_t soul = data::PlayerCharacter::Instance().Soul();
  if (soul < price) {
    MessageBoxManager::Instance()->Open(Panels::ConfirmPurchaseMessageBox,
                                        {.messageText = Format(data::Localize("Heroes.ShortOfSoul"), price, soul),
                                         .resultCallback = {this, &T::OnBuySoulHandle}});
    return;
  }
  // A skin is sold only to the owner of its hero. For anyone else the box offers the hero instead.
  if (currentModel->IsUnLocked()) {
    MessageBoxManager::Instance()->Open(
        Panels::ConfirmPurchaseMessageBox,
        {.messageText = data::Localize("Heroes.ConfirmBuy"), .resultCallback = {this, &T::OnConfirmBuySkin}});
  } else {
    MessageBoxManager::Instance()->Open(
        Panels::ConfirmPurchaseMessageBox,
        {.messageText = Format(data::Localize("Heroes.UnlockFirst"), currentModel->Price()),
         .resultCallback = {this, &T::OnConfirmBuyCharacter}});
  }
}

void CharacterSelectedViewModel::OnConfirmBuySkin(MessageBoxResult result) {
  // The answer comes some time after the question, so the selection is checked again.
  if (result != MessageBoxResult::Yes || !curCharacterSkinModel) return;
  OpenWaitingBox();
  client::Server().BuyCharacterSkin(curCharacterSkinModel->ItemID());
}

void CharacterSelectedViewModel::OnConfirmBuyCharacter(MessageBoxResult result) {
  if (result != MessageBoxResult::Yes || !currentModel) return;
  OpenWaitingBox();
  client::Server().BuyCharacterItem(currentModel->ItemID());
}

void CharacterSelectedViewModel::OnReplyBuyCharacterItem(InventoryResult result, const std::string& characterID) {
  // Closed whatever the result, or a failed purchase would leave the player waiting.
  CloseWaitingBox();
  if (result != InventoryResult::Success) return ReportPurchaseFailure(result);
  // Buying a hero unlocks only its default skin. If a paid or video skin was selected, or one of
  // another hero, the selection moves to the default skin of the hero just bought.
  const bool elsewhere =
      curCharacterSkinModel && (curCharacterSkinModel->CharacterRef() != characterID ||
                                curCharacterSkinModel->UnlockType() != CharacterSkinUnlockType::NoUnlock);
  if (elsewhere) {
    curCharacterSkinModel->SetIsSelected(false);
    curCharacterSkinModel = DefaultSkinOf(characterID);
    if (curCharacterSkinModel) curCharacterSkinModel->SetIsSelected(true);
    // The stage keeps its model, but the buttons follow the look that is selected now.
    NotifyAllPropertiesChanged();
  }
  ShowStageModelNormal();
}

void CharacterSelectedViewModel::OnReplyBuyCharacterSkin(InventoryResult result, const std::string&) {
  CloseWaitingBox();
  if (result != InventoryResult::Success) return ReportPurchaseFailure(result);
  // The record and the button's state are brought up to date by OnSkinsChanged, so only the
  // colours remain to be seen to.
  ShowStageModelNormal();
}

// Results not named here pass without a message. A lack of souls leads to the quick shop instead
// of a toast.
void CharacterSelectedViewModel::ReportPurchaseFailure(InventoryResult result) {
  if (result == InventoryResult::InvalidItemID) shell::ShowToast(TranslationID::InvalidItemID);
  if (result == InventoryResult::InvalidAmount) shell::ShowToast(TranslationID::InvalidAmount);
  if (result == InventoryResult::NotEnoughGold) shell::ShowToast(TranslationID::NotEnoughGold);
  if (result == InventoryResult::NotEnoughSoul) MainMenuViewModel::OpenQuickShop(data::CurrencyType::Soul);
}

void CharacterSelectedViewModel::OnBuySoulHandle(MessageBoxResult result) {
  if (result != MessageBoxResult::Yes) return;
  MainMenuViewModel::OpenShopMenu();
}

void CharacterSelectedViewModel::OnCharactersChanged(
    const ObservableDictionary<std::string, std::shared_ptr<data::CharacterItem>>::Change& change) {
  // Only new heroes matter here; removals and other changes leave the models as they are.
  if (change.Action != NotifyCollectionChangedAction::Add) return;
  for (const auto& [characterID, record] : change.NewItems) {
    const auto* model = characterItemDictionary.Find(characterID);
    // The inventory may hold a hero that the tables do not list.
    if (!model) continue;
    (*model)->SetMessage(record);
    // Every skin of the hero holds its record; the default one is unlocked by it.
    for (const auto& skin : allCharacterSkinItemsList) {
      if (skin->CharacterRef() == characterID) skin->SetMessage(record);
    }
  }
  // Announced once after the loop, for the selected hero may be among those that changed.
  NotifyAllPropertiesChanged();
}

void CharacterSelectedViewModel::OnSkinsChanged(const ObservableDictionary<std::string, std::string>::Change& change) {
  if (change.Action != NotifyCollectionChangedAction::Add) return;
  for (const auto& [key, skinID] : change.NewItems) {
    for (const auto& skin : allCharacterSkinItemsList) {
      if (skin->ItemID() != skinID) continue;
      const auto* owner = characterItemDictionary.Find(skin->CharacterRef());
      // The record is the hero's and may not have changed. The call is needed for its
      // announcement, which makes views ask IsUnLocked again.
      skin->SetMessage(owner ? (*owner)->NestMessage() : nullptr);
    }
  }
  NotifyPropertyChanged("CurBehaviorState");
}

void CharacterSelectedViewModel::OpenTalent() {
  if (!currentModel) return;
  // The talent menu opens at once for the hero in play. For another one the server is first asked
  // to change heroes, and the menu opens only on its consent.
  if (data::PlayerCharacter::Instance().CurrentCharacter() == currentModel->ItemID()) return OpenTalentMenu();
  OpenWaitingBox();
  // Added for this one request, before it is sent, so that the reply finds its handler.
  client::ClientService::Instance().ReplyChangeCharacterEvent.Add(this,
                                                                  &CharacterSelectedViewModel::OnReplyChangeCharacter);
  client::Server().ChangeCharacter(currentModel->ItemID());
}

void CharacterSelectedViewModel::OnReplyChangeCharacter(InventoryResult result, const std::string&) {
  // Removed at once, or a later change of hero made elsewhere would open the talent menu too.
  client::ClientService::Instance().ReplyChangeCharacterEvent.RemoveAll(this);
  CloseWaitingBox();
  // If the change is refused, the player simply stays on this screen.
  if (result == InventoryResult::Success) OpenTalentMenu();
}

void CharacterSelectedViewModel::OpenTalentMenu() {
  if (const auto talents = CharacterTalentViewModel::Instance()) {
    // Tells this screen when to bring its model back.
    talents->OnPanelExitAction.Add(this, &CharacterSelectedViewModel::OnTalentPanelExit);
  }
  // The stage would be drawn over the talent menu, so it is closed before the menu is pushed.
  if (const auto stage = MainMenuCustomizationController::Existing()) stage->CloseModelRoot();
  shell::ScreenManagerEx::Instance()->PushState(Panels::CharacterTalentMenu);
}

void CharacterSelectedViewModel::OnTalentPanelExit() {
  if (const auto talents = CharacterTalentViewModel::Existing()) {
    // OpenTalentMenu adds the handler on each visit, so it is taken off here, or the calls would
    // pile up.
    talents->OnPanelExitAction.Remove(this, &CharacterSelectedViewModel::OnTalentPanelExit);
  }
  ShowSelectedSkin();
}

void CharacterSelectedViewModel::SelectCharacterArrive() {
  if (!currentModel || !curCharacterSkinModel) return;
  const auto& player = data::PlayerCharacter::Instance();
  // A hero and skin already worn need no request, and the screen can close directly.
  if (curCharacterSkinModel->ItemID() == player.CurrentCharacterSkin() &&
      currentModel->ItemID() == player.CurrentCharacter()) {
    return EnterMainCity();
  }
  client::ClientService::Instance().ReplyChangeCharacterSkinEvent.Add(
      this, &CharacterSelectedViewModel::OnReplyChangeCharacterSkin);
  // Only the skin is sent. The reply decides whether the player goes on to the main city or stays.
  client::Server().ChangeCharacterSkin(curCharacterSkinModel->ItemID());
}

void CharacterSelectedViewModel::OnReplyChangeCharacterSkin(InventoryResult result, const std::string&) {
  // The handler serves a single request, like the one for a change of hero.
  client::ClientService::Instance().ReplyChangeCharacterSkinEvent.RemoveAll(this);
  CloseWaitingBox();
  if (result == InventoryResult::InvalidItemID) shell::ShowToast(data::Localize("Heroes.ChooseFailed"));
  if (result == InventoryResult::Success) EnterMainCity();
}

// A skin must be selected, since its cloak is read below without a check; SelectCharacterArrive
// sees to that before it goes on.
void CharacterSelectedViewModel::EnterMainCity() {
  if (const auto stage = MainMenuCustomizationController::Existing()) stage->CloseModelRoot();
  shell::ScreenManagerEx::Instance()->PopState();
  if (const auto avatar = MainMenuPlayer::Instance()) {
    // The avatar is given its cloak before Init, so that the new name is in place when it is set
    // up.
    avatar->SetDefaultCloak(curCharacterSkinModel->CloakAssetName());
    avatar->Init();
  }
  // The loadout screen is refreshed only if it exists already.
  if (const auto loadout = SkillCollocateViewModel::Existing()) loadout->RefreshClaws();
}

}  // namespace screens
