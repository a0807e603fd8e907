#pragma once

#include "foundation/binding/collections/observable_dictionary.h"
#include "foundation/binding/collections/observable_list.h"
#include "foundation/singletons.h"
#include "screens/hero/characters/character_item_models.h"
#include "server/protocol/results.h"
#include "shell/boxes/message_box_args.h"

namespace engine {
class PageScroller;
}

namespace presentation {
enum class ModelItemType;
}

namespace screens {

enum class CharacterPurchaseState { Normal, Lock };
enum class BehaviorState { Purchase, Selected, AdUnlock };

/// The hub's first screen: the heroes and their skins on the display stage, where the player buys and chooses one.
class CharacterSelectedViewModel : public BindableBehaviour, public SceneSingleton<CharacterSelectedViewModel> {
 public:
  using CharacterModel = std::shared_ptr<ChatacterItemModel>;
  using SkinModel = std::shared_ptr<CharacterSkinItemModel>;

  static void Describe(Type<CharacterSelectedViewModel>& type);
  /// The icon of a price: gold's, or soul's for every other currency.
  static std::string FetchPriceIcon(data::CurrencyType currency);

  const ObservableList<CharacterModel>& CharacterItemList() const { return characterItemList; }
  const ObservableList<SkinModel>& CharacterSkinItemsList() const { return characterSkinItemsList; }
  const CharacterModel& CurrentModel() const { return currentModel; }
  const SkinModel& CurrentSkin() const { return curCharacterSkinModel; }

  CharacterPurchaseState PurchaseState() const;
  bool CurrentModelUnlock() const { return currentModel && currentModel->IsUnLocked(); }
  std::string CharacterIcon() const { return currentModel ? currentModel->CharacterIcon() : ""; }
  std::string CharacterName() const { return currentModel ? currentModel->CharacterName() : ""; }
  std::string BGStory() const { return currentModel ? currentModel->BGStory() : ""; }
  int InitHp() const { return currentModel ? currentModel->InitHP() : 0; }
  int InitMp() const { return currentModel ? currentModel->InitMP() : 0; }
  std::string SkillName() const { return currentModel ? currentModel->SkillName() : ""; }
  std::string SkillDescription() const { return currentModel ? currentModel->SkillDescription() : ""; }
  std::string SkillIcon() const { return currentModel ? currentModel->SkillIcon() : ""; }
  std::string TalientDescription() const { return currentModel ? currentModel->TalientDescription() : ""; }
  std::string TalientIcon() const { return currentModel ? currentModel->TalientIcon() : ""; }
  std::string ItemName() const { return currentModel ? currentModel->ItemName() : ""; }
  std::string Description() const { return currentModel ? currentModel->Description() : ""; }
  std::string TalientName() const { return currentModel ? currentModel->TalientName() : ""; }
  bool IsUnLocked() const { return curCharacterSkinModel && curCharacterSkinModel->IsUnLocked(); }
  int Price() const { return curCharacterSkinModel ? curCharacterSkinModel->Price() : 0; }
  std::string PriceIcon() const;
  std::string AdUnlockCount() const;
  BehaviorState CurBehaviorState() const;
  /// The hero's price, red while the player's soul falls short of it.
  std::string PriceDesc() const;

  void UpdateSelectModel(const CharacterModel& model);
  void OnSelectCharacterSkin(const SkinModel& skin);

 private:
  void OnStart() override;
  void OnDestroy() override;

  void LoadCharacters();
  void SelectInitialCharacter();
  SkinModel DefaultSkinOf(const std::string& characterID) const;
  void ShowSelectedSkin();
  void OnModelReady(const Ref<SceneObject>& model, presentation::ModelItemType type);
  void AttachCloak(SceneObject& model);
  bool ShowsGrey() const;
  static void GrayModel(const Ref<SceneObject>& model, bool gray);
  void ShowStageModelNormal() const;
  void StepAsideForBoxes();
  void OnBoxOpened();
  void OnBoxClosed();
  void PutStageAway() const;
  void ShowStageModel(bool shown) const;

  void ConfirmBuy();
  void OnConfirmBuySkin(shell::MessageBoxResult result);
  void OnConfirmBuyCharacter(shell::MessageBoxResult result);
  void OnReplyBuyCharacterItem(server::InventoryResult result, const std::string& characterID);
  void OnReplyBuyCharacterSkin(server::InventoryResult result, const std::string& characterSkinID);
  void ReportPurchaseFailure(server::InventoryResult result);
  void OnBuySoulHandle(shell::MessageBoxResult result);
  void OnCharactersChanged(
      const ObservableDictionary<std::string, std::shared_ptr<data::CharacterItem>>::Change& change);
  void OnSkinsChanged(const ObservableDictionary<std::string, std::string>::Change& change);

  void OpenTalent();
  void OnReplyChangeCharacter(server::InventoryResult result, const std::string& characterID);
  void OpenTalentMenu();
  void OnTalentPanelExit();

  void SelectCharacterArrive();
  void OnReplyChangeCharacterSkin(server::InventoryResult result, const std::string& characterSkinID);
  void EnterMainCity();

  CharacterModel currentModel;
  SkinModel curCharacterSkinModel;
  ObservableList<CharacterModel> characterItemList;
  OrderedMap<std::string, CharacterModel> characterItemDictionary;
  std::vector<SkinModel> allCharacterSkinItemsList;
  ObservableList<SkinModel> characterSkinItemsList;
  /// The skin list's snapping scroller, which lays itself out again for each hero.
  Ref<PageScroller> skinScrollView;
  /// The open boxes that the stage's model would cover.
  int coveringBoxes = 0;
};

}  // namespace screens
