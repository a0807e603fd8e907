#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace screens {

/// Beside a chest's animator on the gacha screen: its opening clip ends with an event of this name, which tells the
/// screen to lay the rewards out.
class GachaBoxStage : public Component {
 public:
  static void Describe(Type<GachaBoxStage>& type);

  void OpenBoxAnimEnd();
};

}  // namespace screens
