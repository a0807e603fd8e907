#pragma once

#include "engine/ui/graphics/image.h"
#include "foundation/namespaces.h"

namespace presentation {

/// A nine-slice picture that its fill amount cuts. Filled from the left, it keeps its right cap, which travels along.
class SliceFillImage : public Image {
  void BuildMesh(MeshBuilder& mesh) override;
};

/// An area that takes presses and draws nothing.
class NonDrawingGraphic : public Graphic {};

}  // namespace presentation
