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
  views.emplace(data, content->Self(), enableDebug);
  startContentPosition = content->AnchoredPosition();
  if (const auto screen = CharacterTalentViewModel::Existing()) {
    screen->ChangeCharacterRefreshNode.Add(this, &TalentPrinter::RefreshAllNode);
  }
}

void TalentPrinter::OnLateFrame() {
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
  const Vec2 half(data->width / 2, data->height / 2);
  return data->SectionsIn(Rect::FromCorners(seen.Min() + half, seen.Max() + half));
}

void TalentPrinter::OnViewShown(const CanvasData::Node& node, const Ref<SceneObject>& view) {
  if (!ObjectCreated.HasListeners()) return;
  allNodeObject.push_back({&node, view});
  ObjectCreated.Raise({&node, view});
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
  if (views) views->DestroyAll();
  if (const auto screen = CharacterTalentViewModel::Existing()) screen->ChangeCharacterRefreshNode.RemoveAll(this);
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
