#include "screens/hero/talents/talent_printer.h"

#include "engine/scene/templates.h"
#include "engine/ui/canvas/rect_transform.h"
#include "foundation/binding/registry/data_context.h"
#include "foundation/serialization/json_extension.h"
#include "screens/hero/talents/character_talent_view_model.h"

namespace screens {

using presentation::CanvasData;

REGISTER_TYPE(TalentPrinter, Component);

void TalentPrinter::Describe(Type<TalentPrinter>& type) {
  using T = TalentPrinter;
  type.Fields<&T::data, &T::enableDebug, &T::content, &T::viewport>();
  type.Getters<&T::WidgetCount, &T::ViewCount>();
  type.Methods<&T::Rebuild>();
  // After the disc has turned the content this frame.
  type.Order(100);
}

void TalentPrinter::OnEnable() {
  if (initialized) {
    dirtyFlag = true;
    content->SetAnchoredPosition(startContentPosition);
    return;
  }
  StopAllRoutines();
  StartRoutine(Initialize());
}

Routine TalentPrinter::Initialize() {
  co_await NextFrame();
  content->SetSizeDelta({data->width, data->height});
  dirtyFlag = true;
  initialized = true;
  startContentPosition = content->AnchoredPosition();
  if (const auto screen = CharacterTalentViewModel::Existing()) {
    screen->ChangeCharacterRefreshNode.Add(this, &TalentPrinter::RefreshAllNode);
  }
}

void TalentPrinter::OnLateFrame() {
  if (!initialized || !std::exchange(dirtyFlag, false)) return;
  const std::vector<int> inSight = VisibleSections();
  if (inSight == sectionList) return;
  for (const int section : inSight) {
    if (!std::ranges::binary_search(sectionList, section)) AddSection(section);
  }
  for (const int section : std::exchange(sectionList, inSight)) {
    if (!std::ranges::binary_search(inSight, section)) RemoveSection(section);
  }
  SortWidgets();
}

// The content's local space counts from its middle; the grid counts up and right from its bottom left corner.
std::vector<int> TalentPrinter::VisibleSections() const {
  const Rect seen = viewport->BoundsIn(Ref<SceneObject>(&content->Self()));
  const Vec2 half(data->width / 2, data->height / 2);
  return data->SectionsIn(Rect::FromCorners(seen.Min() + half, seen.Max() + half));
}

void TalentPrinter::AddSection(int section) {
  if (enableDebug) Log::Info("Add section: {0}", section);
  for (const int place : data->sectionList[section].nodeIndexList) {
    widgetDictionary.Contains(place) ? Trace("Widget is already created. {0}", place) : CreateWidget(place);
    ++widgetDictionary.At(place).referencedCount;
  }
}

void TalentPrinter::RemoveSection(int section) {
  if (enableDebug) Log::Info("Remove section: {0}", section);
  for (const int place : data->sectionList[section].nodeIndexList) {
    if (--widgetDictionary.At(place).referencedCount == 0) DestroyWidget(place);
  }
}

void TalentPrinter::CreateWidget(int place) {
  const CanvasData::Node& node = data->nodeList.at(place);
  std::deque<Ref<SceneObject>>& pool = viewPool[node.viewTemplate];
  Ref<SceneObject> view;
  if (pool.empty()) {
    view = Instantiate(node.viewTemplate, content->Self());
    ++viewCount;
  } else {
    view = pool.front();
    pool.pop_front();
  }
  view->SetActive(true);
  view->SetLocalRotation(node.localRotation);
  RectTransform& rect = *view->GetComponent<RectTransform>();
  rect.SetAnchoredPosition(node.anchoredPosition);
  rect.SetSizeDelta(node.sizeDelta);
  widgetDictionary.Add(place, {&node, view});
  Trace("CreateWidget {0}", place);
  if (!ObjectCreated.HasListeners()) return;
  allNodeObject.push_back({&node, view});
  ObjectCreated.Raise({&node, view});
}

void TalentPrinter::DestroyWidget(int place) {
  Trace("DestroyWidget {0}", place);
  const Widget widget = widgetDictionary.At(place);
  widget.view->SetActive(false);
  viewPool[widget.node->viewTemplate].push_back(widget.view);
  widgetDictionary.Remove(place);
  ObjectDestroyed.Raise({widget.node, widget.view});
}

void TalentPrinter::SortWidgets() {
  std::vector<int> places = widgetDictionary.Keys();
  std::ranges::sort(places, {}, [this](int place) {
    return std::tuple(!data->nodeList[place].lowDepth, data->nodeList[place].index, place);
  });
  int sibling = 0;
  for (const int place : places) widgetDictionary.At(place).view->SetSiblingIndex(sibling++);
}

void TalentPrinter::RefreshAllNode(const std::string& name) {
  if (name == currentNodesName) return;
  currentNodesName = name;
  for (const ObjectEventArgs& pair : std::vector(allNodeObject)) {
    ObjectDestroyed.Raise(pair);
    ObjectCreated.Raise(pair);
  }
}

void TalentPrinter::OnDestroy() {
  for (const auto& [place, widget] : widgetDictionary) Destroy(widget.view);
  widgetDictionary.Clear();
  for (const auto& [viewTemplate, views] : viewPool) {
    for (const Ref<SceneObject>& view : views) Destroy(view);
  }
  viewPool.Clear();
  if (const auto screen = CharacterTalentViewModel::Existing()) screen->ChangeCharacterRefreshNode.RemoveAll(this);
}

void TalentPrinter::Trace(std::string_view what, int place) const {
  if (!enableDebug) return;
  const Widget* widget = widgetDictionary.Find(place);
  const std::string subject =
      fmt::format("{} x{}", data->nodeList[place].ToString(), widget ? widget->referencedCount : 0);
  Log::Info.Format(nullptr, what, fmt::make_format_args(subject));
}

REGISTER_TYPE(NewTalentCanvasController, Component);

void NewTalentCanvasController::Describe(Type<NewTalentCanvasController>& type) {
  using T = NewTalentCanvasController;
  type.Fields<&T::canvasPrinter, &T::enableDebug>();
}

void NewTalentCanvasController::OnStart() {
  for (const CanvasData::Node& node : canvasPrinter->Data()->nodeList) {
    if (node.metadata.empty() || MetadataDictionary.Contains(node.metadata)) continue;
    MetadataDictionary[node.metadata] =
        JsonExtension::FromJsonWithTypeName<TalentNodeMetadata::Metadata>(node.metadata);
  }
  canvasPrinter->ObjectCreated.Add(this, &NewTalentCanvasController::OnObjectCreated);
  canvasPrinter->ObjectDestroyed.Add(this, &NewTalentCanvasController::OnObjectDestroyed);
}

void NewTalentCanvasController::OnDestroy() {
  if (!canvasPrinter) return;
  canvasPrinter->ObjectCreated.RemoveAll(this);
  canvasPrinter->ObjectDestroyed.RemoveAll(this);
}

void NewTalentCanvasController::OnObjectCreated(const TalentPrinter::ObjectEventArgs& args) {
  const auto* metadata = MetadataDictionary.Find(args.node->metadata);
  if (!metadata) return;
  // A pooled view takes the name of the node that it shows now, so that it can be found by it.
  args.instance->SetName(metadata->talentID);
  if (const auto context = args.instance->GetComponent<IDataContext>()) {
    const auto screen = CharacterTalentViewModel::Instance();
    const auto node = screen ? screen->GetTalentContext(metadata->talentID) : nullptr;
    if (!node) {
      Log::Error("don't have node index: {0}", metadata->talentID);
      return;
    }
    context->SetSource(node);
  }
  if (enableDebug) Log::Info("Bound node view {0}", args.node->metadata);
}

void NewTalentCanvasController::OnObjectDestroyed(const TalentPrinter::ObjectEventArgs& args) {
  if (const auto context = args.instance->GetComponent<IDataContext>()) context->SetSource(nullptr);
  if (enableDebug) Log::Info("Released node view {0}", args.node->metadata);
}

}  // namespace screens
