#pragma once

#include <vector>

#include "data/config/economy_enums.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace presentation {
class ItemFadeIn;
}

namespace screens {

/// Shows the parts of a view that offer a video only while a video of its category can be shown, and the others
/// otherwise.
class ADButtonHide : public Component {
 public:
  static void Describe(Type<ADButtonHide>& type);

 private:
  void OnEnable() override;
  Routine CheckRepeatedly();
  void Apply(bool available) const;

  data::AdCategory adCategory = data::AdCategory::None;
  std::vector<Ref<SceneObject>> hideItems;
  std::vector<Ref<SceneObject>> visibleItems;
  Ref<presentation::ItemFadeIn> fadeInItem;
  bool needRealTimeCheck = false;
  bool adDataAvailable = false;
};

}  // namespace screens
