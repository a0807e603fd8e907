#pragma once

#include <vector>

#include "engine/ui/canvas/ui_element.h"
#include "foundation/namespaces.h"

namespace presentation {

/// Has the SizeFitter beside it, and those of the groups below it, settle at once when it is enabled.
class ContentFitterGroup : public UiElement {
 public:
  void SetLayoutHorizontal() { Fit(Axis::Horizontal); }
  void SetLayoutVertical() { Fit(Axis::Vertical); }
  void SetDirty();
  void ForceRebuild();

 private:
  void OnEnable() override;
  /// Each comes before the groups that hold it, so this one is the last.
  std::vector<Ref<ContentFitterGroup>> SortGroupItems() const;
  void Fit(Axis axis);
};

/// Holds a rectangle's edges at the offsets that they had at the start.
class UIContentFitter : public UiElement {
 public:
  static void Describe(Type<UIContentFitter>& type);

 private:
  void OnStart() override;
  void OnFrame() override { pinned->SetOffsets(offsetMin, offsetMax); }

  /// Its own when left out.
  Ref<RectTransform> pinned;
  Vec2 offsetMin{};
  Vec2 offsetMax{};
};

/// Lays out a part of the screen at once whenever it is enabled.
class AutoRebuildLayout : public Component {
 public:
  static void Describe(Type<AutoRebuildLayout>& type);

 private:
  void OnEnable() override;

  Ref<SceneObject> layoutRoot;
};

/// Keeps panels inside the part of the screen that a phone's notch and rounded corners leave clear, following it
/// when the screen turns or changes size.
class SetCanvasBounds : public Component {
 public:
  static void Describe(Type<SetCanvasBounds>& type);

  /// In pixels from the screen's lower left corner.
  Rect GetSafeArea() const;
  void ApplySafeArea(Rect area);

 private:
  void OnEnable() override { ApplySafeArea(GetSafeArea()); }
  void OnFrame() override;

  std::vector<Ref<RectTransform>> panels;
  Rect applied{};
  Vec2 appliedOnScreen{};
};

}  // namespace presentation
