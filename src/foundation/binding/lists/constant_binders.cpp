/*
 * Serves lists from views that exist already instead of making copies. Each binder finds the
 * component beside it that holds the views and passes itself as the factory to a
 * CollectionBinding, whose requests for views end in that component's GetViewItem. One kind of
 * container takes released views back into a queue; the other hands out each view once.
 */
#include "foundation/binding/lists/constant_binders.h"

#include "foundation/binding/lists/collection_binding.h"

namespace foundation {
namespace {

std::vector<Ref<SceneObject>> ViewsBelow(const SceneObject& parent) {
  std::vector<Ref<SceneObject>> views = parent.Children();
  // Showing an item sets the source on this component without a check, so children that lack it
  // must not be lent.
  std::erase_if(views, [](const Ref<SceneObject>& child) { return !child->GetComponent<IDataContext>(); });
  return views;
}

}  // namespace

REGISTER_TYPE(ConstantViewContainer, Component);
REGISTER_TYPE(ConstantCollectionBinder, Binder);
REGISTER_TYPE(ContainerPreprocess, Component);
REGISTER_TYPE(ConstantContainerControlBinder, Binder);

void ConstantViewContainer::Describe(Type<ConstantViewContainer>& type) {
  type.Fields<&ConstantViewContainer::content, &ConstantViewContainer::viewItems>();
}

std::vector<Ref<SceneObject>> ConstantViewContainer::ViewItems() const {
  return viewItems.empty() ? ViewsBelow(content ? *content : Self()) : viewItems;
}

// The set is fixed here: children added later are not lent.
void ConstantViewContainer::OnWake() { std::ranges::copy(ViewItems(), std::back_inserter(releaseViewItems)); }

Ref<SceneObject> ConstantViewContainer::GetViewItem() {
  if (releaseViewItems.empty()) {
    Log::Error(this, "Items count is empty.");
    return nullptr;
  }
  usingViewItems.push_back(releaseViewItems.front());
  // Views are lent in turn. With 1, 2, 3, after two are taken and 1 is released, the queue holds
  // 3, 1, and 3 is next.
  releaseViewItems.pop_front();
  return usingViewItems.back();
}

void ConstantViewContainer::ReleaseViewItem(SceneObject& view) {
  if (usingViewItems.empty()) return Log::Error(this, "usingViewItems count is empty.");
  // Keeps a view that is not lent, or is released twice, out of the free queue, where it could be
  // lent to two items.
  if (std::erase(usingViewItems, &view) == 0) return Log::Error(this, "View Item don't using.");
  releaseViewItems.push_back(view);
}

void ConstantCollectionBinder::Describe(Type<ConstantCollectionBinder>& type) {
  type.Fields<&ConstantCollectionBinder::collectionPath>();
  type.MainField<&ConstantCollectionBinder::collectionPath>();
}

void ConstantCollectionBinder::CreateBindings() {
  // Must be set before the binding asks for views, as the factory methods use it unchecked.
  viewContainer = Require<ConstantViewContainer>("ConstantViewContainer");
  Add<CollectionBinding>(collectionPath, this);
}

void ContainerPreprocess::Describe(Type<ContainerPreprocess>& type) {
  type.Fields<&ContainerPreprocess::content, &ContainerPreprocess::items>();
}

std::vector<Ref<SceneObject>> ContainerPreprocess::Items() const {
  // `bindingItems` tells a first call from one after the last view has gone. Without that test, an
  // emptied `items` would be filled with the same children again.
  return items.empty() && bindingItems.empty() ? ViewsBelow(content ? *content : Self()) : items;
}

Ref<SceneObject> ContainerPreprocess::GetViewItem() {
  // The first call stores the collected views. With three children it keeps two and hands out one;
  // a fourth call finds none and logs the error.
  items = Items();
  if (items.empty()) {
    Log::Error(this, "Items count is empty.");
    return nullptr;
  }
  bindingItems.push_back(items.front());
  items.erase(items.begin());
  return bindingItems.back();
}

void ConstantContainerControlBinder::Describe(Type<ConstantContainerControlBinder>& type) {
  type.Fields<&ConstantContainerControlBinder::sourcePath, &ConstantContainerControlBinder::container>();
  type.MainField<&ConstantContainerControlBinder::sourcePath>();
}

void ConstantContainerControlBinder::CreateBindings() {
  preprocess = GetComponent<ContainerPreprocess>();
  Require(preprocess != nullptr, "preprocess is null");
  Add<CollectionBinding>(sourcePath, this);
}

Ref<SceneObject> ConstantContainerControlBinder::CreateViewItem() {
  const Ref<SceneObject> view = preprocess->GetViewItem();
  if (view && container) view->SetParent(container, Keep::LocalPose);
  return view;
}

}  // namespace foundation
