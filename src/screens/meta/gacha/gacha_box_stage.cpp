/*
 * Passes the end of the chest's opening animation on to the gacha screen's view model, or drops it
 * when there is none.
 */
#include "screens/meta/gacha/gacha_box_stage.h"

#include "screens/meta/gacha/gacha_box_view_model.h"

namespace screens {

REGISTER_TYPE(GachaBoxStage, Component);

void GachaBoxStage::Describe(Type<GachaBoxStage>& type) { type.Methods<&GachaBoxStage::OpenBoxAnimEnd>(); }

void GachaBoxStage::OpenBoxAnimEnd() {
  if (const auto screen = GachaBoxViewModel::Existing()) screen->OpenBoxAnimEnd();
}

}  // namespace screens
