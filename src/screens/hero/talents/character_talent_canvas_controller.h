#pragma once

#include "foundation/binding/model/bindable.h"
#include "screens/hero/talents/talent_printer.h"

namespace presentation {
class CanvasPrinter;
}

namespace screens {

/// Binds each node view of a talent tree drawn in a scroll view to its node of the current hero's tree. A view whose
/// node the tree lacks is left showing nothing.
class CharacterTalentCanvasController : public BindableBehaviour {
 public:
  static void Describe(Type<CharacterTalentCanvasController>& type);

 private:
  void OnStart() override;
  void OnDestroy() override;

  Ref<presentation::CanvasPrinter> canvasPrinter;
  bool enableDebug = false;
  TalentNodeBinder binder;
};

}  // namespace screens
