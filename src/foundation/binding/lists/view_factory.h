#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "foundation/namespaces.h"

namespace foundation {

/// Where a list's item views come from and go to. A view is an object with a data context.
class IViewFactory {
 public:
  virtual ~IViewFactory() = default;

  /// Null when it has run out.
  virtual Ref<SceneObject> CreateViewItem() = 0;
  virtual void ReleaseViewItem(SceneObject& view) = 0;
  /// For the content check: its template, or its fixed views.
  virtual std::vector<Ref<SceneObject>> AuthoredViews() const = 0;

  /// A view that shows `item`, or null.
  Ref<SceneObject> Show(const Value& item);
  /// Unbinds and releases a view; does nothing for null.
  void Dismiss(const Ref<SceneObject>& view);
  /// For the content check: checks the list's path, and the binders of its views against the class of its items.
  void CheckList(const TypeInfo& sourceType, std::string_view path) const;
};

/// A factory that wants views for some rows only, and lays them out itself.
class IDynamicViewFactory : public IViewFactory {
 public:
  /// The indexes that should have a view now, in rising order.
  virtual std::vector<int> GetDynamicList() = 0;
  virtual void RefreshView() = 0;
};

}  // namespace foundation
