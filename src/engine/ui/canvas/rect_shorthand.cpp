/*
 * Expands a short text such as "center 200 100" into the fields of a RectTransform. ExpandRect
 * splits the text into words, lets Fill or Anchored turn them into a Placement by the first word,
 * and writes that out as JSON. Malformed text ends in a JsonError.
 */
#include <array>

#include "engine/core/text.h"
#include "engine/scene/templates.h"
#include "engine/ui/layout/alignment.h"

namespace engine {
namespace {

using Words = std::span<const std::string_view>;

/// In the order of Alignment.
constexpr std::array<std::string_view, 9> kAnchorNames{"top-left", "top",         "top-right", "left",        "center",
                                                       "right",    "bottom-left", "bottom",    "bottom-right"};

// The defaults stretch over the whole parent with a centred pivot; Fill relies on them and sets
// only position and size.
struct Placement {
  Vec2 anchorMin{}, anchorMax{1}, pivot{0.5f}, position{}, sizeDelta{};
};

float Number(std::string_view word) {
  std::optional<float> number = Text::ParseFloat(word);
  if (!number) throw JsonError(fmt::format("\"{}\" is not a number", word));
  return *number;
}

/// No margins, one for all sides, a horizontal and a vertical one, or left, top, right and bottom.
Placement Fill(Words margins) {
  if (margins.size() == 3 || margins.size() > 4) throw JsonError("\"fill\" takes 0, 1, 2 or 4 margins");
  // The remainder repeats short lists: of two margins, left and right read the first, top and
  // bottom the second. Three would not pair up, hence the refusal above.
  auto margin = [&](size_t side) { return margins.empty() ? 0 : Number(margins[side % margins.size()]); };
  Vec2 low{margin(0), margin(3)}, high{margin(2), margin(1)};
  // "fill 10 20 30 40" gives low (10, 40) and high (30, 20), so position (-10, 10) and sizeDelta
  // (-40, -60): the size is relative to the parent's, and the centre moves by half the difference.
  return {.position = (low - high) / 2.0f, .sizeDelta = -low - high};
}

/// "[x y] width height", where a size of "*" spans the parent and "*-40" is 40 less.
Placement Anchored(std::string_view name, Words numbers) {
  auto found = std::ranges::find(kAnchorNames, name);
  if (found == kAnchorNames.end()) throw JsonError(fmt::format("unknown anchor \"{}\"", name));
  if (numbers.size() != 2 && numbers.size() != 4) throw JsonError("an anchor is followed by [x y] width height");
  Vec2 share = LeadingShare(static_cast<Alignment>(found - kAnchorNames.begin()));
  // Flipped because y grows upwards here, as in Fill, where the bottom margin is the low one.
  Vec2 anchor{share.x, 1 - share.y};

  // One point serves as both anchors and the pivot, so "top-left" puts the rectangle's own top
  // left corner on its parent's, and position is the offset between them.
  Placement placement{anchor, anchor, anchor};
  for (int axis : {0, 1}) {
    if (numbers.size() == 4) placement.position[axis] = Number(numbers[axis]);
    std::string_view size = numbers.last(2)[axis];
    // Only this axis is stretched: "top * 40" is as wide as the parent and 40 high.
    if (size.starts_with('*')) {
      placement.anchorMin[axis] = 0;
      placement.anchorMax[axis] = 1;
      size.remove_prefix(1);
    }
    // A bare "*" is empty by now and leaves the delta at 0; "*-40" leaves "-40".
    if (!size.empty()) placement.sizeDelta[axis] = Number(size);
  }
  return placement;
}

Json ExpandRect(const Json& value) {
  // Six words at most are sound; a seventh is kept only to be refused.
  constexpr size_t kMostWords = 7;
  std::array<std::string_view, kMostWords> kept;
  size_t count = 0;
  for (std::string_view text = value.AsText(); !text.empty() && count < kMostWords;) {
    const size_t start = text.find_first_not_of(' ');
    if (start == text.npos) break;
    text.remove_prefix(start);
    // The last word has no space after it; the minimum turns that "not found" into the end of the
    // text.
    const size_t end = std::min(text.find(' '), text.size());
    kept[count++] = text.substr(0, end);
    text.remove_prefix(end);
  }
  if (count == 0) throw JsonError("expected \"fill\" or an anchor");
  const Words words(kept.data(), count);
  const Words rest = words.subspan(1);
  const Placement placement = words[0] == "fill" ? Fill(rest) : Anchored(words[0], rest);

  Json::Members fields;
  fields.reserve(5);
  auto add = [&](const char* name, Vec2 vector) {
    Json::Array pair;
    pair.reserve(2);
    pair.emplace_back(vector.x);
    pair.emplace_back(vector.y);
    fields.emplace_back(name, std::move(pair));
  };
  add("anchorMin", placement.anchorMin);
  add("anchorMax", placement.anchorMax);
  add("pivot", placement.pivot);
  add("anchoredPosition", placement.position);
  add("sizeDelta", placement.sizeDelta);
  Json::Members expansion;
  expansion.emplace_back("RectTransform", std::move(fields));
  return expansion;
}

}  // namespace

REGISTER_SHORTHAND("rect", ExpandRect);

}  // namespace engine
