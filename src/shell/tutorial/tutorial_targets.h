#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

// The components that offer these to the tutorial are made by content alone, and are in the source file.
namespace shell {

/// A button that a step can lift above the shade.
class ITutorialButtonItem {
 public:
  virtual ~ITutorialButtonItem() = default;
  /// What is lifted.
  virtual SceneObject& ViewNode() const = 0;
  /// What the pointer aims at.
  virtual SceneObject& ButtonTransform() const = 0;

  /// Runs once, at the next use of the button.
  Callback<> ButtonClickCallBack;
};

/// A thing in the world that a step can point at.
class ITutorialModel {
 public:
  virtual ~ITutorialModel() = default;
  /// In pixels.
  virtual Vec2 ScreenPoint() const = 0;
};

}  // namespace shell
