#include "engine/ui/text/text_mesh.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/render/batch.h"
#include "engine/render/texture.h"
#include "engine/ui/sprites/shelf_packer.h"

namespace engine {
namespace {

constexpr int kPageSide = 2048;
/// Glyphs are drawn larger than they show, so that they stay sharp wherever they fall between pixels.
constexpr float kOversampling = 1.4f;
constexpr std::array kPixelSizes{12, 16, 20, 26, 34, 44, 56, 72, 96, 128};
constexpr float kOutlineStepsPerPixel = 2;
constexpr float kShadowOpacity = 0.6f;

/// A texture of glyphs. A full page is replaced, and lives on for the meshes that were made from it.
class GlyphPage {
 public:
  struct Key {
    auto operator<=>(const Key&) const = default;

    int face = 0;
    uint32_t index = 0;
    int pixelSize = 0;
    int outlineSteps = 0;
  };
  struct Entry {
    /// From the pen, in parts of the font size.
    Rect bounds;
    Rect uv;
  };

  /// Nothing when the page is full.
  std::optional<Entry> Find(const Key& key) {
    if (auto found = entries.find(key); found != entries.end()) return found->second;
    GlyphImage image = Fonts::Rasterize({key.face, key.index}, key.pixelSize, key.outlineSteps / kOutlineStepsPerPixel);
    // A blank pixel all round lets the edge fade out.
    Vec2 size(image.width + 2, image.height + 2);
    std::optional<glm::ivec2> corner = packer.Add(image.width + 2, image.height + 2);
    if (!corner) return {};

    if (!image.coverage.empty())
      texture->Write(corner->x + 1, corner->y + 1, image.width, std::span<const uint8_t>(image.coverage));
    Vec2 low(image.left - 1, image.top - image.height - 1);
    float em = static_cast<float>(key.pixelSize), side = kPageSide;
    return entries[key] = {Rect::FromCorners(low / em, (low + size) / em),
                           Rect::FromCorners(Vec2(*corner) / side, (Vec2(*corner) + size) / side)};
  }

  std::shared_ptr<Texture> texture = std::make_shared<Texture>(Texture::Coverage(kPageSide, kPageSide));

 private:
  ShelfPacker packer{kPageSide};
  std::map<Key, Entry> entries;
};

struct CurrentPage : Service<CurrentPage> {
  GlyphPage page;
};

int PixelSizeFor(float shownPixels) {
  auto large = std::ranges::lower_bound(kPixelSizes, Ceil(shownPixels * kOversampling));
  return large == kPixelSizes.end() ? kPixelSizes.back() : *large;
}

/// One pass over a text: its shadow, its outline or its letters.
struct Layer {
  Color color;
  bool takesMarkupColor = false;
  float outline = 0;
  float drop = 0;
};

Color GlyphColor(const Layer& layer, const TextLayout::PlacedGlyph& placed) {
  Color color = layer.takesMarkupColor ? placed.color.value_or(layer.color) : layer.color;
  color.a = layer.color.a * placed.color.value_or(kWhite).a;
  return color;
}

/// False when the page ran full.
bool AddLayer(const TextLayout& layout, const Layer& layer, float pixelsPerUnit, GlyphPage& page, Batch& batch) {
  for (const TextLayout::PlacedGlyph& placed : layout.glyphs) {
    int pixelSize = PixelSizeFor(placed.size * pixelsPerUnit);
    int outlineSteps = Ceil(std::min(layer.outline / placed.size, 1.0f) * pixelSize * kOutlineStepsPerPixel);
    auto entry = page.Find({placed.glyph.face, placed.glyph.index, pixelSize, outlineSteps});
    if (!entry) return false;

    const Color color = GlyphColor(layer, placed);
    Vec2 pen = placed.pen - Vec2{0, layer.drop};
    Vec2 low = pen + entry->bounds.Min() * placed.size, high = pen + entry->bounds.Max() * placed.size;
    Vec2 topLeft = entry->uv.Min(), bottomRight = entry->uv.Max();
    batch.AddQuad({{low, 0}, {topLeft.x, bottomRight.y}, color}, {{low.x, high.y, 0}, topLeft, color},
                  {{high, 0}, {bottomRight.x, topLeft.y}, color}, {{high.x, low.y, 0}, bottomRight, color});
  }
  return true;
}

std::vector<Layer> LayersOf(Color color, const TextEffects& effects) {
  std::vector<Layer> layers;
  Color rim = effects.outlineColor * kWhite.WithAlpha(color.a);
  if (effects.shadow != 0)
    layers.push_back({rim.WithAlpha(rim.a * kShadowOpacity), false, effects.outline, effects.shadow});
  if (effects.outline > 0) layers.push_back({rim, false, effects.outline});
  layers.push_back({color, true});
  return layers;
}

}  // namespace

void BuildTextMesh(const TextLayout& layout, Color color, const TextEffects& effects, float pixelsPerUnit,
                   Batch& batch) {
  GlyphPage& page = CurrentPage::Instance().page;
  auto build = [&] {
    batch.ClearTriangles();
    batch.texture = page.texture;
    return std::ranges::all_of(LayersOf(color, effects),
                               [&](const Layer& layer) { return AddLayer(layout, layer, pixelsPerUnit, page, batch); });
  };
  if (build()) return;
  page = GlyphPage();
  build();
}

// A mesh has a quad for each glyph in each layer, laid in the order that BuildTextMesh adds them.
bool RecolorTextMesh(const TextLayout& layout, Color color, const TextEffects& effects,
                     std::span<BatchVertex> vertices) {
  const std::vector<Layer> layers = LayersOf(color, effects);
  if (vertices.size() != 4 * layers.size() * layout.glyphs.size()) return false;
  auto vertex = vertices.begin();
  for (const Layer& layer : layers) {
    for (const TextLayout::PlacedGlyph& placed : layout.glyphs) {
      const Color glyphColor = GlyphColor(layer, placed);
      for (int corner = 0; corner < 4; corner++) (vertex++)->color = glyphColor;
    }
  }
  return true;
}

}  // namespace engine
