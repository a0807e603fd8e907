#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/config/rows/hero_rows.h"
#include "foundation/binding/model/command.h"
#include "screens/hero/talents/character_talent_item.h"
#include "screens/hero/talents/character_talent_view_model.h"

namespace screens {

/// A node of a weapon kind's talent tree, which is only shown.
class WeaponTalentItem : public BindableObject, public ITalentTreeLikeItem<WeaponTalentItem> {
 public:
  using Node = std::shared_ptr<WeaponTalentItem>;
  static void Describe(Type<WeaponTalentItem>& type);

  explicit WeaponTalentItem(std::shared_ptr<const data::TalentData> row) : nestData(std::move(row)) {}

  const std::shared_ptr<const data::TalentData>& NestData() const { return nestData; }
  int Depth() const override { return depth; }
  void SetDepth(int value) override { SetProperty(depth, value); }
  std::vector<Node>& PreviousNodes() override { return previousNodes; }
  std::vector<Node>& NextNodes() override { return nextNodes; }

 private:
  std::shared_ptr<const data::TalentData> nestData;
  int depth = 0;
  std::vector<Node> previousNodes, nextNodes;
};

/// One depth of a weapon kind's tree.
class WeaponTalentNodeContainer : public TalentTreeLikeContainer<WeaponTalentItem> {
 public:
  static void Describe(Type<WeaponTalentNodeContainer>& type);
};

/// The talent tree of a kind of weapon, laid out by depth, for the player to read. Nothing is learnt here.
class WeaponTalentViewModel : public BindableBehaviour {
 public:
  using Node = WeaponTalentItem::Node;
  static constexpr char kDefaultTemplate[] = "Sword";

  static void Describe(Type<WeaponTalentViewModel>& type);

  const ObservableList<std::shared_ptr<WeaponTalentNodeContainer>>& TreeNodeList() const { return treeNodeList; }
  const std::shared_ptr<ICommand>& ExitCommand() const { return exitCommand; }

  void LoadDefaultData() { LoadTalentData(kDefaultTemplate); }
  /// An unknown kind shows an empty tree; a link to a talent outside the kind is left out, with an error.
  void LoadTalentData(const std::string& templateID);

 private:
  void OnWake() override;
  void OnDestroy() override;
  void LinkNodes();
  void UnlinkNodes();

  ObservableList<std::shared_ptr<WeaponTalentNodeContainer>> treeNodeList;
  OrderedMap<std::string, Node> talentDictionary;
  OrderedMap<int, std::vector<Node>> talentTreeContainer;
  std::shared_ptr<ICommand> exitCommand;
};

}  // namespace screens
