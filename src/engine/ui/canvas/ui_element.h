#pragma once

#include "engine/ui/canvas/rect_transform.h"

namespace engine {

class Canvas;

/// What an object inherits from those above it, on the way down from the canvas.
struct CanvasState {
  Color tint;
  /// Applied after the pose, for drawing alone: a button shrinks under the finger, the area that it answers to does
  /// not.
  Mat4 flourish{1};
  /// In the world's x and y.
  std::optional<Rect> clip;
  int sortingOrder = 0;
  bool blocksPointer = true;
};

/// A component that lives on a rectangle, and adds one to its object when there is none.
class UiElement : public Component {
 public:
  UiElement() { WatchPose(); }

  RectTransform& GetRectTransform();
  /// The outermost canvas that it lies on, if any.
  Ref<Canvas> RootCanvas() const;

  /// Changes how this object and all below it are drawn and hit. A change of what it reads is told by NoteChange.
  virtual void Affect(CanvasState&) {}
  /// Whether what Affect does will differ at a later moment, though nothing is changed: while it eases or fades.
  virtual bool IsEasing() const { return false; }

 protected:
  void OnWake() override { GetRectTransform(); }
  /// Has everything from here down drawn larger or smaller about the middle of this rectangle.
  void ScaleLook(CanvasState& state, float scale);
  /// For a change of how it looks, which its canvas keeps between pictures.
  void NoteChange();

 private:
  // A canvas keeps what it drew from one picture to the next, and is told of each change here.
  void AfterEnable() override;
  void AfterDisable() override;
  void OnPoseChanged() override;

  Ref<RectTransform> rectTransform;
};

}  // namespace engine
