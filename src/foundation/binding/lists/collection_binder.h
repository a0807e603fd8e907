#pragma once

#include <string>
#include <vector>

#include "foundation/binding/binders/binder.h"
#include "foundation/binding/lists/view_factory.h"
#include "foundation/binding/lists/view_pool.h"

namespace foundation {

class CollectionBinding;
class ICollectionView;

/// What the binders that copy a template for each item of a list have in common.
class TemplateListBinder : public Binder, public IViewFactory {
 public:
  static void Describe(Type<TemplateListBinder>& type);

 protected:
  Ref<CollectionBinding> BindCollection();
  Ref<SceneObject> Container() const { return container ? container : Self(); }
  const ViewSupply& Views() const { return views; }

 private:
  void Prepare() override { views = ViewSupply(viewTemplate, usePool); }
  std::vector<Ref<SceneObject>> AuthoredViews() const override { return {viewTemplate}; }

  std::string collectionPath;
  Ref<SceneObject> viewTemplate;
  /// Its own object when not set.
  Ref<SceneObject> container;
  bool usePool = false;
  ViewSupply views;
};

/// Shows a list as one view for each item.
class CollectionBinder final : public TemplateListBinder {
 public:
  static void Describe(Type<CollectionBinder>& type);

  Ref<ICollectionView> GetCollectionView() const;

 private:
  void CreateBindings() override;
  Ref<SceneObject> CreateViewItem() override { return Views().Take(Container()); }
  void ReleaseViewItem(SceneObject& view) override { Views().Release(view); }

  /// The source property that is handed the collection view.
  std::string collectionViewPath;
  Ref<CollectionBinding> collectionBinding;
};

}  // namespace foundation
