#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/binding/collections/collection_view.h"
#include "foundation/binding/collections/items_source.h"
#include "foundation/binding/registry/data_context.h"

namespace foundation {

class CollectionView;
class IViewFactory;

/// Keeps one view for each distinct item of a list that a source property holds.
class CollectionBinding final : public IBinding {
 public:
  struct Entry {
    Value item;
    Ref<SceneObject> view;
    /// How often the list holds the item.
    int references = 1;
  };

  /// Logs what is wrong with its arguments, and then never binds.
  CollectionBinding(std::string sourcePath, const Ref<IViewFactory>& factory);

  bool IsBound() const override { return itemsSource.IsList(); }
  void Bind(const Value& root) override;
  void Unbind() override;
  void CheckAgainst(const TypeInfo& sourceType) const override;

  void CreateCollectionView();
  /// Null until it has been created.
  Ref<ICollectionView> GetCollectionView() const { return collectionView; }
  /// In the order in which the items came.
  const std::vector<Entry>& Entries() const { return entries; }

 private:
  void TakeList(ItemsSource list);
  void OnSourceChanged(Object& sender, PropertyName name);
  void OnCollectionChanged(const INotifyCollectionChanged::BoxedChange& change);
  void AddItems(const Value::List& items);
  void RemoveItems(const Value::List& items);
  void ClearItems();
  void Reorder(const Value::List& items);
  void RefreshCollectionView();
  std::vector<Entry>::iterator FindEntry(const Value& item);
  const Object* LogContext() const { return factory.Life().Get(); }

  std::string sourcePath;
  std::string sourcePropertyName;
  Ref<IViewFactory> factory;
  /// The object that holds the list.
  Value source;
  ItemsSource itemsSource;
  std::shared_ptr<ICollectionView> collectionView;
  std::vector<Entry> entries;
};

/// Hides and orders the views of one CollectionBinding.
class CollectionView final : public ICollectionView {
 public:
  explicit CollectionView(const CollectionBinding& binding) : binding(binding) {}

  int Count() const override { return count; }
  void Refresh() override;

 private:
  void ApplyFilter();
  void ApplySort();

  Ref<const CollectionBinding> binding;
  int count = 0;
};

}  // namespace foundation
