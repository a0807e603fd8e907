#pragma once

#include <optional>

#include "shell/tutorial/tutorial_guide.h"

namespace shell {

class ITutorialButtonItem;

/// The tutorial's own overlay canvas: a shade with one button lifted above it, a pointer, a text and a picture.
class TutorialOverlay {
 public:
  static void Describe(Type<TutorialOverlay>& type);

  void BlockTouches(bool block) const { ignoreTouchMask->SetActive(block); }
  void ShowImage() const { imagePanel->SetActive(true); }
  void Highlight(const ITutorialButtonItem& button, const TutorialGuideStep& step);
  /// Beside the pointer, when there is one.
  void ShowText(const TutorialGuideStep& step) const;
  void PointAt(Vec2 screenPoint, const TutorialGuideStep& step);
  /// Takes all of that away again, and puts the button back.
  void Clear(const TutorialGuideStep& step);

 private:
  /// Where a lifted button belongs.
  struct Home {
    Ref<SceneObject> node;
    Ref<SceneObject> parent;
    int siblingIndex;
    Vec2 anchorMin, anchorMax, anchoredPosition, sizeDelta;
    Vec3 scale;
    /// Keeps the button's room in a row or a grid meanwhile.
    Ref<SceneObject> space;
  };

  void PutButtonBack();

  Ref<SceneObject> buttonNode;
  Ref<SceneObject> imagePanel;
  Ref<SceneObject> ignoreTouchMask;
  std::optional<Home> lifted;
  Ref<SceneObject> preHintIcon;
  std::optional<Vec2> hintPosation;
};

}  // namespace shell
