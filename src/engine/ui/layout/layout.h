#pragma once

#include "engine/ui/canvas/ui_element.h"

namespace engine {

/// A component that knows how much room it needs: a text, a picture, a group. Widths are settled before heights.
class IContentSize {
 public:
  virtual ~IContentSize() = default;
  virtual float ContentSize(Axis axis) = 0;
};

/// Layout groups and size fitters do their work once a frame, and only where something has changed.
namespace Layout {

/// Something on or directly below `object` has changed in a way that can move or resize rectangles.
void MarkDirty(SceneObject& object);
/// Does the pending work now, for code that has to read the result in the same frame.
void Flush();

}  // namespace Layout

/// Sizes its rectangle to its text, its picture or its layout group.
class SizeFitter final : public UiElement {
 public:
  enum class Fit { Width, Height, Both };

  static void Describe(Type<SizeFitter>& type);

  /// Nothing along an axis that it leaves alone.
  std::optional<float> FittedSize(Axis axis);

 private:
  void OnEnable() override { Layout::MarkDirty(Self()); }

  Fit fit = Fit::Both;
  Vec2 padding{};
};

/// Tells the layout group above how to treat this object.
class LayoutElement final : public UiElement {
 public:
  static void Describe(Type<LayoutElement>& type);

  /// Negative along an axis where it has no wish.
  Vec2 PreferredSize() const { return preferredSize; }
  void SetPreferredSize(Vec2 value);
  /// Its share of the room that is left over in a row or a column.
  float Flexible() const { return flexible; }
  bool IgnoresLayout() const { return ignoreLayout; }

 private:
  void OnEnable() override { Layout::MarkDirty(Self()); }
  void OnDisable() override { Layout::MarkDirty(Self()); }

  Vec2 preferredSize{-1};
  float flexible = 0;
  bool ignoreLayout = false;
};

}  // namespace engine
