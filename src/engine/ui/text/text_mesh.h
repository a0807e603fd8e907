#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

struct Batch;
struct BatchVertex;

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
/// Gives the vertices of a mesh that BuildTextMesh made of the same layout with the same effects the colours that it
/// would give them in another colour, and leaves the rest of them alone. False, changing nothing, when the mesh does
/// not hold every glyph of the layout, as one that ran out of glyph space does: it is to be built again.
bool RecolorTextMesh(const TextLayout& layout, Color color, const TextEffects& effects,
                     std::span<BatchVertex> vertices);

}  // namespace engine
