#pragma once

#include <memory>
#include <string>

#include "data/models/items/fragment_item_model.h"
#include "data/records/inventory_message.h"
#include "foundation/binding/collections/collection_view.h"
#include "foundation/binding/collections/observable_list.h"
#include "foundation/singletons.h"

namespace screens {

/// The warehouse: the materials the player holds for the forge, and where more of each can be found. It sells and
/// spends nothing.
class WareHouseViewModel : public BindableBehaviour, public SceneSingleton<WareHouseViewModel> {
 public:
  using Fragment = std::shared_ptr<data::FragmentItemModel>;

  static void Describe(Type<WareHouseViewModel>& type);

  const ObservableList<Fragment>& FragmentList() const { return fragmentList; }
  void SetFragmentCollectionView(const Ref<ICollectionView>& view) { fragmentCollectionView.Attach(view); }
  const Fragment& CurrentSelectFragment() const { return currentSelectFragment; }
  bool IsHaveFragment() const { return fragmentList.Count() > 0; }
  std::string CurrentSelectFragmentName() const {
    return currentSelectFragment ? currentSelectFragment->ItemName() : "";
  }
  std::string CurrentSelectFragmentDescription() const {
    return currentSelectFragment ? currentSelectFragment->InventoryDesc() : "";
  }
  std::string CurrentSelectCollectWays() const {
    return currentSelectFragment ? currentSelectFragment->CollectWaysDes() : "";
  }
  bool IsFragmentBeSelect() const { return currentSelectFragment != nullptr; }

  static int SortItem(data::FragmentItemModel& a, data::FragmentItemModel& b);

  std::string itemSelectedAudioName;

 private:
  using FragmentChange = ObservableDictionary<std::string, std::shared_ptr<data::FragmentItem>>::Change;

  void OnStart() override;
  void OnDestroy() override;

  void LoadData();
  /// Lists the bag's model of that fragment, unless it is a blueprint, none is held or it is listed already.
  void List(const std::string& itemID);
  void OnFragmentsChanged(const FragmentChange& change);
  void OnSelectItem(const Fragment& model);
  void OnEnterMenu();
  void ExitCurrentMenu();

  ObservableList<Fragment> fragmentList;
  CollectionViewLink<data::FragmentItemModel> fragmentCollectionView{
      nullptr, {this, [](data::FragmentItemModel& a, data::FragmentItemModel& b) { return SortItem(a, b); }}};
  Fragment currentSelectFragment;
};

}  // namespace screens
