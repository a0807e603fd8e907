#include "engine/ui/text/world_text.h"

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/ui/canvas/canvas.h"

namespace engine {
namespace {

/// Text is laid out at this size, which is about as large as it gets on the reference screen, and then scaled.
constexpr float kLayoutSize = 30;

}  // namespace

REGISTER_TYPE(WorldText, Drawable);

void WorldText::Describe(Type<WorldText>& type) {
  type.Fields<&WorldText::text, &WorldText::color, &WorldText::size, &WorldText::bold, &WorldText::alignment,
              &WorldText::outline, &WorldText::outlineColor, &WorldText::facesCamera, &WorldText::material>();
  type.MainField<&WorldText::text>();
  type.Getters<&WorldText::Text, &WorldText::GetColor, &WorldText::Alpha>();
  type.Setters<&WorldText::SetText, &WorldText::SetColor, &WorldText::SetAlpha>();
}

void WorldText::SetText(std::string value) {
  if (value != text) layout.reset();
  text = std::move(value);
}

void WorldText::SetColor(Color value) {
  if (value != color) isRecolored = true;
  color = value;
}

// A fade, such as a damage number's, changes the colour at every picture, and then rewrites the colours alone.
void WorldText::Draw(DrawList& list) {
  if (!layout || (isRecolored && !RecolorTextMesh(*layout, color, Effects(), mesh.vertices))) Build();
  isRecolored = false;
  const Quat rotation = facesCamera ? list.GetView().rotation : Self().Rotation();
  list.Add(mesh, Compose(Self().Position(), rotation, Self().WorldScale() * size / kLayoutSize), sortingOrder);
}

TextEffects WorldText::Effects() const { return {outline * kLayoutSize, outlineColor}; }

void WorldText::Build() {
  layout = TextLayout::Of(text, {.fontSize = kLayoutSize, .bold = bold, .alignment = alignment});
  mesh = Batch{.material = material};
  BuildTextMesh(*layout, color, Effects(), Canvas::ScaleFactor(), mesh);
  isRecolored = false;
}

}  // namespace engine
