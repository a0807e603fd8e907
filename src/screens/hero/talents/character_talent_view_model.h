#pragma once

#include <memory>
#include <string>

#include "data/models/attributes/attributes_category_item_model.h"
#include "foundation/binding/collections/observable_list.h"
#include "foundation/binding/model/cues.h"
#include "foundation/singletons.h"
#include "screens/hero/talents/character_talent_item.h"
#include "server/protocol/results.h"
#include "shell/boxes/message_box_args.h"

namespace data {
struct CategoryViewInfoData;
class CharacterItem;
enum class CurrencyType;
}  // namespace data

namespace platform {
enum class AdsResult;
}

namespace screens {

/// One depth of a tree, for the list views.
template <class T>
class TalentTreeLikeContainer : public BindableObject {
 public:
  int Depth() const { return depth; }
  void SetDepth(int value) { SetProperty(depth, value, "Depth"); }
  ObservableList<std::shared_ptr<T>>& ItemList() { return itemList; }
  const ObservableList<std::shared_ptr<T>>& ItemList() const { return itemList; }

 private:
  int depth = 0;
  ObservableList<std::shared_ptr<T>> itemList;
};

class TalentTreeNodeContainer : public TalentTreeLikeContainer<CharacterTalentItem> {
 public:
  static void Describe(Type<TalentTreeNodeContainer>& type);
};

/// A line of a branch's detail list: one attribute's sum, as the branch's view rows show it.
class TalentCategoryDetailItemModel : public BindableObject {
 public:
  static void Describe(Type<TalentCategoryDetailItemModel>& type);

  TalentCategoryDetailItemModel(std::shared_ptr<data::AttributesCategoryItemModel> category,
                                std::shared_ptr<const data::CategoryViewInfoData> view);

  std::string AttributeName() const;
  float AttributeValue() const;
  std::string AttributeValueFormat() const;
  bool PositiveSign() const { return true; }
  bool ValidValue() const { return AttributeValue() != 0; }
  void UpdateAttributeValue();

 private:
  std::shared_ptr<data::AttributesCategoryItemModel> category;
  std::shared_ptr<const data::CategoryViewInfoData> view;
};

/// The talent tree of the current hero, where points go into nodes and come back by a video, and where the hero's
/// levels, which bring the points, are bought with gold.
class CharacterTalentViewModel : public BindableBehaviour,
                                 public SceneSingleton<CharacterTalentViewModel>,
                                 public data::IAttributesCategoryOwner {
 public:
  using Node = CharacterTalentItem::Node;
  using Category = std::shared_ptr<data::AttributesCategoryItemModel>;
  using Detail = std::shared_ptr<TalentCategoryDetailItemModel>;
  static constexpr char kRootID[] = "S1";

  static void Describe(Type<CharacterTalentViewModel>& type);
  /// Logs under the screen's binding name when the scene has none.
  static Ref<CharacterTalentViewModel> Instance();

  /// Null for an id that the tree lacks.
  Node GetTalentContext(std::string_view viewBindingID) const;
  /// The sum of the attribute in the first branch that has it; the loadout's weight limit is read this way.
  float GetTalentAttributeValue(std::string_view attributeID) const;
  void OnCategoryDataChanged(data::AttributesCategoryItemModel& category, bool valid) override;
  void RaiseTalentChanged() override;

  /// After a change of a branch's sums; cleared with the screen.
  Event<> OnTalentChanged;
  /// When the menu is left.
  Event<> OnPanelExitAction;
  /// At the end of every load of the tree, with the hero's id.
  Event<const std::string&> ChangeCharacterRefreshNode;

  const ObservableList<std::shared_ptr<TalentTreeNodeContainer>>& TreeNodeList() const { return treeNodeList; }
  const ObservableList<Category>& CategoryList() const { return categoryList; }
  const ObservableList<Detail>& AttributeCategoryList() const { return detailLists[0]; }
  const ObservableList<Detail>& AttackCategoryList() const { return detailLists[1]; }
  const ObservableList<Detail>& RestCategoryList() const { return detailLists[2]; }
  const ObservableList<Detail>& SkillCategoryList() const { return detailLists[3]; }
  const std::string& CurrentCategory() const { return currentCategory; }
  void SetCurrentCategory(const std::string& value);
  int RemainTalentPoint() const;
  bool IsRemainTalentPoint() const { return !categoryList.IsEmpty(); }
  const Node& SelectItem() const { return selectItem; }
  bool IsPlayUseTalentPointAnimation() const { return isPlayUseTalentPointAnimation; }

  std::string UpgradeTalentCurrencyIcon() const;
  data::CurrencyType UpgradeTalentCurrencyType() const;
  int64_t PlayerCurrencyAmount() const;
  int PlayerLevel() const;
  bool MaxLevel() const { return PlayerLevel() >= playerMaxLevel; }
  int CurrentLevelExp() const;
  int CurrentLevelNeedExp() const { return currentLevelNeedExp; }
  std::string CurrentLevelCost() const;
  std::string ExpDesc() const;
  float ExpFillAmount() const;
  std::string ExpFillPercent() const;
  float SoulRemainFillAmount() const;
  int VirtualSoul() const { return virtualSoul; }
  void SetVirtualSoul(int value) { SetProperty(virtualSoul, value, "VirtualSoul"); }
  int ClickCurrentLevelExp() const { return clickCurrentLevelExp; }
  void SetClickCurrentLevelExp(int value) { SetProperty(clickCurrentLevelExp, value, "ClickCurrentLevelExp"); }
  float ClickSoulRemainFillAmount() const;
  float ClickExpFillAmount() const;
  std::string ClickExpFillPercent() const;
  const AnimatorTrigger& LevelUpTrigger() const { return levelUpTrigger; }
  const AnimatorTrigger& InfuseTrigger() const { return infuseTrigger; }
  const AnimatorTrigger& ClickLevelUpTrigger() const { return clickLevelUpTrigger; }
  bool ButtonHold() const { return buttonHold; }
  void SetButtonHold(bool value) { SetProperty(buttonHold, value, "ButtonHold"); }

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  void UnlinkTree();

  /// Shows the hero whom the player has chosen: his sums, his tree and where he stands on the level table.
  void LoadCurrentCharacter();
  void BuildCategoryModels();
  void LoadTree();
  void FollowTalentOwner();
  void LinkNode(const Node& node);
  void RefreshAllRecords();
  void RefreshCategoryValues();
  void BuildDetailLists();
  void NotifyDetailLines();
  void OnPlayerRecordChanged(Object& sender, PropertyName name);
  void OnOwnerChanged(Object& sender, PropertyName name);
  void OnPlayerChanged(Object& sender, PropertyName name);

  /// The box that covers the screen until the server answers.
  static void OpenWaitingBox();
  static void CloseWaitingBox();
  /// The box texts are keyed by their Chinese wording, which is also what they say in Chinese.
  static std::string BoxText(const char* key);

  void OnSelectTalentNode(const Node& node);
  bool CanPressNode() const { return !isPlayUseTalentPointAnimation; }
  void CaculateAllPreNodeCost(const CharacterTalentItem& node, int& total) const;
  void OnConfirmLearn(shell::MessageBoxResult result);
  void OnConfirmCancel(shell::MessageBoxResult result);
  void OnCancelVideoAsked(shell::MessageBoxResult result);
  void OnCancelVideo(platform::AdsResult result);
  void CancelAllTalentPoint();
  bool CanCancelAll() const;
  void OnCancelAllAsked(shell::MessageBoxResult result);
  void OnCancelAllVideo(platform::AdsResult result);
  void UseTalentPoint();
  void OnReplyUseTalentPoint(server::InventoryResult result, const std::string& characterID,
                             const std::string& talentID);
  void OnReplyCancelTalent(server::InventoryResult result, const std::string& characterID, const std::string& talentID);
  void PlayFill();
  Routine Fill(float target);

  void Exit();
  void OpenIntroduce();
  void CloseMessageBox();
  void OpenSoulShop();

  void LoadLevelData();
  void OnEnterMenu();
  void OnExitMenu();
  void UpgradeLevel();
  bool CanUpgradeLevel() const { return !clickUpgradeFlag; }
  void InfuseCommand();
  bool CanInfuse() const;
  void OnReplyUpgradePlayerLevel(server::InventoryResult result, const std::string& characterID);
  void OnReplyInfuse(server::InventoryResult result, const std::string& characterID);
  void ReportLevelFailure(server::InventoryResult result);
  void StepHoldInfusion();
  void StepClickAnimation();
  void OnLevelChanged();

  std::string useTalentPointAudioName;
  float fillSpeed = 0.01f;
  std::string levelUpAudioName;
  bool isEquitime = false;
  float speed = 0.1f;
  float delayTime = 1;
  float clickUpgradeDuration = 0.5f;

  std::shared_ptr<data::CharacterItem> currentTalentOwner;
  std::shared_ptr<data::CharacterItem> currentCharacterItem;
  Node selectItem;
  bool isPlayUseTalentPointAnimation = false;
  /// A tree load raises OnTalentChanged once at its end, never against a half-built sum.
  bool loadingTree = false;
  bool talentChangedDuringLoad = false;
  ObservableList<std::shared_ptr<TalentTreeNodeContainer>> treeNodeList;
  OrderedMap<std::string, Node> talentDictionary;
  OrderedMap<int, std::vector<Node>> talentTreeContainer;
  OrderedMap<std::string, Category> categoryDictionary;
  ObservableList<Category> categoryList;
  std::string currentCategory;
  /// Attribute, Attack, Rest and Skill, in that order.
  OrderedMap<std::string, Detail> detailDics[4];
  ObservableList<Detail> detailLists[4];
  RoutineHandle fill;

  int playerMaxLevel = 0;
  int currentLevelNeedExp = 0;
  float lastTime = 0;
  float startPressTime = 0;
  bool isInfuse = false;
  float preSoul = 0;
  float soulDeltaTimeCount = 0;
  bool buttonHold = false;
  AnimatorTrigger levelUpTrigger, infuseTrigger, clickLevelUpTrigger;
  float timer = 0;
  bool clickUpgradeFlag = false;
  bool upgradeFlag = false;
  float clickSoulDeltaTimeCount = 0;
  float preLevelNeedExp = 0;
  int virtualSoul = 0;
  int clickCurrentLevelExp = 0;
};

}  // namespace screens
