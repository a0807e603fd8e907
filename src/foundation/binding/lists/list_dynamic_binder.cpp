/*
 * Works out which rows of a list lie in the viewport and places their views by row number.
 * Scrolling only marks the binder as dirty; the late frame step then has the binding update its
 * rows. The binding asks GetDynamicList which rows it should have, gets or gives back views
 * through this factory, and ends with RefreshView, which sizes the content and places each view.
 */
#include "foundation/binding/lists/list_dynamic_binder.h"

#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/controls/scroll_view.h"
#include "foundation/binding/lists/list_dynamic_binding.h"

namespace foundation {

REGISTER_TYPE(ListDynamicBinder, PathBinder);

void ListDynamicBinder::Describe(Type<ListDynamicBinder>& type) {
  using T = ListDynamicBinder;
  type.Fields<&T::itemTemplate, &T::itemSize, &T::viewType, &T::usePool>();
  // After the scroll view, so that rows appear in the frame in which they come into sight.
  type.Order(1);
}

// Only notes the frame; the base class's start is put off to OnLateFrame.
void ListDynamicBinder::OnStart() { startFrame = Time::Frame(); }

void ListDynamicBinder::OnLateFrame() {
  // A start in frame 10 binds in frame 11 at the earliest, and resetting the value keeps it from
  // happening twice.
  if (startFrame && Time::Frame() > *startFrame) {
    startFrame.reset();
    PathBinder::OnStart();
  }
  // The flag is cleared whether bound or not, and several scroll events in one frame cost one
  // update.
  if (std::exchange(dirtyFlag, false) && binding->IsBound()) binding->UpdateItems();
}

void ListDynamicBinder::OnDestroy() {
  PathBinder::OnDestroy();
  // Runs after the base class, so that a view released during its teardown is in the queue by now.
  for (const Ref<SceneObject>& view : cachedViewQueue) Destroy(view);
}

void ListDynamicBinder::CreateBindings() {
  scrollRect = Require<ScrollView>("ScrollRect");
  content = scrollRect->Content();
  Require(content != nullptr, "content is null");
  Require(itemTemplate && itemTemplate->GetComponent<IDataContext>(), "ViewTemplate need IDataContext component");
  // GetDynamicList divides by it.
  Require(itemSize > 0, "itemSize must be above 0");
  binding = Add<ListDynamicBinding>(path, this);
}

void ListDynamicBinder::Prepare() { views = ViewSupply(itemTemplate, usePool); }

void ListDynamicBinder::Listen() {
  scrollRect->ValueChanged.Add(this, [this] { dirtyFlag = true; });
}

Ref<SceneObject> ListDynamicBinder::CreateViewItem() {
  if (cachedViewQueue.empty()) return views.Take(content->Self());
  const Ref<SceneObject> view = cachedViewQueue.front();
  cachedViewQueue.pop_front();
  // A cached view was only switched off and never left its parent, so switching it on is enough;
  // PlaceRow sets its position.
  view->SetActive(true);
  return view;
}

void ListDynamicBinder::ReleaseViewItem(SceneObject& view) {
  if (views.HasPool()) return views.Release(view);
  view.SetActive(false);
  cachedViewQueue.push_back(view);
}

std::vector<int> ListDynamicBinder::GetDynamicList() {
  const int count = binding->Count();
  // With no rows the upper bound of the clamp below would be -1.
  if (count == 0) return {};
  // Later rows lie below and to the right, so the content moves up and to the left to show them.
  const float offset = IsVertical() ? content->AnchoredPosition().y : -content->AnchoredPosition().x;
  const Vec2 viewport = scrollRect->Viewport().Size();
  const auto rowAt = [&](float distance) { return Clamp(Truncate(distance / itemSize), 0, count - 1); };

  std::vector<int> rows;
  // With rows of 100, an offset of 250 and a viewport of 400, the rows run from 2 to 6, as 650 /
  // 100 truncates to 6. The clamp holds the result inside the list when the content is pulled past
  // either end.
  const int last = rowAt(offset + (IsVertical() ? viewport.y : viewport.x));
  for (int row = rowAt(offset); row <= last; ++row) rows.push_back(row);
  return rows;
}

void ListDynamicBinder::RefreshView() {
  // Covers all rows, not just those with views, so that the scroll range fits the whole list.
  const float length = itemSize * binding->Count();
  content->SetSizeDelta(IsVertical() ? Vec2(0, length) : Vec2(length, 0));
  for (const auto& [row, view] : binding->ViewsByRow()) PlaceRow(*view, row);
}

void ListDynamicBinder::PlaceRow(SceneObject& view, int row) const {
  const Vec2 across = content->Size();
  // The pivot is the centre, so row 2 of size 100 sits at 250 along the axis, which is -250 from
  // the top when vertical.
  const float middle = itemSize * (row + 0.5f);
  const Vec2 corner = IsVertical() ? Vec2(0, 1) : Vec2(0, 0);

  RectTransform& rect = *view.GetOrAddComponent<RectTransform>();
  rect.SetAnchors(corner, corner);
  rect.SetPivot(Vec2(0.5f));
  rect.SetAnchoredPosition(IsVertical() ? Vec2(across.x / 2, -middle) : Vec2(middle, across.y / 2));
  rect.SetSizeDelta(IsVertical() ? Vec2(across.x, itemSize) : Vec2(itemSize, across.y));
  view.SetName(fmt::format("{0} {1}", itemTemplate->Name(), row));
}

}  // namespace foundation
