/*
 * Keeps live views in step with the visible sections. A node can lie in several sections, so each
 * widget counts the visible ones that hold it; its view is taken from a pool or made at the first,
 * and pooled again after the last. Both section lists must be in ascending order, because they are
 * compared by binary search.
 */
#include "presentation/layout/canvas_views.h"

#include "engine/scene/templates.h"
#include "engine/ui/canvas/rect_transform.h"

namespace presentation {

CanvasViews::CanvasViews(std::shared_ptr<const CanvasData> data, Ref<SceneObject> parent, bool trace)
    : data(std::move(data)), parent(std::move(parent)), trace(trace) {}

void CanvasViews::ShowSections(const std::vector<int>& inSight, Change shown, Change hidden) {
  if (inSight == visibleSections) return;
  // Sections are added before any are removed, so a node in both an old and a new section keeps
  // its view: its count goes from 1 to 2 and back to 1, never touching 0.
  for (const int section : inSight) {
    if (!std::ranges::binary_search(visibleSections, section)) AddSection(section, shown);
  }
  for (const int section : std::exchange(visibleSections, inSight)) {
    if (!std::ranges::binary_search(inSight, section)) RemoveSection(section, hidden);
  }
  SortWidgets();
}

// Does not report the views through a hidden callback.
void CanvasViews::DestroyAll() {
  for (const auto& [place, widget] : widgets) Destroy(widget.view);
  widgets.Clear();
  for (const auto& [viewTemplate, views] : freeViewsByTemplate) {
    for (const Ref<SceneObject>& view : views) Destroy(view);
  }
  freeViewsByTemplate.Clear();
}

void CanvasViews::AddSection(int section, Change shown) {
  if (trace) Log::Info("Add section: {0}", section);
  for (const int place : data->sectionList[section].nodeIndexList) {
    widgets.Contains(place) ? Trace("Widget is already created.", place) : CreateWidget(place, shown);
    // A new widget starts at zero, so its first section is counted here like any later one.
    ++widgets.At(place).referencedCount;
  }
}

void CanvasViews::RemoveSection(int section, Change hidden) {
  if (trace) Log::Info("Remove section: {0}", section);
  for (const int place : data->sectionList[section].nodeIndexList) {
    if (--widgets.At(place).referencedCount == 0) DestroyWidget(place, hidden);
  }
}

void CanvasViews::CreateWidget(int place, Change shown) {
  const CanvasData::Node& node = data->nodeList.at(place);
  std::vector<Ref<SceneObject>>& free = freeViewsByTemplate[node.viewTemplate];
  if (free.empty()) {
    // A new view passes through the pool, so that fresh and reused ones take the same path below.
    free.push_back(Instantiate(node.viewTemplate, parent));
    ++madeCount;
  }
  const Ref<SceneObject> view = free.back();
  free.pop_back();

  view->SetActive(true);
  view->SetLocalRotation(node.localRotation);
  RectTransform& rect = *view->GetComponent<RectTransform>();
  rect.SetAnchoredPosition(node.anchoredPosition);
  rect.SetSizeDelta(node.sizeDelta);
  widgets.Add(place, {view});
  Trace("CreateWidget", place);
  // Called last, when the view is placed and its widget is registered.
  shown(node, view);
}

void CanvasViews::DestroyWidget(int place, Change hidden) {
  // Must precede the removal, since Trace looks the widget up.
  Trace("DestroyWidget", place);
  const CanvasData::Node& node = data->nodeList[place];
  const Ref<SceneObject> view = widgets.At(place).view;
  view->SetActive(false);
  freeViewsByTemplate[node.viewTemplate].push_back(view);
  widgets.Remove(place);
  hidden(node, view);
}

void CanvasViews::SortWidgets() {
  std::vector<int> places = widgets.Keys();
  std::ranges::sort(places, {}, [this](int place) {
    // False sorts before true, so a lowDepth node with index 5 still comes before an ordinary one
    // with index 0. The place settles ties, which keeps equal nodes in a steady order.
    return std::tuple(!data->nodeList[place].lowDepth, data->nodeList[place].index, place);
  });
  int sibling = 0;
  for (const int place : places) widgets.At(place).view->SetSiblingIndex(sibling++);
}

void CanvasViews::Trace(std::string_view what, int place) const {
  if (trace) Log::Info("{} {} x{}", what, data->nodeList[place].ToString(), widgets.At(place).referencedCount);
}

}  // namespace presentation
