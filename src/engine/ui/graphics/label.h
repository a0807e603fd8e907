#pragma once

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/text_mesh.h"

namespace engine {

/// Text in a rectangle. It wraps, shrinks when it does not fit, and lets the pointer through unless told otherwise.
class Label : public Graphic, public IContentSize {
 public:
  static void Describe(Type<Label>& type);
  Label();

  const std::string& Text() const { return text; }
  void SetText(std::string value);
  float FontSize() const { return fontSize; }
  void SetFontSize(float value);
  void SetBold(bool value);
  /// Lets it shrink to fit, down to that size.
  void SetBestFit(float smallestSize);
  void SetAlignment(Alignment value);
  void SetOutlineColor(Color value) { Change(outlineColor, value); }
  /// Lays the text out again with the faces as they are now, after a change of their ideographs.
  void Relayout();

  /// In the object's space; its quads say where inline pictures belong.
  const TextLayout& GetLayout();
  /// Rises whenever GetLayout has something new to say.
  int LayoutRevision();

  /// The width on one line, or the height at the present width.
  float ContentSize(Axis axis) override;

 private:
  void BuildMesh(MeshBuilder& mesh) override;

  TextStyle Style() const;
  void ForgetLayout();

  std::string text;
  float fontSize = 24;
  bool bold = false;
  Alignment alignment = Alignment::Center;
  float lineSpacing = 1;
  bool richText = true;
  bool wrap = true;
  bool bestFit = true;
  float minSize = 12;
  float outline = 0;
  Color outlineColor = TextEffects().outlineColor;
  float shadow = 0;

  std::optional<TextLayout> layout;
  Rect laidOutRect;
  int layoutRevision = 0;
};

}  // namespace engine
