#pragma once

#include "engine/render/batch.h"
#include "engine/render/drawable.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/text_mesh.h"

namespace engine {

/// Text that stands in the scene: a damage number, a name over a stall.
class WorldText final : public Drawable {
 public:
  static void Describe(Type<WorldText>& type);

  const std::string& Text() const { return text; }
  void SetText(std::string value);
  Color GetColor() const { return color; }
  void SetColor(Color value);
  float Alpha() const { return color.a; }
  void SetAlpha(float value) { SetColor(color.WithAlpha(value)); }

  void Draw(DrawList& list) override;

 private:
  TextEffects Effects() const;
  /// Lays the text out and builds its mesh in its own space.
  void Build();

  std::string text;
  Color color;
  /// The font size in metres.
  float size = 0.4f;
  bool bold = true;
  Alignment alignment = Alignment::Center;
  /// In parts of the font size.
  float outline = 0.09f;
  Color outlineColor = TextEffects().outlineColor;
  bool facesCamera = true;
  std::shared_ptr<Material> material;
  /// Where the glyphs stand; laid out again only when the words change, since a fade keeps them.
  std::optional<TextLayout> layout;
  /// In the text's own space.
  Batch mesh;
  /// The colour has changed since the mesh was coloured.
  bool isRecolored = false;
};

}  // namespace engine
