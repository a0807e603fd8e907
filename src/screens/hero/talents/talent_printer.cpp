/*
 * Shows the talent canvas's views as its sections come into sight and binds them to the current
 * hero's nodes. The printer only marks itself dirty when something changes; late in the frame it
 * works out which sections are seen and raises ObjectCreated or ObjectDestroyed for the views
 * affected. The controller passes both events to the binder, which finds the talent ID by the
 * node's metadata text. The controller has to subscribe before the first views are shown, and the
 * printer's wait of one frame leaves room for that.
 */
#include "screens/hero/talents/talent_printer.h"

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
  if (views) {
    // A later enabling keeps the views and only puts the content back where it started; the next
    // late frame lays it out again.
    dirtyFlag = true;
    content->SetAnchoredPosition(startContentPosition);
    return;
  }
  // An earlier enabling may have started Initialize without reaching the views yet. Stopping it
  // keeps two from running, which would subscribe RefreshAllNode twice.
  StopAllRoutines();
  StartRoutine(Initialize());
}

Routine TalentPrinter::Initialize() {
  co_await NextFrame();
  content->SetSizeDelta({data->width, data->height});
  dirtyFlag = true;
  views.emplace(data, content->Self(), enableDebug);
  startContentPosition = content->AnchoredPosition();
  if (const auto screen = CharacterTalentViewModel::Existing()) {
    screen->ChangeCharacterRefreshNode.Add(this, &TalentPrinter::RefreshAllNode);
  }
}

void TalentPrinter::OnLateFrame() {
  // The flag is cleared before the work, so a Rebuild asked for by a listener is kept for the next
  // frame. While views is empty the exchange is not reached and the flag stays set.
  if (!views || !std::exchange(dirtyFlag, false)) return;
  views->ShowSections(
      VisibleSections(),
      [this](const CanvasData::Node& node, const Ref<SceneObject>& view) { OnViewShown(node, view); },
      [this](const CanvasData::Node& node, const Ref<SceneObject>& view) {
        ObjectDestroyed.Raise({&node, view});
      });
}

// The content's local space counts from its middle; the grid counts up and right from its bottom left corner.
std::vector<int> TalentPrinter::VisibleSections() const {
  const Rect seen = viewport->BoundsIn(Ref<SceneObject>(&content->Self()));
  // With a canvas of 2000 by 1000, half is (1000, 500), so a seen corner at (-300, -200) becomes
  // (700, 300) on the grid.
  const Vec2 half(data->width / 2, data->height / 2);
  return data->SectionsIn(Rect::FromCorners(seen.Min() + half, seen.Max() + half));
}

void TalentPrinter::OnViewShown(const CanvasData::Node& node, const Ref<SceneObject>& view) {
  // With no listener the view is not recorded either, so a later RefreshAllNode passes over it.
  if (!ObjectCreated.HasListeners()) return;
  allNodeObject.push_back({&node, view});
  ObjectCreated.Raise({&node, view});
}

void TalentPrinter::RefreshAllNode(const std::string& name) {
  if (name == currentNodesName) return;
  currentNodesName = name;
  // Goes through a copy, since a listener that causes more views to be shown would make
  // allNodeObject grow and break the loop. Destroyed comes before created, so that the old source
  // is let go before the new one is set.
  for (const ObjectEventArgs& pair : std::vector(allNodeObject)) {
    ObjectDestroyed.Raise(pair);
    ObjectCreated.Raise(pair);
  }
}

void TalentPrinter::OnDestroy() {
  if (views) views->DestroyAll();
  if (const auto screen = CharacterTalentViewModel::Existing()) screen->ChangeCharacterRefreshNode.RemoveAll(this);
}

REGISTER_TYPE(NewTalentCanvasController, Component);

void NewTalentCanvasController::Describe(Type<NewTalentCanvasController>& type) {
  using T = NewTalentCanvasController;
  type.Fields<&T::canvasPrinter, &T::enableDebug>();
}

void NewTalentCanvasController::OnStart() {
  // Learned first, since Bind silently skips a node whose metadata the dictionary lacks.
  binder.Learn(*canvasPrinter->Data());
  canvasPrinter->ObjectCreated.Add(this, &NewTalentCanvasController::OnObjectCreated);
  canvasPrinter->ObjectDestroyed.Add(this, &NewTalentCanvasController::OnObjectDestroyed);
}

void NewTalentCanvasController::OnDestroy() {
  if (!canvasPrinter) return;
  canvasPrinter->ObjectCreated.RemoveAll(this);
  canvasPrinter->ObjectDestroyed.RemoveAll(this);
}

void NewTalentCanvasController::OnObjectCreated(const TalentPrinter::ObjectEventArgs& args) {
  binder.Bind(*args.node, *args.instance, false, enableDebug);
}

void NewTalentCanvasController::OnObjectDestroyed(const TalentPrinter::ObjectEventArgs& args) {
  TalentNodeBinder::Release(*args.node, *args.instance, enableDebug);
}

void TalentNodeBinder::Learn(const CanvasData& data) {
  for (const CanvasData::Node& node : data.nodeList) {
    // Nodes with equal metadata share one entry, so the text is parsed once. A node without
    // metadata gets no entry.
    if (node.metadata.empty() || MetadataDictionary.Contains(node.metadata)) continue;
    MetadataDictionary[node.metadata] =
        JsonExtension::FromJsonWithTypeName<TalentNodeMetadata::Metadata>(node.metadata);
  }
}

void TalentNodeBinder::Bind(const CanvasData::Node& node, SceneObject& view, bool orClear, bool enableDebug) const {
  const auto* metadata = MetadataDictionary.Find(node.metadata);
  if (!metadata) return;
  // A pooled view takes the name of the node that it shows now, so that it can be found by it.
  view.SetName(metadata->talentID);
  if (const auto context = view.GetComponent<IDataContext>()) {
    const auto screen = CharacterTalentViewModel::Instance();
    const auto talent = screen ? screen->GetTalentContext(metadata->talentID) : nullptr;
    // A missing screen is treated like a missing node. With orClear the null talent goes on to
    // SetSource.
    if (!talent) {
      Log::Error("don't have node index: {0}", metadata->talentID);
      if (!orClear) return;
    }
    context->SetSource(talent);
  }
  if (enableDebug) Log::Info("Bound node view {0}", node.metadata);
}

void TalentNodeBinder::Release(const CanvasData::Node& node, SceneObject& view, bool enableDebug) {
  if (const auto context = view.GetComponent<IDataContext>()) context->SetSource(nullptr);
  if (enableDebug) Log::Info("Released node view {0}", node.metadata);
}

}  // namespace screens
