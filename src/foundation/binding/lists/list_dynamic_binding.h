#pragma once

#include <map>
#include <string>

#include "foundation/binding/collections/items_source.h"
#include "foundation/binding/registry/data_context.h"

namespace foundation {

class IDynamicViewFactory;

/// Keeps views for those rows of a list that its factory asks for.
class ListDynamicBinding final : public IBinding {
 public:
  /// Without a path, the source itself is the list.
  ListDynamicBinding(std::string sourcePath, const Ref<IDynamicViewFactory>& factory);

  bool IsBound() const override { return itemsSource.IsList(); }
  void Bind(const Value& root) override;
  void Unbind() override;
  void CheckAgainst(const TypeInfo& sourceType) const override;

  bool BindToProperty() const { return !sourcePath.empty(); }
  int Count() const { return itemsSource.Count(); }
  const std::map<int, Ref<SceneObject>>& ViewsByRow() const { return bindingDictionary; }
  /// Releases the views of rows that are no longer wanted, makes the missing ones, and has them laid out.
  void UpdateItems();

 private:
  void TakeList(ItemsSource list);
  void Rebuild();
  void OnSourceChanged(Object& sender, PropertyName name);

  std::string sourcePath;
  std::string sourcePropertyName;
  Ref<IDynamicViewFactory> factory;
  Value source;
  ItemsSource itemsSource;
  std::map<int, Ref<SceneObject>> bindingDictionary;
};

}  // namespace foundation
