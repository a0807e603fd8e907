/*
 * Lays out text and turns it into a mesh, keeping the last layout until a setting or the rectangle
 * changes. Setters drop the layout through ForgetLayout, and GetLayout makes it anew when it is
 * next asked for, be it by BuildMesh or by a caller.
 */
#include "engine/ui/graphics/label.h"

#include "engine/ui/canvas/canvas.h"

namespace engine {

REGISTER_TYPE(Label, Graphic);

void Label::Describe(Type<Label>& type) {
  type.Fields<&Label::text, &Label::fontSize, &Label::bold, &Label::alignment, &Label::lineSpacing, &Label::richText,
              &Label::wrap, &Label::bestFit, &Label::minSize, &Label::outline, &Label::outlineColor, &Label::shadow>();
  type.MainField<&Label::text>();
  type.Getters<&Label::Text, &Label::FontSize>();
  type.Setters<&Label::SetText, &Label::SetFontSize>();
}

Label::Label() { SetRaycastTarget(false); }

void Label::SetText(std::string value) {
  if (Change(text, std::move(value))) ForgetLayout();
}

void Label::SetFontSize(float value) {
  if (Change(fontSize, value)) ForgetLayout();
}

void Label::SetBold(bool value) {
  bold = value;
  ForgetLayout();
}

void Label::SetBestFit(float smallestSize) {
  bestFit = true;
  minSize = smallestSize;
  ForgetLayout();
}

void Label::SetAlignment(Alignment value) {
  if (Change(alignment, value)) ForgetLayout();
}

void Label::Relayout() {
  // The text and settings are the same as before, so no setter would notice a change; both caches
  // are dropped by hand.
  ForgetLayout();
  MarkMeshDirty();
}

const TextLayout& Label::GetLayout() {
  Rect rect = GetRectTransform().GetRect();
  if (!layout || rect != laidOutRect) {
    layout = TextLayout::Of(text, Style(), rect);
    laidOutRect = rect;
    // Rises for a new rectangle as well as for new text.
    layoutRevision++;
  }
  return *layout;
}

int Label::LayoutRevision() {
  // Brings a pending layout up to date first, so that the number already counts it.
  GetLayout();
  return layoutRevision;
}

float Label::ContentSize(Axis axis) {
  if (axis == Axis::Horizontal) return TextLayout::Of(text, Style()).size.x;
  // Depends on the present width, so the width has to be settled before the height is asked for.
  return TextLayout::Of(text, Style(), {.width = GetRectTransform().Size().x}).size.y;
}

void Label::BuildMesh(MeshBuilder& mesh) {
  BuildTextMesh(GetLayout(), GetColor(), {outline, outlineColor, shadow}, Canvas::ScaleFactor(), mesh);
}

TextStyle Label::Style() const { return {fontSize, bold, alignment, lineSpacing, richText, wrap, bestFit, minSize}; }

void Label::ForgetLayout() {
  // Several changes in a row cost one new layout, at the next GetLayout.
  layout.reset();
  Layout::MarkDirty(Self());
}

}  // namespace engine
