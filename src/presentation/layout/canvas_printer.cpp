#include "presentation/layout/canvas_printer.h"

#include "engine/scene/templates.h"
#include "engine/ui/controls/scroll_view.h"

namespace presentation {

REGISTER_TYPE(CanvasPrinter, Component);

void CanvasPrinter::Describe(Type<CanvasPrinter>& type) {
  type.Fields<&CanvasPrinter::data, &CanvasPrinter::enableDebug, &CanvasPrinter::centerFocus>();
  // After the scroll view has reported this frame's move.
  type.Order(100);
}

void CanvasPrinter::OnEnable() {
  if (scrollView) {
    scrollView->Content()->SetAnchoredPosition(startPosition);
    Rebuild();
  } else {
    StopAllRoutines();
    StartRoutine(Initialize());
  }
}

Routine CanvasPrinter::Initialize() {
  co_await NextFrame();
  scrollView = GetComponent<ScrollView>();
  scrollView->Content()->SetSize({data->width, data->height});
  startPosition = scrollView->Content()->AnchoredPosition();
  scrollView->ValueChanged.Add(this, &CanvasPrinter::Rebuild);
  Rebuild();
}

void CanvasPrinter::OnLateFrame() {
  if (!scrollView || !std::exchange(dirty, false)) return;
  const std::vector<int> inSight = data->SectionsIn(ViewRect());
  if (inSight == visibleSections) return;
  for (const int section : inSight) {
    if (!std::ranges::binary_search(visibleSections, section)) AddSection(section);
  }
  for (const int section : std::exchange(visibleSections, inSight)) {
    if (!std::ranges::binary_search(inSight, section)) RemoveSection(section);
  }
  SortWidgets();
}

void CanvasPrinter::OnDestroy() {
  for (const auto& [place, widget] : widgets) Destroy(widget.view);
  for (const auto& [viewTemplate, views] : freeViewsByTemplate) {
    for (const Ref<SceneObject>& view : views) Destroy(view);
  }
}

// The grid's x runs right. Its y runs down from the top edge, or with centerFocus up from the bottom one.
Rect CanvasPrinter::ViewRect() const {
  const Vec2 shift = scrollView->Content()->AnchoredPosition(), size = scrollView->Viewport().Size();
  const Vec2 origin = centerFocus ? (Vec2(data->width, data->height) - size) / 2.0f - shift : Vec2(-shift.x, shift.y);
  return Rect::FromCorners(origin, origin + size);
}

void CanvasPrinter::AddSection(int section) {
  if (enableDebug) Log::Info("Add section: {0}", section);
  for (const int place : data->sectionList[section].nodeIndexList) {
    widgets.Contains(place) ? Trace("Widget is already created.", place) : CreateWidget(place);
    ++widgets.At(place).referencedCount;
  }
}

void CanvasPrinter::RemoveSection(int section) {
  if (enableDebug) Log::Info("Remove section: {0}", section);
  for (const int place : data->sectionList[section].nodeIndexList) {
    if (--widgets.At(place).referencedCount == 0) DestroyWidget(place);
  }
}

void CanvasPrinter::CreateWidget(int place) {
  const CanvasData::Node& node = data->nodeList.at(place);
  std::vector<Ref<SceneObject>>& free = freeViewsByTemplate[node.viewTemplate];
  if (free.empty()) free.push_back(Instantiate(node.viewTemplate, scrollView->Content()->Self()));
  const Ref<SceneObject> view = free.back();
  free.pop_back();

  view->SetActive(true);
  view->SetLocalRotation(node.localRotation);
  RectTransform& rect = *view->GetComponent<RectTransform>();
  rect.SetAnchoredPosition(node.anchoredPosition);
  rect.SetSizeDelta(node.sizeDelta);
  widgets.Add(place, {view});
  Trace("CreateWidget", place);
  ObjectCreated.Raise({node, view});
}

void CanvasPrinter::DestroyWidget(int place) {
  Trace("DestroyWidget", place);
  const CanvasData::Node& node = data->nodeList[place];
  const Ref<SceneObject> view = widgets.At(place).view;
  view->SetActive(false);
  freeViewsByTemplate[node.viewTemplate].push_back(view);
  widgets.Remove(place);
  ObjectDestroyed.Raise({node, view});
}

void CanvasPrinter::SortWidgets() {
  std::vector<int> places = widgets.Keys();
  std::ranges::sort(places, {}, [this](int place) {
    return std::tuple(!data->nodeList[place].lowDepth, data->nodeList[place].index, place);
  });
  int sibling = 0;
  for (const int place : places) widgets.At(place).view->SetSiblingIndex(sibling++);
}

void CanvasPrinter::Trace(std::string_view what, int place) const {
  if (enableDebug) Log::Info("{} {} x{}", what, data->nodeList[place].ToString(), widgets.At(place).referencedCount);
}

}  // namespace presentation
