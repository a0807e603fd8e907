/*
 * Finds, measures and draws glyphs with FreeType. Find settles which face has a character and
 * remembers the answer; Kerning and Rasterize then work from the face and index in that Glyph.
 * Advances and kerning are in parts of the font size, so they hold for any pixel size. The faces,
 * their glyph slots and the stroker are shared through Library without a lock, so calls must not
 * overlap on several threads.
 */
#include "engine/ui/text/fonts.h"

#include <ft2build.h>

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "engine/core/math.h"
#include "engine/system/files.h"

namespace engine {
namespace {

/// The first two in the order of FontWeight.
constexpr std::array kFaceFiles{"regular", "bold", "fallback", "japanese"};
// These two are places in kFaceFiles. Rasterize thickens every face from this number on, so a new
// text face has to go before it.
constexpr int kFallbackFace = 2;
constexpr int kJapaneseFace = 3;
// FreeType measures scaled outlines in 64ths of a pixel.
constexpr int kSubpixels = 64;
/// In parts of the font size: the faces of ideographs are too thin to stand beside the text face as they are.
constexpr float kFallbackEmboldening = 0.022f;

/// FreeType and the open faces.
class Library {
 public:
  // The first call opens everything. If that throws, the static stays unset and the next call
  // tries again.
  static Library& Get() {
    static Library library;
    return library;
  }
  // The stroker goes first because it belongs to the library, which closes the faces along with
  // itself.
  ~Library() {
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(handle);
  }

  FT_Library handle{};
  FT_Stroker stroker{};
  std::array<FT_Face, kFaceFiles.size()> faces{};
  // Kept apart by weight, since the same character is looked for in a different text face first.
  std::array<std::unordered_map<char32_t, Glyph>, 2> glyphsByWeight;
  Ideographs ideographs = Ideographs::Chinese;

 private:
  Library() {
    if (FT_Init_FreeType(&handle) || FT_Stroker_New(handle, &stroker)) throw FileError("Cannot start FreeType");
    for (size_t i = 0; i < faces.size(); i++) {
      std::string path = Files::ProgramDirectory() + "/fonts/" + kFaceFiles[i];
      if (FT_New_Face(handle, path.c_str(), 0, &faces[i])) throw FileError("Cannot open the font " + path);
    }
  }
};

/// The text face's usual digits rise and sink like small letters, which makes prices and damage hard to read.
uint32_t LiningDigit(FT_Face face, char32_t character) {
  static constexpr std::array kNames{"zero.lf", "one.lf", "two.lf",   "three.lf", "four.lf",
                                     "five.lf", "six.lf", "seven.lf", "eight.lf", "nine.lf"};
  // 0 means no digit, or a face without a glyph of that name; the caller then uses the character
  // map.
  return character >= '0' && character <= '9' ? FT_Get_Name_Index(face, kNames[character - '0']) : 0;
}

Glyph FindInFace(int faceNumber, char32_t character) {
  FT_Face face = Library::Get().faces[faceNumber];
  uint32_t index = LiningDigit(face, character);
  if (!index) index = FT_Get_Char_Index(face, character);
  FT_Fixed advance = 0;
  FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
  // An advance of 500 in a face of 1000 units per em becomes 0.5. An index of 0 tells Find that
  // the face lacks the character.
  return {faceNumber, index, static_cast<float>(advance) / face->units_per_EM};
}

/// Keeps the greater coverage where `top` lies over `image`, which must be the larger of the two.
void Overlay(GlyphImage& image, const GlyphImage& top) {
  for (int row = 0; row < top.height; row++) {
    for (int column = 0; column < top.width; column++) {
      // `left` and `top` are offsets from the glyph's origin, with `top` counting upwards. If
      // `image` has a top of 12 and `top` one of 10, the upper row lands on row 2.
      int x = column + top.left - image.left, y = row + image.top - top.top;
      if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
      uint8_t& pixel = image.coverage[y * image.width + x];
      pixel = std::max(pixel, top.coverage[row * top.width + column]);
    }
  }
}

/// Draws the shape in the slot, or a band of `strokePixels` to either side of its edge.
GlyphImage Draw(FT_GlyphSlot slot, float strokePixels) {
  FT_Glyph shape{};
  // Takes a copy of the slot's shape, so stroking leaves the slot as it was and Rasterize can draw
  // from it twice.
  if (FT_Get_Glyph(slot, &shape)) return {};
  if (strokePixels > 0) {
    FT_Stroker stroker = Library::Get().stroker;
    FT_Stroker_Set(stroker, Round(strokePixels * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_Stroke(&shape, stroker, true);
  }
  bool failed = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true);
  // Stroking and rendering each replace the object behind `shape`, so ownership is taken only now.
  // After a failure it still frees what `shape` holds.
  std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owner(shape, FT_Done_Glyph);
  if (failed) return {};

  const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
  GlyphImage image{drawn.left, drawn.top, static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows)};
  for (int row = 0; row < image.height; row++) {
    // Rows in FreeType's bitmap may be padded, so they are copied one by one into an image without
    // gaps.
    const uint8_t* start = drawn.bitmap.buffer + row * drawn.bitmap.pitch;
    image.coverage.insert(image.coverage.end(), start, start + image.width);
  }
  return image;
}

}  // namespace

// Tries the face of the weight, then the Japanese one if that is chosen, then the fallback. If
// none has the character, index 0 of the fallback face is remembered, and the search is not
// repeated.
Glyph Fonts::Find(char32_t character, FontWeight weight) {
  int face = static_cast<int>(weight);
  auto [entry, isNew] = Library::Get().glyphsByWeight.at(face).try_emplace(character);
  if (isNew) {
    entry->second = FindInFace(face, character);
    if (!entry->second.index && Library::Get().ideographs == Ideographs::Japanese) {
      entry->second = FindInFace(kJapaneseFace, character);
    }
    if (!entry->second.index) entry->second = FindInFace(kFallbackFace, character);
  }
  return entry->second;
}

bool Fonts::SetIdeographs(Ideographs value) {
  Library& library = Library::Get();
  if (library.ideographs == value) return false;
  library.ideographs = value;
  // The remembered glyphs were chosen under the old setting. Those that callers still hold can be
  // drawn, since the faces stay open.
  for (auto& glyphs : library.glyphsByWeight) glyphs.clear();
  return true;
}

float Fonts::Kerning(Glyph left, Glyph right) {
  // Glyph indexes mean something only within their own face, so a pair from two faces has no
  // kerning.
  if (left.face != right.face) return 0;
  FT_Face face = Library::Get().faces.at(left.face);
  FT_Vector kerning{};
  FT_Get_Kerning(face, left.index, right.index, FT_KERNING_UNSCALED, &kerning);
  return static_cast<float>(kerning.x) / face->units_per_EM;
}

GlyphImage Fonts::Rasterize(Glyph glyph, int pixelSize, float outlinePixels) {
  FT_Face face = Library::Get().faces.at(glyph.face);
  if (FT_Set_Pixel_Sizes(face, 0, pixelSize)) return {};
  if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
  if (glyph.face >= kFallbackFace) {
    // At 40 pixels this is 0.022 * 40 * 64, about 56 units or nine tenths of a pixel.
    FT_Outline_Embolden(&face->glyph->outline, Round(kFallbackEmboldening * pixelSize * kSubpixels));
  }
  GlyphImage image = Draw(face->glyph, outlinePixels);
  // The stroke covers only a band along the edge, so the filled shape is laid over it to close the
  // middle.
  if (outlinePixels > 0) Overlay(image, Draw(face->glyph, 0));
  return image;
}

}  // namespace engine
