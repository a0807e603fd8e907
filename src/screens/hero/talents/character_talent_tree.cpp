/*
 * Builds the talent tree of the hero whom the player has chosen and rebuilds it when that choice
 * changes. A load makes a node for each of the hero's table rows, groups the nodes by level, links
 * them to one another and to their branch's sums, and then fills the four detail lists. Reports on
 * the branches come back through OnCategoryDataChanged and RaiseTalentChanged, and the latter is
 * held back while a load runs. The branch models must exist before the tree is loaded, since
 * linking attaches the nodes to them.
 */
#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/player_character.h"
#include "data/records/item_records.h"
#include "screens/hero/talents/character_talent_view_model.h"

namespace screens {

using data::PlayerCharacter;

namespace {

constexpr const char* kDetailCategories[] = {"Attribute", "Attack", "Rest", "Skill"};

// The slot is the index that detailDics and detailLists share: "Rest" gives 2, the list that
// RestCategoryList returns. Names must match exactly, and an unknown one gives -1, which
// BuildDetailLists skips.
int DetailSlot(std::string_view categoryID) {
  for (int slot = 0; slot < 4; ++slot) {
    if (categoryID == kDetailCategories[slot]) return slot;
  }
  return -1;
}

}  // namespace

void CharacterTalentViewModel::LoadCurrentCharacter() {
  currentCharacterItem =
      data::BagManager::Instance().CharacterDictionary().GetOr(PlayerCharacter::Instance().CurrentCharacter());
  // The highest level is the number of rows in the level table, so with 60 rows MaxLevel turns
  // true at level 60.
  playerMaxLevel = data::GameDataSet::Instance().playerLevelDataDictionary.Count();
  BuildCategoryModels();
  LoadTree();
  LoadLevelData();
}

// LoadTree must follow, because the nodes of the last load are still attached to the models
// dropped here.
void CharacterTalentViewModel::BuildCategoryModels() {
  categoryDictionary.Clear();
  // The branches of another hero must not answer for this one's sums.
  categoryList.Clear();
  for (const auto& row : data::GameDataSet::Instance().talentCategoryList) {
    categoryDictionary[row->ItemID] = std::make_shared<data::AttributesCategoryItemModel>(row, this);
  }
}

// The nodes point both ways along the tree's links, so a tree is freed only once those links are cut.
void CharacterTalentViewModel::UnlinkTree() {
  for (const auto& [id, node] : talentDictionary) {
    node->PreviousNodes().clear();
    node->NextNodes().clear();
  }
}

void CharacterTalentViewModel::LoadTree() {
  loadingTree = true;
  talentChangedDuringLoad = false;
  treeNodeList.Clear();
  // The links are cut while talentDictionary still holds the nodes. After the Clear below they
  // could no longer be reached from it, and linked nodes would keep each other alive.
  UnlinkTree();
  talentDictionary.Clear();
  talentTreeContainer.Clear();
  FollowTalentOwner();
  const std::string& characterID = PlayerCharacter::Instance().CurrentCharacter();
  for (const auto& row : data::GameDataSet::Instance().characterTalentDataList) {
    if (row->CharacterID != characterID) continue;
    const auto node = std::make_shared<CharacterTalentItem>(row);
    // The key is ViewBindingID, which GetTalentContext takes, and not the row id that the links
    // use.
    talentDictionary[row->ViewBindingID] = node;
    talentTreeContainer[row->Level].push_back(node);
  }
  for (const auto& [level, nodes] : talentTreeContainer) {
    auto container = std::make_shared<TalentTreeNodeContainer>();
    for (const Node& node : nodes) container->ItemList().Add(node);
    container->SetDepth(level);
    treeNodeList.Add(container);
  }
  // Linking needs a pass of its own: a node may name one whose row comes later in the table, and
  // LinkNode drops a link whose target is not yet in talentDictionary.
  for (const auto& [id, node] : talentDictionary) LinkNode(node);
  for (const auto& [id, category] : categoryDictionary) category->RefreshValue();
  loadingTree = false;
  if (talentChangedDuringLoad) OnTalentChanged.Raise();
  // Listeners look up nodes from inside this event, as the talent disc does for its root, so it
  // must come after the dictionary is filled.
  ChangeCharacterRefreshNode.Raise(characterID);
  BuildDetailLists();
  NotifyAllPropertiesChanged();
}

// The former owner is let go first, so a hero no longer shown cannot reach OnOwnerChanged, and
// loading the same hero again does not subscribe twice.
void CharacterTalentViewModel::FollowTalentOwner() {
  if (currentTalentOwner) currentTalentOwner->PropertyChanged.RemoveAll(this);
  currentTalentOwner =
      data::BagManager::Instance().CharacterDictionary().GetOr(PlayerCharacter::Instance().CurrentCharacter());
  if (currentTalentOwner) currentTalentOwner->PropertyChanged.Add(this, &CharacterTalentViewModel::OnOwnerChanged);
  NotifyAllPropertiesChanged();
}

void CharacterTalentViewModel::LinkNode(const Node& node) {
  if (const auto category = categoryDictionary.GetOr(node->NestData()->CategotyID)) {
    node->AttachAttributeCategory(category);
  }
  node->RefreshMessage();
  node->SetSelectCommand(MakeCommand(
      this,
      [this, handle = Ref<CharacterTalentItem>(node.get())] {
        if (handle) OnSelectTalentNode(Share(handle.Get()));
      },
      [this] { return CanPressNode(); }));
  if (node->ArchivedTalent()) node->SetFillAmount(1);
  const auto& tables = data::GameDataSet::Instance();
  const auto link = [&](const std::vector<std::string>& ids, std::vector<Node>& into) {
    for (const std::string& id : ids) {
      // The ids name table rows, so each is first turned into its row's ViewBindingID, the key of
      // talentDictionary.
      const auto row = tables.GetTalentData(id);
      // A link to a row that the tree lacks is a table fault, which the content check reports.
      if (const Node linked = row ? talentDictionary.GetOr(row->ViewBindingID) : nullptr) into.push_back(linked);
    }
  };
  link(node->NestData()->PreviousNodeID, node->PreviousNodes());
  link(node->NestData()->NextNodeID, node->NextNodes());
}

void CharacterTalentViewModel::RefreshAllRecords() {
  for (const auto& [id, node] : talentDictionary) node->RefreshMessage();
}

void CharacterTalentViewModel::RefreshCategoryValues() {
  for (const auto& [id, category] : categoryDictionary) category->RefreshValue();
}

void CharacterTalentViewModel::BuildDetailLists() {
  for (int slot = 0; slot < 4; ++slot) {
    detailDics[slot].Clear();
    detailLists[slot].Clear();
  }
  const auto& views = data::GameDataSet::Instance().categoryViewInfoDictionary;
  for (const auto& [id, node] : talentDictionary) {
    const auto& row = *node->NestData();
    const int slot = DetailSlot(row.CategotyID);
    const auto view = views.GetOr(row.RewardItemID);
    const auto category = categoryDictionary.GetOr(row.CategotyID);
    // Several nodes may reward the same attribute, but a line shows the branch's whole sum, so one
    // is enough: three Attack nodes with the same RewardItemID give one line in slot 1. The line
    // uses its view and category untested, so neither may be null.
    if (slot < 0 || !view || !category || detailDics[slot].Contains(row.RewardItemID)) continue;
    auto line = std::make_shared<TalentCategoryDetailItemModel>(category, view);
    detailDics[slot][row.RewardItemID] = line;
    detailLists[slot].Add(line);
  }
}

void CharacterTalentViewModel::NotifyDetailLines() {
  for (const auto& list : detailLists) {
    for (const Detail& line : list) line->UpdateAttributeValue();
  }
}

void CharacterTalentViewModel::OnCategoryDataChanged(data::AttributesCategoryItemModel& category, bool valid) {
  const Category model = Share(&category);
  // A branch can report itself valid again while it is already listed, and must not be listed
  // twice.
  if (valid && !categoryList.Contains(model)) categoryList.Add(model);
  NotifyDetailLines();
  if (!valid) categoryList.Remove(model);
  for (const auto& [id, node] : talentDictionary) node->NotifyProperty("IsDetailView");
}

void CharacterTalentViewModel::RaiseTalentChanged() {
  // Calls during a load are merged: three of them leave one flag set, and LoadTree raises the
  // event once.
  if (loadingTree) {
    talentChangedDuringLoad = true;
    return;
  }
  OnTalentChanged.Raise();
}

CharacterTalentViewModel::Node CharacterTalentViewModel::GetTalentContext(std::string_view viewBindingID) const {
  return talentDictionary.GetOr(viewBindingID);
}

// Only branches in categoryList are asked, so one last reported as not valid adds nothing. A
// result of 0 can mean a sum of zero or an attribute that no listed branch has.
float CharacterTalentViewModel::GetTalentAttributeValue(std::string_view attributeID) const {
  for (const Category& category : categoryList) {
    if (category->ContainsAttribute(attributeID)) return category->GetAttributeValue(attributeID);
  }
  return 0;
}

void CharacterTalentViewModel::SetCurrentCategory(const std::string& value) {
  if (value == currentCategory) return;
  currentCategory = value;
  NotifyPropertyChanged("CurrentCategory");
  // The nodes' bindings do not hear the screen's own notification, so each node is told
  // separately.
  for (const auto& [id, node] : talentDictionary) {
    node->NotifyProperty("IsCurrentCategory");
    node->NotifyProperty("IsDetailView");
  }
}

int CharacterTalentViewModel::RemainTalentPoint() const {
  // Worked out anew on each read: level 12 with 9 points used leaves 3.
  return currentTalentOwner ? currentTalentOwner->Level() - currentTalentOwner->UsedTalentPoint() : 0;
}

void CharacterTalentViewModel::OnPlayerRecordChanged(Object&, PropertyName name) {
  if (name == "CurrentCharacter") {
    BuildCategoryModels();
    LoadTree();
    LoadLevelData();
    currentCharacterItem =
        data::BagManager::Instance().CharacterDictionary().GetOr(PlayerCharacter::Instance().CurrentCharacter());
  }
}

}  // namespace screens
