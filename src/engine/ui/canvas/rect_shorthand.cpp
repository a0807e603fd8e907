#include "engine/core/text.h"
#include "engine/scene/templates.h"
#include "engine/ui/layout/alignment.h"

namespace engine {
namespace {

using Words = std::span<const std::string>;

/// In the order of Alignment.
constexpr std::array<std::string_view, 9> kAnchorNames{"top-left", "top",         "top-right", "left",        "center",
                                                       "right",    "bottom-left", "bottom",    "bottom-right"};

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
  auto margin = [&](size_t side) { return margins.empty() ? 0 : Number(margins[side % margins.size()]); };
  Vec2 low{margin(0), margin(3)}, high{margin(2), margin(1)};
  return {.position = (low - high) / 2.0f, .sizeDelta = -low - high};
}

/// "[x y] width height", where a size of "*" spans the parent and "*-40" is 40 less.
Placement Anchored(std::string_view name, Words numbers) {
  auto found = std::ranges::find(kAnchorNames, name);
  if (found == kAnchorNames.end()) throw JsonError(fmt::format("unknown anchor \"{}\"", name));
  if (numbers.size() != 2 && numbers.size() != 4) throw JsonError("an anchor is followed by [x y] width height");
  Vec2 share = LeadingShare(static_cast<Alignment>(found - kAnchorNames.begin()));
  Vec2 anchor{share.x, 1 - share.y};

  Placement placement{anchor, anchor, anchor};
  for (int axis : {0, 1}) {
    if (numbers.size() == 4) placement.position[axis] = Number(numbers[axis]);
    std::string_view size = numbers.last(2)[axis];
    if (size.starts_with('*')) {
      placement.anchorMin[axis] = 0;
      placement.anchorMax[axis] = 1;
      size.remove_prefix(1);
    }
    if (!size.empty()) placement.sizeDelta[axis] = Number(size);
  }
  return placement;
}

Json ExpandRect(const Json& value) {
  std::vector<std::string> words = Text::SplitSkippingEmpty(value.AsText(), ' ');
  if (words.empty()) throw JsonError("expected \"fill\" or an anchor");
  Words rest = Words(words).subspan(1);
  Placement placement = words[0] == "fill" ? Fill(rest) : Anchored(words[0], rest);
  auto pair = [](Vec2 vector) { return Json(Json::Array{vector.x, vector.y}); };
  return Json::Members{{"RectTransform", Json::Members{{"anchorMin", pair(placement.anchorMin)},
                                                       {"anchorMax", pair(placement.anchorMax)},
                                                       {"pivot", pair(placement.pivot)},
                                                       {"anchoredPosition", pair(placement.position)},
                                                       {"sizeDelta", pair(placement.sizeDelta)}}}};
}

}  // namespace

REGISTER_SHORTHAND("rect", ExpandRect);

}  // namespace engine
