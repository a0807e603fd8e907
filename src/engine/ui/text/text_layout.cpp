#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

/// Forgives the rounding of a box that was sized to hold exactly this text.
constexpr float kSlack = 0.01f;
/// How far the middle of a line lies above its base line, in parts of the font size.
constexpr float kMiddle = Fonts::kAscent - Fonts::kLineHeight / 2;

/// A character measured at the text's full size.
struct Cell {
  RichText::Character character;
  Glyph glyph;
  float size = 0;
  float advance = 0;
  /// The size of the letters that would make a line as high as this cell needs it.
  float lineSize = 0;
};

struct Line {
  size_t begin = 0, end = 0;
  float width = 0;
  float size = 0;
  bool splitsWord = false;
};

bool IsSpace(char32_t code) { return code == ' ' || code == '\t' || code == 0x3000; }
bool IsIdeographic(char32_t code) { return code >= 0x2E80 && code <= 0xFFEF; }

constexpr std::u32string_view kNeverFirst = U"，。、．！？：；）》」』】〉”’…～％ー々ゃゅょっャュョッ,.!?:;)]%";

bool CanBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverLast = U"（《「『【〈“‘([";
  if (IsSpace(after) || kNeverFirst.find(after) != kNeverFirst.npos) return false;
  if (kNeverLast.find(before) != kNeverLast.npos) return false;
  bool afterHyphen = before == '-' && after >= 'A';
  return IsSpace(before) || afterHyphen || IsIdeographic(before) || IsIdeographic(after);
}

Cell Measure(const RichText::Character& character, const TextStyle& style) {
  float size = character.size > 0 ? character.size : style.fontSize;
  if (character.quad >= 0) return {character, {}, size, size, std::max(size / Fonts::kLineHeight, style.fontSize)};
  FontWeight weight = style.bold || character.bold ? FontWeight::Bold : FontWeight::Regular;
  Glyph glyph = Fonts::Find(std::max(character.code, U' '), weight);
  bool isControl = character.code < ' ' && !IsSpace(character.code);
  return {character, glyph, size, isControl ? 0 : glyph.advance * size, size};
}

std::vector<Cell> Measure(const RichText& text, const TextStyle& style) {
  std::vector<Cell> cells;
  cells.reserve(text.characters.size());
  for (const RichText::Character& character : text.characters) {
    Cell cell = Measure(character, style);
    if (!cells.empty()) cells.back().advance += Fonts::Kerning(cells.back().glyph, cell.glyph) * cell.size;
    cells.push_back(cell);
  }
  return cells;
}

/// The longest line from `begin` that keeps within `limit`, with the spaces and the line feed that end it.
Line TakeLine(const std::vector<Cell>& cells, size_t begin, float limit) {
  Line line{begin, begin};
  std::optional<Line> atLastBreak;
  for (float pen = 0; line.end < cells.size();) {
    const Cell& cell = cells[line.end];
    char32_t code = cell.character.code;
    if (line.end > begin && CanBreakBetween(cells[line.end - 1].character.code, code)) atLastBreak = line;
    pen += cell.advance;
    if (code != '\n' && !IsSpace(code)) {
      line.splitsWord = pen > limit + kSlack && line.end > begin;
      if (line.splitsWord) return atLastBreak.value_or(line);
      line.width = pen;
    }
    line.size = std::max(line.size, cell.lineSize);
    line.end++;
    if (code == '\n') break;
  }
  return line;
}

bool EndsParagraph(const std::vector<Cell>& cells, const Line& line) {
  return line.end == cells.size() || cells[line.end - 1].character.code == '\n';
}

/// A paragraph's last line that holds a single ideograph and the punctuation after it.
bool IsWidow(const std::vector<Cell>& cells, const Line& line) {
  int letters = 0;
  for (size_t i = line.begin; i < line.end; i++) {
    const char32_t code = cells[i].character.code;
    if (code != '\n' && !IsSpace(code) && kNeverFirst.find(code) == kNeverFirst.npos) letters++;
  }
  return letters == 1 && IsIdeographic(cells[line.begin].character.code);
}

/// Ends the line before the last one character sooner where that leaves the last line whole, so that a lone ideograph
/// does not close a paragraph.
void MendWidow(const std::vector<Cell>& cells, float limit, std::vector<Line>& lines) {
  if (lines.size() < 2) return;
  Line& before = lines[lines.size() - 2];
  const Line& last = lines.back();
  if (!EndsParagraph(cells, last) || EndsParagraph(cells, before) || before.splitsWord || !IsWidow(cells, last)) return;
  for (size_t end = before.end - 1; end > before.begin + 1; end--) {
    if (!CanBreakBetween(cells[end - 1].character.code, cells[end].character.code)) continue;
    float width = 0;
    for (size_t i = before.begin; i < end; i++) width += cells[i].advance;
    const Line shorter = TakeLine(cells, before.begin, width);
    const Line rest = TakeLine(cells, end, limit);
    if (shorter.end == end && rest.end == last.end && !rest.splitsWord) {
      before = shorter;
      lines.back() = rest;
    }
    return;
  }
}

/// The lines of a text at one scale; their measures are those of the full size.
struct Paragraphs {
  Paragraphs(const std::vector<Cell>& cells, const TextStyle& style, float boxWidth, float scale) : scale(scale) {
    float limit = style.wrap && boxWidth > 0 ? boxWidth / scale : std::numeric_limits<float>::infinity();
    for (size_t begin = 0; begin < cells.size(); begin = lines.back().end) {
      lines.push_back(TakeLine(cells, begin, limit));
      MendWidow(cells, limit, lines);
    }
    for (const Line& line : lines) {
      size.x = std::max(size.x, line.width * scale);
      size.y += line.size * scale * Fonts::kLineHeight * (line.end < cells.size() ? style.lineSpacing : 1);
    }
  }

  bool FitIn(Vec2 box) const {
    if (lines.empty()) return true;
    // The blank above the first line and below the last may stick out.
    float blank = (Fonts::kLineHeight - 1) * lines.front().size * scale;
    return (box.x <= 0 || size.x <= box.x + kSlack) && (box.y <= 0 || size.y - blank <= box.y + kSlack) &&
           std::ranges::none_of(lines, &Line::splitsWord);
  }

  std::vector<Line> lines;
  float scale = 1;
  Vec2 size{};
};

Paragraphs BreakToFit(const std::vector<Cell>& cells, const TextStyle& style, Vec2 box) {
  for (float fontSize = style.fontSize;; fontSize--) {
    Paragraphs paragraphs(cells, style, box.x, fontSize / style.fontSize);
    if (!style.bestFit || fontSize - 1 < std::max(style.minSize, 1.0f) || paragraphs.FitIn(box)) return paragraphs;
  }
}

void Place(const Cell& cell, Vec2 pen, float scale, float lineSize, TextLayout& layout) {
  float size = cell.size * scale;
  if (cell.character.quad >= 0) {
    layout.quads[cell.character.quad].rect = {pen.x, pen.y + lineSize * kMiddle - size / 2, size, size};
  } else if (cell.character.code > ' ' && !IsSpace(cell.character.code)) {
    layout.glyphs.push_back({cell.glyph, pen, size, cell.character.color});
  }
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, Rect box) {
  if (!(style.fontSize > 0)) return {};
  RichText rich = style.richText ? RichText::Parse(text) : RichText::Plain(text);
  std::vector<Cell> cells = Measure(rich, style);
  Paragraphs paragraphs = BreakToFit(cells, style, box.Size());
  float scale = paragraphs.scale;

  TextLayout layout{.quads = std::move(rich.quads),
                    .size = paragraphs.size,
                    .fontSize = style.fontSize * scale,
                    .lineCount = static_cast<int>(paragraphs.lines.size()),
                    .overflows = !paragraphs.FitIn(box.Size())};
  Vec2 share = LeadingShare(style.alignment);
  float height = cells.empty() ? layout.fontSize * Fonts::kLineHeight : layout.size.y;
  float top = box.Max().y - (box.height - height) * share.y;
  Vec2 pen{box.x + box.width * share.x, top - layout.fontSize * Fonts::kAscent};
  for (const Line& line : paragraphs.lines) {
    float lineSize = line.size * scale;
    pen = {box.x + (box.width - line.width * scale) * share.x, top - lineSize * Fonts::kAscent};
    for (size_t i = line.begin; i < line.end; i++) {
      Place(cells[i], pen, scale, lineSize, layout);
      pen.x += cells[i].advance * scale;
    }
    top -= lineSize * Fonts::kLineHeight * style.lineSpacing;
  }
  layout.end = pen;
  for (const Cell& cell : cells) {
    const char32_t code = cell.character.code;
    if (cell.character.quad < 0 && code > ' ' && !IsSpace(code) && !cell.glyph.index) layout.missing += code;
  }
  return layout;
}

}  // namespace engine
