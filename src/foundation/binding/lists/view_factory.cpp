/*
 * Ties views to items: Show gets a view from the concrete factory and gives it the item as its
 * source, and Dismiss undoes both steps in reverse order. CheckList needs no items, as it compares
 * the authored views with the item type of the list property.
 */
#include "foundation/binding/lists/view_factory.h"

#include "foundation/binding/binders/binder.h"
#include "foundation/binding/bindings/binding_check.h"
#include "foundation/binding/bindings/binding_utility.h"

namespace foundation {
namespace {

void CheckItemView(SceneObject& view, const TypeInfo& itemType) {
  // A view that names the class of its source is checked where it is written.
  if (BindingCheck::SourceTypeAt(view)) return;
  const Ref<IDataContext> context = view.GetComponent<IDataContext>();
  for (const Ref<Binder>& binder : view.GetComponentsInChildren<Binder>(Inactive::Include)) {
    // Binders that resolve to another data context inside the view do not read from the item, so
    // they are not checked against its type.
    if (BindingUtility::FindDataContext(binder->Self()) == context) binder->CheckAgainst(itemType);
  }
}

}  // namespace

Ref<SceneObject> IViewFactory::Show(const Value& item) {
  const Ref<SceneObject> view = CreateViewItem();
  // The view must have a data context; only a null view is allowed for.
  if (view) view->GetComponent<IDataContext>()->SetSource(item);
  return view;
}

void IViewFactory::Dismiss(const Ref<SceneObject>& view) {
  if (!view) return;
  // Cleared before the release, so that a view kept for later use does not stay bound to the old
  // item.
  view->GetComponent<IDataContext>()->SetSource(nullptr);
  ReleaseViewItem(*view);
}

void IViewFactory::CheckList(const TypeInfo& sourceType, std::string_view path) const {
  const Member* list = BindingCheck::FindProperty(sourceType, path, AsObject(this));
  const TypeInfo* itemType = list ? BindingCheck::ItemTypeOf(*list) : nullptr;
  if (!itemType) return;
  for (const Ref<SceneObject>& view : AuthoredViews()) {
    if (view) CheckItemView(*view, *itemType);
  }
}

}  // namespace foundation
