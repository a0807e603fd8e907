#pragma once

#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace engine {
class Animator;
}

namespace enemies {

/// Follows the tags of an animator's states from frame to frame. A tag has to be bound to its layer first.
class AnimatorStateController : public Component {
 public:
  void BindTagLayer(std::string_view tag, int layer);

  bool IsIn(std::string_view tag) const;
  /// For one frame.
  bool IsEnter(std::string_view tag) const;
  bool IsExit(std::string_view tag) const;
  /// Its state is playing and has reached that normalised time.
  bool CheckAnimatorStateTime(std::string_view tag, float time) const;

 private:
  struct LayerData {
    std::string stateTag;
    std::string previousStateTag;
    float stateTime = 0;
  };

  void OnWake() override;
  void OnFrame() override;
  const LayerData* LayerOf(std::string_view tag) const;

  Ref<Animator> animator;
  OrderedMap<int, LayerData> layerDataDictionary;
  OrderedMap<std::string, int> tagToLayerDictionary;
};

}  // namespace enemies
