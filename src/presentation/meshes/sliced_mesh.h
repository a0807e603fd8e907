#pragma once

#include <memory>

#include "engine/render/renderers/renderer.h"
#include "foundation/namespaces.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace presentation {

/// A bar in the world whose two caps keep their shape. It runs right and up from its object.
class SlicedMesh : public Renderer {
 public:
  static void Describe(Type<SlicedMesh>& type);

  /// The width of each cap.
  float Border() const { return border; }
  void SetBorder(float value) { border = value; }
  float Width() const { return width; }
  void SetWidth(float value) { width = value; }
  float Height() const { return height; }
  void SetHeight(float value) { height = value; }
  /// The share of the picture's width that each cap shows.
  float Margin() const { return margin; }
  void SetMargin(float value) { margin = value; }
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float value);

  Batch BuildMesh() const;
  void Draw(DrawList& list) override;

 private:
  std::shared_ptr<Sprite> sprite;
  Color color;
  /// The width when full.
  float maxWidth = 1;
  float border = 0.1f;
  float width = 1;
  float height = 1;
  float margin = 0.4f;
  float fillAmount = 0;
};

}  // namespace presentation
