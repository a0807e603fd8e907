#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "bake.h"
#include "engine/core/json.h"

namespace bake {
namespace {

using engine::Json;

constexpr int kRevision = 2;
constexpr std::string_view kTable = "tables/Data/Common/TalentData.json";
constexpr std::string_view kLayout = "assets/Talent/Disc.json";
constexpr float kSize = 1100;
constexpr float kSection = 275;
/// A node's view: a face of 88 and a margin that makes it a full touch target at the disc's scale.
constexpr float kNodeSize = 104;
constexpr float kLineWidth = 8;
constexpr float kFirstRadius = 135;
constexpr float kRadiusStep = 110;
constexpr float kSideStep = 156;
constexpr char kNodeTemplate[] = "@Heroes/TalentNode";
constexpr char kLineTemplate[] = "@Heroes/TalentLink";

struct Place {
  std::string category;
  int level = 0;
  std::vector<std::string> previous;
  float x = 0, y = 0, side = 0;
};

float Round(float value) { return std::round(value * 10) / 10; }

Json Vector(float x, float y) { return Json::Array{Json(Round(x)), Json(Round(y))}; }

/// A rectangle from the canvas's bottom left corner, as the printer counts its sections.
Json Area(float x, float y, float width, float height) {
  const float half = kSize / 2;
  return Json::Array{Json(Round(x + half - width / 2)), Json(Round(y + half - height / 2)), Json(Round(width)),
                     Json(Round(height))};
}

/// The nodes of every hero's tree by their place on the disc, in the table's order. The heroes share the places.
std::vector<std::pair<std::string, Place>> ReadPlaces(const Json& table) {
  std::map<std::string, std::string> viewOfTalent;
  for (const Json& row : table.Find("CharacterItems")->AsArray()) {
    viewOfTalent[row.Find("ItemID")->AsText()] = row.Find("ViewBindingID")->AsText();
  }
  std::vector<std::pair<std::string, Place>> places;
  for (const Json& row : table.Find("CharacterItems")->AsArray()) {
    const std::string& view = row.Find("ViewBindingID")->AsText();
    if (std::ranges::any_of(places, [&](const auto& place) { return place.first == view; })) continue;
    Place place{row.Find("CategotyID")->AsText(), static_cast<int>(row.Find("Level")->AsInteger())};
    for (const Json& id : row.Find("PreviousNodeID")->AsArray()) {
      const auto linked = viewOfTalent.find(id.AsText());
      if (linked == viewOfTalent.end())
        throw std::runtime_error(fmt::format("{} names no talent {}", view, id.AsText()));
      place.previous.push_back(linked->second);
    }
    places.emplace_back(view, std::move(place));
  }
  return places;
}

/// Branch i of the category list points a quarter turn clockwise of branch i - 1, so that the disc, turned by i
/// quarters, brings it up. A lone node of its depth lines up with the node before it; several share out the width.
void LayOut(const Json& table, std::vector<std::pair<std::string, Place>>& places) {
  std::map<std::string, int> page;
  for (const Json& category : table.Find("CategoryItems")->AsArray()) {
    page.emplace(category.Find("ItemID")->AsText(), static_cast<int>(page.size()));
  }
  std::map<std::pair<std::string, int>, std::vector<Place*>> depths;
  int deepest = 0;
  for (auto& [view, place] : places) {
    if (place.level > 0) depths[{place.category, place.level}].push_back(&place);
    deepest = std::max(deepest, place.level);
  }
  const auto find = [&](const std::string& view) -> const Place* {
    for (const auto& [id, place] : places) {
      if (id == view) return &place;
    }
    return nullptr;
  };
  // Depth by depth, so that the node before a lone one has its place already.
  for (int level = 1; level <= deepest; ++level) {
    for (auto& [key, nodes] : depths) {
      if (key.second != level) continue;
      const auto quarter = page.find(key.first);
      if (quarter == page.end()) throw std::runtime_error(fmt::format("No category {}", key.first));
      const float angle = -std::numbers::pi_v<float> / 2 * static_cast<float>(quarter->second);
      const float upX = -std::sin(angle), upY = std::cos(angle);
      const float radius = kFirstRadius + kRadiusStep * static_cast<float>(level - 1);
      for (size_t k = 0; k < nodes.size(); ++k) {
        Place& place = *nodes[k];
        const Place* before = place.previous.empty() ? nullptr : find(place.previous[0]);
        place.side = nodes.size() == 1 ? (before ? before->side : 0)
                                       : kSideStep * (static_cast<float>(k) - static_cast<float>(nodes.size() - 1) / 2);
        place.x = upX * radius + upY * place.side;
        place.y = upY * radius - upX * place.side;
      }
    }
  }
}

std::vector<BakedFile> MakeLayout(const Baker& baker) {
  const Json table = Json::Parse(baker.Read(std::string(kTable)));
  std::vector<std::pair<std::string, Place>> places = ReadPlaces(table);
  LayOut(table, places);
  Json::Array nodes;
  const auto position = [&](const std::string& view) {
    for (const auto& [id, place] : places) {
      if (id == view) return std::pair(place.x, place.y);
    }
    return std::pair(0.f, 0.f);
  };
  for (const auto& [view, place] : places) {
    for (const std::string& before : place.previous) {
      const auto [x1, y1] = position(before);
      const float dx = place.x - x1, dy = place.y - y1;
      nodes.emplace_back(Json::Members{
          {"index", Json(static_cast<int>(nodes.size()))},
          {"lowDepth", Json(true)},
          {"viewTemplate", Json(kLineTemplate)},
          {"anchoredPosition", Vector((x1 + place.x) / 2, (y1 + place.y) / 2)},
          {"sizeDelta", Vector(std::hypot(dx, dy), kLineWidth)},
          {"localRotation",
           Json::Array{Json(0), Json(0), Json(Round(std::atan2(dy, dx) * 180 / std::numbers::pi_v<float>))}},
          {"rect",
           Area((x1 + place.x) / 2, (y1 + place.y) / 2, std::abs(dx) + kLineWidth, std::abs(dy) + kLineWidth)}});
    }
  }
  // The root is on the disc itself, outside the canvas.
  for (const auto& [view, place] : places) {
    if (place.level == 0) continue;
    nodes.emplace_back(Json::Members{{"index", Json(static_cast<int>(nodes.size()))},
                                     {"viewTemplate", Json(kNodeTemplate)},
                                     {"anchoredPosition", Vector(place.x, place.y)},
                                     {"sizeDelta", Vector(kNodeSize, kNodeSize)},
                                     {"metadata", Json(Json(Json::Members{{"talentID", Json(view)}}).Dump())},
                                     {"rect", Area(place.x, place.y, kNodeSize, kNodeSize)}});
  }
  const Json layout = Json::Members{{"$type", Json("CanvasData")},     {"width", Json(kSize)},
                                    {"height", Json(kSize)},           {"sectionWidth", Json(kSection)},
                                    {"sectionHeight", Json(kSection)}, {"nodeList", Json(std::move(nodes))}};
  return {{std::string(kLayout), layout.Dump(true)}};
}

void AddTalentLayout(Baker& baker) {
  baker.Add({"talent layout", {std::string(kTable)}, kRevision, [&baker] { return MakeLayout(baker); }});
}

const Step kTalentLayout(AddTalentLayout);

}  // namespace
}  // namespace bake
