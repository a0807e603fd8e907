#pragma once

#include "engine/ui/graphics/label.h"
#include "foundation/namespaces.h"

namespace shell {

/// Shows the frames a second on the label beside it, averaged over a short time, while the debug windows show.
class FrameDebug : public Component {
 public:
  static void Describe(Type<FrameDebug>& type);

  static Color ColorFor(float framesPerSecond);

 private:
  void OnFrame() override;

  /// Real seconds.
  float updateInterval = 0.5f;
  Ref<Label> label;

  int frames = 0;
  double sum = 0;
  double intervalStart = 0;
};

}  // namespace shell
