/*
 * Declares the state a paged handbook runs on: a list, a collection view and a chosen entry for
 * each book, and a single set of page counters shared by them all. The filters are not plain
 * tests, because an entry that passes its table's test advances those counters; a pass is right
 * only after RefreshCollectionView has reset them. What a pass finds is kept in working fields
 * first and published to the view afterwards.
 */
#pragma once

#include <memory>

#include "data/models/handbook/handbook_enemy_item_model.h"
#include "data/models/handbook/handbook_gear_models.h"
#include "data/models/handbook/handbook_stela_chapter_item_model.h"
#include "foundation/binding/collections/collection_view.h"
#include "foundation/binding/collections/observable_list.h"
#include "foundation/binding/model/cues.h"
#include "foundation/singletons.h"
#include "server/protocol/results.h"

namespace screens {

/// The handbook of the square: five books of what the player has found or met, a page of twenty at a time (the
/// enemy book shows two facing pages), with a preview of the chosen entry and the rewards of complete chapters.
class HandBookViewModel : public BindableBehaviour, public SceneSingleton<HandBookViewModel> {
 public:
  using Category = data::HandbookCategory;
  // The equipment and weapon books share this one enum. EquipmentAll and WeaponAll are tested by
  // neither filter, and that is how they let all entries of their book through.
  enum class SelectedTable { None, EquipmentAll, WeaponAll, Mask, Cloak, Stamp, Weapon, Firearm };
  using Entry = std::shared_ptr<data::HandbookItemModel>;
  using Entries = ObservableList<Entry>;

  static void Describe(Type<HandBookViewModel>& type);

  Category CurrentCategory() const { return currentCategory; }
  // Changes and announces the category alone. The page, the table and the panel stay as they are,
  // which is why a book is opened through EnterCategory.
  void SetCurrentCategory(Category value) { SetProperty(currentCategory, value, "CurrentCategory"); }
  SelectedTable CurrentTable() const { return currentTable; }
  void SetCurrentTable(SelectedTable value) { SetProperty(currentTable, value, "CurrentTable"); }
  const Entries& HandbookEquipmentItems() const { return handbookEquipmentItems; }
  const Entries& HandbookWeaponItems() const { return handbookWeaponItems; }
  const Entries& HandbookStoneItems() const { return handbookStoneItems; }
  const Entries& HandbookEnemyItems() const { return handbookEnemyItems; }
  const Entries& HandbookStelaItems() const { return handbookStelaItems; }
  // Filled by EnemyFilterItem while it filters the left page, and emptied at the start of each
  // refresh of the enemy book.
  const Entries& HandbookEnemyItemsPageTwo() const { return handbookEnemyItemsPageTwo; }
  /// Whichever is written, the view goes to the slot of the open book.
  void SetEquipmentCollectionView(const Ref<ICollectionView>& view) { HandIn(view); }
  void SetWeaponCollectionView(const Ref<ICollectionView>& view) { HandIn(view); }
  void SetStoneCollectionView(const Ref<ICollectionView>& view) { HandIn(view); }
  void SetEnemyCollectionView(const Ref<ICollectionView>& view) { HandIn(view); }
  void SetStelaCollectionView(const Ref<ICollectionView>& view) { HandIn(view); }
  // The wrapper stays the same object for the life of the view model and only its source changes,
  // so a reader can keep the reference from one choice to the next.
  const data::HandbookEquipmentItemModelWrapper& CurrentEquipmentItem() const { return currentEquipmentItem; }
  const data::HandbookWeaponItemModelWrapper& CurrentWeaponItem() const { return currentWeaponItem; }
  const data::HandbookStoneItemModelWrapper& CurrentStoneItem() const { return currentStoneItem; }
  const ModelWrapper<data::HandbookEnemyItemModel>& CurrentEnemyItem() const { return currentEnemyItem; }
  const ModelWrapper<data::HandbookStelaChapterItemModel>& CurrentStelaChapterItem() const {
    return currentStelaChapterItem;
  }
  bool IsSelect() const { return isSelect; }
  bool CanPre() const { return canPre; }
  bool CanNext() const { return canNext; }
  // Counts from zero. In the enemy book it is the number of the left page, moving 0, 2, 4.
  int Page() const { return page; }
  /// The page as a reader counts, from one.
  int PageNumber() const { return page + 1; }
  const AnimatorTrigger& GetRewardFlyDownFxTrigger() const { return getRewardFlyDownFxTrigger; }

  void OnSelectedItem(const Entry& entry);
  void RefreshCollectionView();
  static int SortItem(data::HandbookItemModel& a, data::HandbookItemModel& b);

  // Declared as a field in Describe and read each time an entry is chosen, so a new name takes
  // effect with the next choice.
  std::string onSelectAudioName;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  void LoadEntries();
  Entries* ListOf(Category category);
  CollectionViewLink<data::HandbookItemModel>* ViewOf(Category category);
  void HandIn(const Ref<ICollectionView>& view);
  /// Counts the entry, and tells whether it lies on the shown page. Past a full page it marks a further one, if asked.
  bool PageTest(bool marksFurtherPage = true);
  bool EquipmentFilterItem(data::HandbookItemModel& entry);
  bool WeaponFilterItem(data::HandbookItemModel& entry);
  // Stones and chapters have no tables, so the count alone decides and the entry is not looked at.
  bool StoneFilterItem(data::HandbookItemModel&) { return PageTest(); }
  bool StelaFilterItem(data::HandbookItemModel&) { return PageTest(); }
  bool EnemyFilterItem(data::HandbookItemModel& entry);
  void OnViewChanged();
  void SelectInWrapper(const Entry& entry);
  void ShowPreview(const std::string& name, int type, bool black) const;

  void EnterCategory(Category category);
  // Commands are declared on members without arguments, so each book and each table has its own
  // small wrapper.
  void EnterEquipmentMenu() { EnterCategory(Category::Equipment); }
  void EnterWeaponMenu() { EnterCategory(Category::Weapon); }
  void EnterStoneMenu() { EnterCategory(Category::Stone); }
  void EnterEnemyMenu() { EnterCategory(Category::Enemy); }
  void EnterStelaMenu() { EnterCategory(Category::StelaChapter); }
  void SelectTable(SelectedTable table);
  void SelectEquipmentAll() { SelectTable(SelectedTable::EquipmentAll); }
  void SelectMask() { SelectTable(SelectedTable::Mask); }
  void SelectCloak() { SelectTable(SelectedTable::Cloak); }
  void SelectStamp() { SelectTable(SelectedTable::Stamp); }
  void SelectWeaponAll() { SelectTable(SelectedTable::WeaponAll); }
  void SelectWeapon() { SelectTable(SelectedTable::Weapon); }
  void SelectFirearm() { SelectTable(SelectedTable::Firearm); }
  void PagePreAction();
  // Not const, because it writes canPre on the way.
  bool CanPagePre();
  void PageNextAction();
  bool CanPageNext();
  void ClearSelectMark();
  void ExitCurrentMenu();
  void ExitMessageBox();
  void ExitLastMessageBox();
  // A panel may open with its view already handed in, or receive the view later through HandIn.
  // Both paths end in a refresh.
  void OnEnterMenu() { RefreshCollectionView(); }
  void OnExitMenu();
  void RemoveStelaNewFlag();
  void GetStelaChapterReward();
  void OnReplyCollectStelaChapterRewards(server::MissionResult result, const std::string& itemID);
  void UpdateVertifyRewardFx();

  // While this is None, ListOf and ViewOf give null, so a refresh runs no filter and a view that
  // is handed in is dropped.
  Category currentCategory = Category::None;
  SelectedTable currentTable = SelectedTable::None;
  Entries handbookEquipmentItems;
  Entries handbookWeaponItems;
  Entries handbookStoneItems;
  Entries handbookEnemyItems;
  Entries handbookStelaItems;
  Entries handbookEnemyItemsPageTwo;
  // Entries of category None. No book shows them, and this vector is what owns them.
  std::vector<Entry> unlisted;
  // The filter is bound to this object and changes its counters. Refreshing a view other than
  // through RefreshCollectionView would go on from the last pass's counts and hide entries that
  // belong on the page.
  CollectionViewLink<data::HandbookItemModel> equipmentCollectionView{
      {this, &HandBookViewModel::EquipmentFilterItem}, {this, [](auto& a, auto& b) { return SortItem(a, b); }}};
  CollectionViewLink<data::HandbookItemModel> weaponCollectionView{
      {this, &HandBookViewModel::WeaponFilterItem}, {this, [](auto& a, auto& b) { return SortItem(a, b); }}};
  CollectionViewLink<data::HandbookItemModel> stoneCollectionView{
      {this, &HandBookViewModel::StoneFilterItem}, {this, [](auto& a, auto& b) { return SortItem(a, b); }}};
  CollectionViewLink<data::HandbookItemModel> enemyCollectionView{
      {this, &HandBookViewModel::EnemyFilterItem}, {this, [](auto& a, auto& b) { return SortItem(a, b); }}};
  CollectionViewLink<data::HandbookItemModel> stelaCollectionView{
      {this, &HandBookViewModel::StelaFilterItem}, {this, [](auto& a, auto& b) { return SortItem(a, b); }}};
  data::HandbookEquipmentItemModelWrapper currentEquipmentItem;
  data::HandbookWeaponItemModelWrapper currentWeaponItem;
  data::HandbookStoneItemModelWrapper currentStoneItem;
  ModelWrapper<data::HandbookEnemyItemModel> currentEnemyItem;
  ModelWrapper<data::HandbookStelaChapterItemModel> currentStelaChapterItem;
  int page = 0;
  // The capacity and the remaining places start at the size of an ordinary page, but each refresh
  // sets both again before a filter runs.
  int bookCapacity = 20;
  // Places still free on the shown page. Only when it reaches zero can a later entry mark a
  // further page.
  int bookCapacityRemain = 20;
  // Entries counted so far in this pass, those on earlier pages included.
  int currentCount = 0;
  // Raised while the filter runs; canNext is the copy announced to the view once the pass is over.
  bool canPageNext = false;
  // Also steers the way back: while it is true, ExitCurrentMenu clears the choice instead of
  // leaving.
  bool isSelect = false;
  bool canPre = false;
  bool canNext = false;
  // Set by a successful reward reply and cleared when the fly-down effect is triggered.
  bool getReward = false;
  AnimatorTrigger getRewardFlyDownFxTrigger;
};

}  // namespace screens
