/*
 * Maps row numbers to views for the part of a list that the factory wants shown. Bind finds the
 * list, either at a path or as the source itself, and TakeList follows it and rebuilds every view.
 * UpdateItems is the lighter way, used when only the wanted rows may have changed: it keeps the
 * views of rows that stay. Both end in the factory's RefreshView.
 */
#include "foundation/binding/lists/list_dynamic_binding.h"

#include "foundation/binding/bindings/binding_utility.h"
#include "foundation/binding/lists/view_factory.h"

namespace foundation {

ListDynamicBinding::ListDynamicBinding(std::string sourcePath, const Ref<IDynamicViewFactory>& factory)
    : sourcePath(std::move(sourcePath)), factory(factory) {
  if (BindToProperty()) sourcePropertyName = BindingUtility::GetPropertyName(this->sourcePath);
}

void ListDynamicBinding::Bind(const Value& root) {
  // Comes first, so a failed Bind leaves nothing bound.
  Unbind();
  const Value holder = BindToProperty() ? BindingUtility::GetBindingObject(root, sourcePath) : root;
  const ItemsSource list(BindToProperty() ? BindingUtility::GetPropertyValue(holder, sourcePropertyName) : root);
  if (!list.IsList()) return Log::Error(factory.Life().Get(), "Source {0} is not IList object.", root.ToString());

  source = holder;
  // Without a path there is no property whose replacement could be noticed, so only the list
  // itself is followed.
  if (BindingEvent* event = PropertyChangedOf(source); event && BindToProperty()) {
    event->Add(this, &ListDynamicBinding::OnSourceChanged);
  }
  TakeList(list);
}

void ListDynamicBinding::Unbind() {
  if (source.IsNull() && bindingDictionary.empty()) return;
  if (BindingEvent* event = PropertyChangedOf(source)) event->Remove(this, &ListDynamicBinding::OnSourceChanged);
  // This runs Rebuild as well, so the factory is asked for its rows and RefreshView is called on
  // unbinding too.
  TakeList({});
  source = {};
}

void ListDynamicBinding::CheckAgainst(const TypeInfo& sourceType) const {
  if (BindToProperty()) factory->CheckList(sourceType, sourcePath);
}

void ListDynamicBinding::UpdateItems() {
  const std::vector<int> wanted = factory->GetDynamicList();
  // Walks a copy, since rows are erased on the way; the copy also keeps `view` valid for Dismiss.
  // The binary search relies on the rising order of the wanted rows.
  for (const auto& [row, view] : std::map(bindingDictionary)) {
    if (std::ranges::binary_search(wanted, row)) continue;
    bindingDictionary.erase(row);
    factory->Dismiss(view);
  }
  for (const int row : wanted) {
    // Runs after the dismissals, so their views can be used again: going from rows 2 to 6 to rows
    // 3 to 7, the view of row 2 is free when row 7 needs one.
    if (!bindingDictionary.contains(row)) bindingDictionary.emplace(row, factory->Show(itemsSource.At(row)));
  }
  factory->RefreshView();
}

void ListDynamicBinding::TakeList(ItemsSource list) {
  if (INotifyCollectionChanged* former = itemsSource.Observable()) former->Unfollow(this);
  itemsSource = std::move(list);
  if (INotifyCollectionChanged* observable = itemsSource.Observable()) {
    // Any change rebuilds everything, because an insertion or removal shifts the items behind all
    // later row numbers.
    observable->Follow(this, {this, &ListDynamicBinding::Rebuild});
  }
  Rebuild();
}

void ListDynamicBinding::Rebuild() {
  for (const auto& [row, view] : std::exchange(bindingDictionary, {})) factory->Dismiss(view);
  UpdateItems();
}

void ListDynamicBinding::OnSourceChanged(Object& sender, PropertyName name) {
  if (&sender != source.GetInstance().GetObject() || name != sourcePropertyName) return;
  const ItemsSource list(BindingUtility::GetPropertyValue(source, sourcePropertyName));
  if (list != itemsSource) TakeList(list);
}

}  // namespace foundation
