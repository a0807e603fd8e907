/*
 * Builds a weapon kind's talent tree from the config tables. LoadTalentData makes an item for each
 * listed talent that has a row, groups the items by level into containers for the bound list, and
 * then links them to their neighbours by ID. The dictionary, the level map and the list are
 * emptied and refilled together, so they describe the same kind.
 */
#include "screens/hero/talents/weapon_talent_view_model.h"

#include "data/config/game_data_set.h"
#include "foundation/binding/registry/binding_manager.h"
#include "shell/menus/screen_manager_ex.h"

namespace screens {

REGISTER_TYPE(WeaponTalentItem, BindableObject);

void WeaponTalentItem::Describe(Type<WeaponTalentItem>& type) {
  using T = WeaponTalentItem;
  type.Getters<&T::NestData, &T::Depth>();
}

REGISTER_TYPE(WeaponTalentNodeContainer, BindableObject);

void WeaponTalentNodeContainer::Describe(Type<WeaponTalentNodeContainer>& type) {
  using T = WeaponTalentNodeContainer;
  type.Getters<&T::Depth, static_cast<const ObservableList<WeaponTalentItem::Node>& (T::*)() const>(&T::ItemList)>();
}

REGISTER_TYPE(WeaponTalentViewModel, BindableBehaviour);

void WeaponTalentViewModel::Describe(Type<WeaponTalentViewModel>& type) {
  using T = WeaponTalentViewModel;
  DeclareSource(type);
  type.Getters<&T::TreeNodeList, &T::ExitCommand>();
  type.Methods<&T::LoadTalentData>();
}

// The tree is there before any screen starts, so that a screen may load another kind at its start.
void WeaponTalentViewModel::OnWake() {
  BindUtility::AddSource(this);
  exitCommand = MakeCommand(this, [] { shell::ScreenManagerEx::Instance()->PopState(); });
  LoadDefaultData();
}

void WeaponTalentViewModel::OnDestroy() {
  UnlinkNodes();
  BindUtility::RemoveSource(this);
}

// The nodes hold each other; a tree that is let go has to be taken apart.
void WeaponTalentViewModel::UnlinkNodes() {
  for (const auto& [talentID, node] : talentDictionary) {
    node->PreviousNodes().clear();
    node->NextNodes().clear();
  }
}

void WeaponTalentViewModel::LoadTalentData(const std::string& templateID) {
  const data::GameDataSet& tables = data::GameDataSet::Instance();
  const auto kind = tables.GetWeaponTemplateData(templateID);
  // Must come before the clears: UnlinkNodes finds the old items through talentDictionary, and
  // once that is empty their shared pointers could keep each other alive.
  UnlinkNodes();
  treeNodeList.Clear();
  talentDictionary.Clear();
  talentTreeContainer.Clear();
  // Checked after the clears, so that an unknown kind does not leave the last tree on show.
  if (!kind) {
    Log::Error("No weapon kind {0}", templateID);
    return;
  }
  for (const std::string& talentID : kind->RewardColumn) {
    const auto row = tables.GetTalentData(talentID);
    if (!row) {
      Log::Error("The weapon kind {0} lists the unknown talent {1}", templateID, talentID);
      continue;
    }
    const auto node = std::make_shared<WeaponTalentItem>(row);
    talentDictionary[talentID] = node;
    talentTreeContainer[row->Level].push_back(node);
  }
  // Talents of levels 1, 1 and 3 give two containers, one of depth 1 with two nodes and one of
  // depth 3 with a single node; level 2 gets none.
  for (const auto& [level, nodes] : talentTreeContainer) {
    auto container = std::make_shared<WeaponTalentNodeContainer>();
    for (const Node& node : nodes) container->ItemList().Add(node);
    container->SetDepth(level);
    treeNodeList.Add(container);
  }
  // Linked only now that the items are all in the dictionary, since a talent may name one that
  // comes later in the list.
  LinkNodes();
}

void WeaponTalentViewModel::LinkNodes() {
  const auto link = [this](const std::string& from, const std::vector<std::string>& ids, std::vector<Node>& into) {
    for (const std::string& id : ids) {
      if (const auto linked = talentDictionary.GetOr(id)) {
        into.push_back(linked);
      } else {
        Log::Error("The talent {0} links to {1}, which is not of its weapon kind", from, id);
      }
    }
  };
  for (const auto& [talentID, node] : talentDictionary) {
    link(talentID, node->NestData()->PreviousNodeID, node->PreviousNodes());
    link(talentID, node->NestData()->NextNodeID, node->NextNodes());
  }
}

}  // namespace screens
