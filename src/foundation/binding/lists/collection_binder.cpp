/*
 * Sets up the bindings that show a list as copies of a view template. The collection binding is
 * made first. Only when a collection view path is given does it also create a collection view,
 * which is then handed to the source property at that path.
 */
#include "foundation/binding/lists/collection_binder.h"

#include "foundation/binding/lists/collection_binding.h"

namespace foundation {

REGISTER_TYPE(TemplateListBinder, Binder);
REGISTER_TYPE(CollectionBinder, TemplateListBinder);

void TemplateListBinder::Describe(Type<TemplateListBinder>& type) {
  using T = TemplateListBinder;
  type.Fields<&T::collectionPath, &T::viewTemplate, &T::container, &T::usePool>();
}

Ref<CollectionBinding> TemplateListBinder::BindCollection() {
  // Checked before the binding is added, so a template without a data context is reported here.
  Require(viewTemplate && viewTemplate->GetComponent<IDataContext>(), "ViewTemplate need IDataContext component");
  return Add<CollectionBinding>(collectionPath, this);
}

void CollectionBinder::Describe(Type<CollectionBinder>& type) {
  type.Fields<&CollectionBinder::collectionViewPath>();
  type.Getters<&CollectionBinder::GetCollectionView>();
}

Ref<ICollectionView> CollectionBinder::GetCollectionView() const {
  // Null until CreateBindings has made the binding.
  return collectionBinding ? collectionBinding->GetCollectionView() : nullptr;
}

void CollectionBinder::CreateBindings() {
  collectionBinding = BindCollection();
  if (collectionViewPath.empty()) return;
  // Must come before Bind, so that there is a view to hand over.
  collectionBinding->CreateCollectionView();
  Bind(collectionViewPath, this, "CollectionView",
       {.mode = BindingMode::OneWayToSource, .flags = ControlFlags::ResetSourceValue});
}

}  // namespace foundation
