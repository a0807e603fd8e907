#pragma once

#include <deque>
#include <string>
#include <vector>

#include "foundation/binding/binders/binder.h"
#include "foundation/binding/lists/view_factory.h"

// Lists that are shown in views which the scene has already laid out.
namespace foundation {

/// Lends out a fixed set of views and takes them back, without moving or hiding any.
class ConstantViewContainer final : public Component {
 public:
  static void Describe(Type<ConstantViewContainer>& type);

  /// Those that content lists; else the children of `content` that have a data context.
  std::vector<Ref<SceneObject>> ViewItems() const;
  /// Logs an error and answers null when all are in use.
  Ref<SceneObject> GetViewItem();
  void ReleaseViewItem(SceneObject& view);

 private:
  void OnWake() override;

  /// Its own object when not set.
  Ref<SceneObject> content;
  std::vector<Ref<SceneObject>> viewItems;
  std::deque<Ref<SceneObject>> releaseViewItems;
  std::vector<Ref<SceneObject>> usingViewItems;
};

/// Shows each item of a list in the next free view of the ConstantViewContainer beside it.
class ConstantCollectionBinder final : public Binder, public IViewFactory {
 public:
  static void Describe(Type<ConstantCollectionBinder>& type);

 private:
  void CreateBindings() override;
  Ref<SceneObject> CreateViewItem() override { return viewContainer->GetViewItem(); }
  void ReleaseViewItem(SceneObject& view) override { viewContainer->ReleaseViewItem(view); }
  std::vector<Ref<SceneObject>> AuthoredViews() const override { return viewContainer->ViewItems(); }

  std::string collectionPath;
  Ref<ConstantViewContainer> viewContainer;
};

/// Hands out each of a fixed set of views once.
class ContainerPreprocess final : public Component {
 public:
  static void Describe(Type<ContainerPreprocess>& type);

  /// Those not handed out yet: what content lists, else the children of `content` that have a data context.
  std::vector<Ref<SceneObject>> Items() const;
  /// Logs an error and answers null when none is left.
  Ref<SceneObject> GetViewItem();

 private:
  /// Its own object when not set.
  Ref<SceneObject> content;
  std::vector<Ref<SceneObject>> items;
  std::vector<Ref<SceneObject>> bindingItems;
};

/// Shows a list that is filled once, in the views of the ContainerPreprocess beside it. A released view stays where it
/// is and is not used again.
class ConstantContainerControlBinder final : public Binder, public IViewFactory {
 public:
  static void Describe(Type<ConstantContainerControlBinder>& type);

 private:
  void CreateBindings() override;
  Ref<SceneObject> CreateViewItem() override;
  void ReleaseViewItem(SceneObject&) override {}
  std::vector<Ref<SceneObject>> AuthoredViews() const override { return preprocess->Items(); }

  std::string sourcePath;
  /// Becomes the parent of each view that is handed out, when set.
  Ref<SceneObject> container;
  Ref<ContainerPreprocess> preprocess;
};

}  // namespace foundation
