#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/config/rows/hero_rows.h"
#include "data/models/attributes/attributes_category_item_model.h"
#include "data/records/progress_records.h"
#include "foundation/binding/model/command.h"
#include "foundation/binding/model/cues.h"

namespace screens {

/// A node of a tree that the screens lay out by depth.
template <class T>
class ITalentTreeLikeItem {
 public:
  virtual ~ITalentTreeLikeItem() = default;

  virtual int Depth() const = 0;
  virtual void SetDepth(int value) = 0;
  virtual std::vector<std::shared_ptr<T>>& PreviousNodes() = 0;
  virtual std::vector<std::shared_ptr<T>>& NextNodes() = 0;
};

/// One node of a hero's talent tree: its row, the hero's record of it once a point is in, and its share of its
/// branch's sums from that first point on.
class CharacterTalentItem : public BindableObject,
                            public ITalentTreeLikeItem<CharacterTalentItem>,
                            public data::IClassfiedAttributeModifier {
 public:
  using Node = std::shared_ptr<CharacterTalentItem>;
  static void Describe(Type<CharacterTalentItem>& type);

  explicit CharacterTalentItem(std::shared_ptr<const data::TalentData> row);

  const std::string& ItemID() const { return nestData->ItemID; }
  const std::string& ViewBindingID() const { return nestData->ViewBindingID; }
  const std::string& IconName() const { return nestData->IconName; }
  const std::string& ShadowIconName() const { return nestData->ShadowIconName; }
  const std::string& Description() const { return nestData->Description; }
  const std::shared_ptr<const data::TalentData>& NestData() const { return nestData; }
  const std::shared_ptr<data::TalentItem>& NestMessage() const { return nestMessage; }
  float RewardValue() const;
  std::string RewardValueDes() const;
  float CurrentRewardValue() const { return nestData->RewardValue.GetValue(1); }
  std::string CurrentValueDescription() const;
  /// Empty when the row has no format.
  std::string CurrentValueFormater() const;
  std::string ValueDescription() const;
  bool IsSelected() const { return isSelected; }
  void SetIsSelected(bool value) { SetProperty(isSelected, value); }
  int Depth() const override { return depth; }
  void SetDepth(int value) override { SetProperty(depth, value); }
  bool ArchivedTalent() const;
  bool IsCurrentCategory() const;
  bool IsDetailView() const { return CanSelectTalent() && IsCurrentCategory() && !ArchivedTalent(); }
  const AnimatorTrigger& ArchivedTalentTrigger() const { return archivedTalentTrigger; }
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float value) { SetProperty(fillAmount, value); }
  bool StartFill() const { return startFill; }
  void SetStartFill(bool value) { SetProperty(startFill, value); }
  std::vector<Node>& PreviousNodes() override { return previousNodes; }
  std::vector<Node>& NextNodes() override { return nextNodes; }
  const std::vector<Node>& PreviousNodes() const { return previousNodes; }
  std::string AchiveRatio() const;
  const std::shared_ptr<ICommand>& SelectCommand() const { return selectCommand; }
  void SetSelectCommand(std::shared_ptr<ICommand> command) { selectCommand = std::move(command); }

  /// Every predecessor learnt, which a node without any has.
  bool CanSelectTalent() const;
  /// Takes the hero's record of this talent again, and tells the branch when its share changed.
  void RefreshMessage();
  void AttachAttributeCategory(const std::shared_ptr<data::AttributesCategoryItemModel>& category);
  void Modify(data::AttributeItemModel& model) override;
  void NotifyProperty(PropertyName name) { NotifyPropertyChanged(name); }
  void RefreshData(std::shared_ptr<const data::TalentData> row, std::shared_ptr<data::TalentItem> record);

 private:
  void Register();

  std::shared_ptr<const data::TalentData> nestData;
  std::shared_ptr<data::TalentItem> nestMessage;
  std::shared_ptr<data::AttributesCategoryItemModel> categoryModel;
  bool isSelected = false;
  float fillAmount = 0;
  bool startFill = false;
  int preTalentCount = 0;
  int depth = 0;
  std::vector<Node> previousNodes, nextNodes;
  AnimatorTrigger archivedTalentTrigger;
  std::shared_ptr<ICommand> selectCommand;
};

}  // namespace screens
