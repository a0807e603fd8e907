#pragma once

#include "engine/core/math.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

struct Batch;

/// A rim and a drop shadow that set letters off from what lies behind them.
struct TextEffects {
  float outline = 0;
  Color outlineColor{0.06f, 0.04f, 0.09f, 1};
  /// How far the shadow falls.
  float shadow = 0;
};

/// Fills `batch` with the glyphs of a text, from a shared texture that takes in each glyph when it is first needed.
void BuildTextMesh(const TextLayout& layout, Color color, const TextEffects& effects, float pixelsPerUnit,
                   Batch& batch);

}  // namespace engine
