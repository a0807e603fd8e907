/*
 * Lists the blueprint-free fragments that the player owns and tracks the chosen one. The list is
 * filled from the bag at start and then grows with the bag's Add events; both ways go through
 * List, which turns away duplicates and empty stacks. Choosing an item moves the selected mark and
 * announces all properties, and leaving the menu takes the mark off again.
 */
#include "screens/meta/handbook/ware_house_view_model.h"

#include "data/mirrors/bag_manager.h"
#include "data/models/handbook/handbook_item_model.h"
#include "presentation/audio/game_audio_manager.h"
#include "shell/menus/screen_manager_ex.h"

namespace screens {

REGISTER_TYPE(WareHouseViewModel, BindableBehaviour);

void WareHouseViewModel::Describe(Type<WareHouseViewModel>& type) {
  using T = WareHouseViewModel;
  DeclareSource(type);
  DeclareCommand<&T::ExitCurrentMenu>(type, "BackCommand");
  type.Fields<&T::itemSelectedAudioName>();
  type.Getters<&T::FragmentList, &T::CurrentSelectFragment, &T::IsHaveFragment, &T::CurrentSelectFragmentName,
               &T::CurrentSelectFragmentDescription, &T::CurrentSelectCollectWays, &T::IsFragmentBeSelect>();
  type.Setters<&T::SetFragmentCollectionView>();
}

// Gives -1, 0 or 1 without subtracting, so extreme orders cannot overflow.
int WareHouseViewModel::SortItem(data::FragmentItemModel& a, data::FragmentItemModel& b) {
  return (a.Order() > b.Order()) - (a.Order() < b.Order());
}

void WareHouseViewModel::OnStart() {
  // Subscribing before the load leaves no gap in which a new fragment could be missed. One that
  // came both ways would still be listed once.
  data::BagManager::Instance().InventoryMsg()->FragmentItems().CollectionChanged.Add(
      this, &WareHouseViewModel::OnFragmentsChanged);
  LoadData();
  if (const auto menus = shell::ScreenManagerEx::Existing()) {
    menus->RegisterStateEvent(shell::ScreenPanelsContainer::WareHouseMenu, {this, &WareHouseViewModel::OnEnterMenu},
                              nullptr);
  }
}

void WareHouseViewModel::OnDestroy() {
  // Existing is used rather than Instance because the bag may already be gone at this point.
  if (const auto* bag = data::BagManager::Existing())
    bag->InventoryMsg()->FragmentItems().CollectionChanged.RemoveAll(this);
}

void WareHouseViewModel::LoadData() {
  for (const auto& [itemID, owned] : data::BagManager::Instance().FragmentDictionary()) List(itemID);
}

void WareHouseViewModel::List(const std::string& itemID) {
  for (const Fragment& listed : fragmentList) {
    if (listed->ItemID() == itemID) return;
  }
  const auto owned = data::BagManager::Instance().FragmentDictionary().GetOr(itemID);
  // A fragment the bag no longer has, a blueprint or a count of 0 is left out. The test comes
  // before the model is built from the bag's record.
  if (!owned || owned->IsBlueprint() || owned->Number() < 1) return;
  auto model = std::make_shared<data::FragmentItemModel>(owned->NestData(), owned->NestMessage());
  model->SetCollectWaysDes(data::HandbookItemModel::DescribeWays(owned->NestData()->Ways));
  model->SetSelectCommand(MakeCommand(this, [this, handle = Ref<data::FragmentItemModel>(model)] {
    if (handle) OnSelectItem(Share(handle.Get()));
  }));
  fragmentList.Add(std::move(model));
  NotifyPropertyChanged("IsHaveFragment");
}

void WareHouseViewModel::OnFragmentsChanged(const FragmentChange& change) {
  // Other changes add no row, so they are ignored here.
  if (change.Action != NotifyCollectionChangedAction::Add) return;
  for (const auto& [itemID, record] : change.NewItems) List(itemID);
}

void WareHouseViewModel::OnSelectItem(const Fragment& model) {
  // The old mark comes off first, so choosing the same fragment twice leaves it marked. The model
  // must not be null.
  if (currentSelectFragment) currentSelectFragment->SetIsSelected(false);
  currentSelectFragment = model;
  currentSelectFragment->SetIsSelected(true);
  // The name, the description, the ways and the flags all hang on the choice, so they are
  // announced together.
  NotifyAllPropertiesChanged();
  presentation::PlaySound(itemSelectedAudioName);
}

void WareHouseViewModel::OnEnterMenu() {
  currentSelectFragment = nullptr;
  NotifyAllPropertiesChanged();
}

void WareHouseViewModel::ExitCurrentMenu() {
  // The mark sits on the model, which stays in fragmentList after the menu closes, so it must come
  // off before the pointer is dropped.
  if (currentSelectFragment) currentSelectFragment->SetIsSelected(false);
  currentSelectFragment = nullptr;
  shell::ScreenManagerEx::Instance()->PopState();
}

}  // namespace screens
