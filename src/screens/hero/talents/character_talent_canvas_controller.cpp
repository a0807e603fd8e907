#include "screens/hero/talents/character_talent_canvas_controller.h"

#include "presentation/layout/canvas_printer.h"

namespace screens {

using presentation::CanvasPrinter;

REGISTER_TYPE(CharacterTalentCanvasController, BindableBehaviour);

void CharacterTalentCanvasController::Describe(Type<CharacterTalentCanvasController>& type) {
  using T = CharacterTalentCanvasController;
  type.Fields<&T::canvasPrinter, &T::enableDebug>();
}

void CharacterTalentCanvasController::OnStart() {
  binder.Learn(*canvasPrinter->Data());
  canvasPrinter->ObjectCreated.Add(this, [this](const CanvasPrinter::ObjectEventArgs& args) {
    binder.Bind(args.node, *args.instance, true, enableDebug);
  });
  canvasPrinter->ObjectDestroyed.Add(this, [this](const CanvasPrinter::ObjectEventArgs& args) {
    TalentNodeBinder::Release(args.node, *args.instance, enableDebug);
  });
}

void CharacterTalentCanvasController::OnDestroy() {
  if (!canvasPrinter) return;
  canvasPrinter->ObjectCreated.RemoveAll(this);
  canvasPrinter->ObjectDestroyed.RemoveAll(this);
}

}  // namespace screens
