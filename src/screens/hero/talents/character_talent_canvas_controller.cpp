/*
 * Keeps the talent node views that the canvas printer creates bound to the talents of the current
 * hero. On start it parses the layout's metadata, then listens for views being created and
 * destroyed and holds the live pairs in a list. A change of character walks that list, releasing
 * and binding each view again. The metadata text links layout to talent: it is the key to a parsed
 * record whose talent ID the view model turns into a data source.
 */
#include "screens/hero/talents/character_talent_canvas_controller.h"

#include "foundation/binding/registry/data_context.h"
#include "foundation/serialization/json_extension.h"
#include "presentation/layout/canvas_printer.h"
#include "screens/hero/talents/character_talent_view_model.h"

namespace screens {

using presentation::CanvasData;
using presentation::CanvasPrinter;

REGISTER_TYPE(CharacterTalentCanvasController, BindableBehaviour);

void CharacterTalentCanvasController::Describe(Type<CharacterTalentCanvasController>& type) {
  using T = CharacterTalentCanvasController;
  type.Fields<&T::canvasPrinter, &T::enableDebug>();
}

void CharacterTalentCanvasController::OnStart() {
  // Bind looks metadata up and never parses it, so the layout has to be learnt before the first
  // view is created.
  binder.Learn(*canvasPrinter->Data());
  canvasPrinter->ObjectCreated.Add(this, [this](const CanvasPrinter::ObjectEventArgs& args) {
    shown.emplace_back(&args.node, args.instance);
    binder.Bind(args.node, *args.instance, enableDebug);
  });
  canvasPrinter->ObjectDestroyed.Add(this, [this](const CanvasPrinter::ObjectEventArgs& args) {
    // The pair has to equal the one added on creation, node address and view together, because a
    // pooled view can stand for different nodes over time.
    std::erase(shown, Shown{&args.node, args.instance});
    TalentNodeBinder::Release(args.node, *args.instance, enableDebug);
  });
  if (const auto screen = CharacterTalentViewModel::Existing()) {
    screen->ChangeCharacterRefreshNode.Add(this, &CharacterTalentCanvasController::RebindAll);
  }
}

void CharacterTalentCanvasController::OnDestroy() {
  if (const auto screen = CharacterTalentViewModel::Existing()) screen->ChangeCharacterRefreshNode.RemoveAll(this);
  if (!canvasPrinter) return;
  canvasPrinter->ObjectCreated.RemoveAll(this);
  canvasPrinter->ObjectDestroyed.RemoveAll(this);
}

// A pooled view is bound again as it is shown, so only the live ones need it now.
void CharacterTalentCanvasController::RebindAll(const std::string& characterID) {
  // The name starts empty, so the first character raised binds the live views again.
  if (characterID == currentNodesName) return;
  currentNodesName = characterID;
  // The loop walks a copy, so a view created or destroyed during binding can change the list
  // without invalidating the iteration.
  for (const auto& [node, view] : std::vector(shown)) {
    if (!view) continue;
    TalentNodeBinder::Release(*node, *view, enableDebug);
    binder.Bind(*node, *view, enableDebug);
  }
}

void TalentNodeBinder::Learn(const CanvasData& data) {
  for (const CanvasData::Node& node : data.nodeList) {
    // Nodes with identical text share one parsed record, since the text itself is the key.
    if (node.metadata.empty() || MetadataDictionary.Contains(node.metadata)) continue;
    MetadataDictionary[node.metadata] =
        JsonExtension::FromJsonWithTypeName<TalentNodeMetadata::Metadata>(node.metadata);
  }
}

void TalentNodeBinder::Bind(const CanvasData::Node& node, SceneObject& view, bool enableDebug) const {
  const auto* metadata = MetadataDictionary.Find(node.metadata);
  // A node with empty metadata was not learnt, so its view keeps its name and source as they are.
  if (!metadata) return;
  // A pooled view takes the name of the node that it shows now, so that it can be found by it.
  view.SetName(metadata->talentID);
  if (const auto context = view.GetComponent<IDataContext>()) {
    const auto screen = CharacterTalentViewModel::Instance();
    const auto talent = screen ? screen->GetTalentContext(metadata->talentID) : nullptr;
    if (!talent) Log::Error("don't have node index: {0}", metadata->talentID);
    context->SetSource(talent);
  }
  if (enableDebug) Log::Info("Bound node view {0}", node.metadata);
}

void TalentNodeBinder::Release(const CanvasData::Node& node, SceneObject& view, bool enableDebug) {
  if (const auto context = view.GetComponent<IDataContext>()) context->SetSource(nullptr);
  if (enableDebug) Log::Info("Released node view {0}", node.metadata);
}

}  // namespace screens
