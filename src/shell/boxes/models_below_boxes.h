#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace engine {
class Renderer;
}

namespace shell {

/// Keeps the 3D models at and below its object out of sight while a message box other than a toast is open. They stand
/// in front of the canvases in depth, so a box over their panel would show them through itself.
class ModelsBelowBoxes : public Component {
 public:
  static void Describe(Type<ModelsBelowBoxes>& type);

 private:
  void OnFrame() override;
  void OnDisable() override { Show(); }
  void Hide();
  void Show();

  /// Those that it switched off, and only those, come back.
  std::vector<Ref<Renderer>> hidden;
  bool isHidden = false;
};

}  // namespace shell
