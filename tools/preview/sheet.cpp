/*
 * Joins finished pictures into one labelled sheet. The engine first draws only the labels, on a
 * screen as large as the sheet, and the pictures are then copied over the captured image.
 */
#include "sheet.h"

#include "engine/engine.h"
#include "engine/render/drawing.h"
#include "engine/scene/templates.h"
#include "engine/system/headless_host.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/graphics/label.h"

namespace preview {
namespace {

using namespace engine;

constexpr int kLabelHeight = 24;
constexpr int kGap = 2;

// `pixels` is measured from the lower left corner of the screen. Dividing by the scale factor
// turns pixels into canvas units, so the text has the same size on any sheet.
void AddLabel(const Ref<SceneObject>& canvas, const std::string& text, const Rect& pixels) {
  const float scale = Canvas::ScaleFactor();
  const Ref<SceneObject> object = SceneObject::Create("Label", canvas);
  const Ref<RectTransform> rect = object->AddComponent<RectTransform>();
  rect->SetAnchors({}, {});
  rect->SetOffsets(pixels.Min() / scale, pixels.Max() / scale);
  const Ref<Label> label = object->AddComponent<Label>();
  label->SetFontSize(16 / scale);
  // A long name shrinks to its cell's width rather than running onto a second line, below the cell's edge.
  label->SetBestFit(8 / scale);
  label->SetText(text);
}

}  // namespace

// `columns` must be at least 1. All cells are as large as the widest and the tallest picture
// require.
Texture MakeSheet(std::span<const Cell> cells, int columns) {
  glm::ivec2 pitch{};
  for (const Cell& cell : cells) pitch = glm::max(pitch, {cell.picture.Width() + kGap, cell.picture.Height()});
  pitch.y += kLabelHeight;
  const int count = static_cast<int>(cells.size());
  // The row count is rounded up: 5 cells in 3 columns take (5 + 3 - 1) / 3 = 2 rows.
  const glm::ivec2 size = pitch * glm::ivec2(std::min(columns, count), (count + columns - 1) / columns);
  const auto topLeftOf = [&](int index) { return pitch * glm::ivec2(index % columns, index / columns); };

  ResizeScreen(size);
  const Ref<SceneObject> canvas = SceneObject::Create("Labels");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>();
  for (int index = 0; index < count; ++index) {
    const Vec2 corner = topLeftOf(index);
    // Cells count from the top but labels from the bottom. In a sheet 888 high with cells 444
    // high, a label of the first row starts at 888 - 0 - 444 = 444, the lower edge of its cell.
    AddLabel(canvas, cells[index].label, {corner.x, size.y - corner.y - pitch.y, Vec2(pitch).x, kLabelHeight});
  }
  Engine::Current().RunFrame();

  Texture sheet = Drawing::Capture();
  for (int index = 0; index < count; ++index) {
    const Texture& picture = cells[index].picture;
    sheet.Write(topLeftOf(index).x, topLeftOf(index).y, picture.Width(), picture.Pixels());
  }
  return sheet;
}

// Throws std::bad_cast when the engine runs on another host.
void ResizeScreen(Vec2 size) { dynamic_cast<HeadlessHost&>(Engine::Current().GetHost()).SetScreenSize(size); }

}  // namespace preview
