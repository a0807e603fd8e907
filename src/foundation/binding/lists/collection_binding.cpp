/*
 * Keeps one entry, with its view, for each distinct item of a list found through a path, and
 * follows both the object that holds the list and the list itself. Bind resolves the two and hands
 * the list to TakeList, which swaps the subscriptions and rebuilds the entries. After that,
 * OnSourceChanged reacts when the property gets another list, and OnCollectionChanged when the
 * list itself changes. Both change the entries first and refresh the collection view, if one was
 * created, afterwards. The collection view reads the entries to filter and sort but does not
 * change them.
 */
#include "foundation/binding/lists/collection_binding.h"

#include "foundation/binding/bindings/binding_utility.h"
#include "foundation/binding/lists/view_factory.h"

namespace foundation {

CollectionBinding::CollectionBinding(std::string sourcePath, const Ref<IViewFactory>& factory)
    : sourcePath(std::move(sourcePath)), factory(factory) {
  if (!factory) {
    Log::Error("factory is null");
  } else if (this->sourcePath.empty()) {
    Log::Error(LogContext(), "sourcePath is null");
  } else {
    // Stays empty after either error above; Bind and CheckAgainst take the empty name as the sign
    // to stop.
    sourcePropertyName = BindingUtility::GetPropertyName(this->sourcePath);
  }
}

void CollectionBinding::Bind(const Value& root) {
  if (root.IsNull()) return Log::Error(LogContext(), "source is null");
  // Comes after the null check, so a null root leaves the former binding in place, while the later
  // failures leave nothing bound.
  Unbind();
  if (sourcePropertyName.empty()) return;

  const Value holder = BindingUtility::GetBindingObject(root, sourcePath);
  if (holder.IsNull()) return Log::Error(LogContext(), "bindingSource is null");
  const Value list = BindingUtility::GetPropertyValue(holder, sourcePropertyName);
  if (list.IsNull()) return Log::Error(LogContext(), "Binding failed, collectionObject is null");
  if (!ItemsSource(list).IsList()) {
    return Log::Error(
        LogContext(),
        "Binding failed, collection source is not IEnumerable object. source={0}, sourcePath={1}, collectionSource={2}",
        holder.ToString(), sourcePath, list.ToString());
  }

  source = holder;
  if (BindingEvent* event = PropertyChangedOf(source)) event->Add(this, &CollectionBinding::OnSourceChanged);
  TakeList(ItemsSource(list));
  RefreshCollectionView();
}

void CollectionBinding::Unbind() {
  // The list may have died with its holder, leaving views to release.
  if (!IsBound() && source.IsNull() && entries.empty()) return;
  if (BindingEvent* event = PropertyChangedOf(source)) event->Remove(this, &CollectionBinding::OnSourceChanged);
  // Dismisses all views and stops following the list. `source` is cleared last because the event
  // above is reached through it.
  TakeList({});
  RefreshCollectionView();
  source = {};
}

void CollectionBinding::CheckAgainst(const TypeInfo& sourceType) const {
  if (!sourcePropertyName.empty()) factory->CheckList(sourceType, sourcePath);
}

// Does not refresh, so entries that exist already are neither filtered nor sorted until the next
// refresh.
void CollectionBinding::CreateCollectionView() { collectionView = std::make_shared<CollectionView>(*this); }

void CollectionBinding::TakeList(ItemsSource list) {
  // Must happen before `itemsSource` is overwritten, or the former list would go on reporting to
  // this binding.
  if (INotifyCollectionChanged* former = itemsSource.Observable()) former->Unfollow(this);
  ClearItems();
  itemsSource = std::move(list);
  if (INotifyCollectionChanged* observable = itemsSource.Observable()) {
    observable->Follow(this, {this, &CollectionBinding::OnCollectionChanged});
  }
  AddItems(itemsSource.Items());
}

void CollectionBinding::OnSourceChanged(Object& sender, PropertyName name) {
  if (&sender != source.GetInstance().GetObject() || !name.Covers(sourcePropertyName)) return;
  const Value value = BindingUtility::GetPropertyValue(source, sourcePropertyName);
  if (value.IsNull()) return Log::Error(LogContext(), "OnPropertyChanged failed, collectionObject is null");
  const ItemsSource list(value);
  if (!list.IsList()) return Log::Error(LogContext(), "OnPropertyChanged failed, collectionObject is not IEnumerable");

  // An equal list that is observable has reported its own changes already. One that is not
  // observable is taken again, as this event is the only notice of a change in it.
  if (list != itemsSource || !list.Observable()) TakeList(list);
  if (!name.IsAll()) RefreshCollectionView();
}

void CollectionBinding::OnCollectionChanged(const INotifyCollectionChanged::BoxedChange& change) {
  using enum NotifyCollectionChangedAction;
  if (!IsBound()) return;
  switch (change.Action) {
    case Add:
      AddItems(change.NewItems);
      break;
    case Remove:
      RemoveItems(change.OldItems);
      break;
    case Replace:
      RemoveItems(change.OldItems);
      AddItems(change.NewItems);
      // AddItems appends, so the new view has to be put in its place. If B in A, B, C is replaced
      // by X, the entries become A, C, X, and walking the list gives A, X, C the positions 0, 1,
      // 2.
      Reorder(itemsSource.Items());
      break;
    case Move:
      Reorder(change.NewItems);
      break;
    case Reset:
      ClearItems();
      break;
  }
  RefreshCollectionView();
}

void CollectionBinding::AddItems(const Value::List& items) {
  for (const Value& item : items) {
    if (const auto entry = FindEntry(item); entry != entries.end()) {
      // A list of A, B, A gives two entries, A with 2 references and B with 1. Removing one A then
      // leaves its view in use.
      ++entry->references;
    } else {
      entries.push_back({item, factory->Show(item)});
    }
  }
}

void CollectionBinding::RemoveItems(const Value::List& items) {
  for (const Value& item : items) {
    const auto entry = FindEntry(item);
    if (entry == entries.end()) {
      Log::Error(LogContext(), "Unknown item {0}", item.ToString());
    } else if (--entry->references == 0) {
      // Copied because erasing destroys the entry. The entry goes first, so that whatever Dismiss
      // sets off no longer finds it.
      const Ref<SceneObject> view = entry->view;
      entries.erase(entry);
      factory->Dismiss(view);
    }
  }
}

void CollectionBinding::ClearItems() {
  // The entries are emptied before the first Dismiss, so a call back into this binding does not
  // disturb the loop.
  for (const Entry& entry : std::exchange(entries, {})) factory->Dismiss(entry.view);
}

void CollectionBinding::Reorder(const Value::List& items) {
  int position = 0;
  for (const Value& item : items) {
    const auto entry = FindEntry(item);
    if (entry == entries.end()) {
      Log::Error(LogContext(), "Unknown item {0}", item.ToString());
    } else if (entry->view) {
      // Only items with a view use up a position, so an item for which the factory had none leaves
      // no gap.
      entry->view->SetSiblingIndex(position++);
    }
  }
}

void CollectionBinding::RefreshCollectionView() {
  if (collectionView) collectionView->Refresh();
}

std::vector<CollectionBinding::Entry>::iterator CollectionBinding::FindEntry(const Value& item) {
  return std::ranges::find(entries, item, &Entry::item);
}

void CollectionView::Refresh() {
  ApplyFilter();
  if (Sort) ApplySort();
  // Raised last, when Count and the order are up to date.
  ViewChanged.Raise();
}

// Both steps run the view model's code, so they work on a copy of the entries.
void CollectionView::ApplyFilter() {
  count = 0;
  for (const CollectionBinding::Entry& entry : std::vector(binding->Entries())) {
    const bool visible = !Filter || Filter(entry.item);
    BindingUtility::SetObjectActive(entry.view, visible);
    // Counts distinct items, not list positions: A, B, A without a filter gives 2.
    count += visible;
  }
}

void CollectionView::ApplySort() {
  std::vector<CollectionBinding::Entry> sorted = binding->Entries();
  // A negative result puts `a` first. Items that compare equal keep the order of the entries.
  std::ranges::stable_sort(sorted, [this](const auto& a, const auto& b) { return Sort(a.item, b.item) < 0; });
  int position = 0;
  for (const CollectionBinding::Entry& entry : sorted) {
    // Hidden items take a position too, so an item's index does not depend on the filter.
    if (entry.view) entry.view->SetSiblingIndex(position);
    if (auto* indexed = entry.item.TryObject<ICollectionViewItem>()) indexed->SetIndex(position);
    ++position;
  }
}

}  // namespace foundation
