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
  if (value != text) mesh.reset();
  text = std::move(value);
}

void WorldText::SetColor(Color value) {
  if (value != color) mesh.reset();
  color = value;
}

void WorldText::Draw(DrawList& list) {
  if (!mesh) {
    TextLayout layout = TextLayout::Of(text, {.fontSize = kLayoutSize, .bold = bold, .alignment = alignment});
    mesh = Batch{.material = material};
    BuildTextMesh(layout, color, {outline * kLayoutSize, outlineColor}, Canvas::ScaleFactor(), *mesh);
  }
  Quat rotation = facesCamera ? list.GetView().rotation : Self().Rotation();
  list.Add(*mesh, Compose(Self().Position(), rotation, Self().WorldScale() * size / kLayoutSize), sortingOrder);
}

}  // namespace engine
