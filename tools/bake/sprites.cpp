/*
 * Draws SVG sprites into atlas pages, with one recipe for each topic folder. Draw turns a source
 * into a picture with its size and border, BakeTopic sorts the pictures by height, and Atlas
 * copies them onto pages and notes where each one lies. A page is written out when the next
 * picture finds no room on it, and Finish writes the last page and then the index. One source that
 * cannot be drawn fails its whole topic.
 */
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <sstream>

#include "bake.h"
#include "engine/core/json.h"
#include "engine/render/texture.h"
#include "engine/ui/sprites/atlas_page.h"
#include "engine/ui/sprites/shelf_packer.h"

namespace bake {
namespace {

using engine::Json;
using engine::Pixel;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Raise it when the pages or the index change form.
constexpr int kRevision = 3;
constexpr int kPageSide = 2048;
/// Keeps neighbours from bleeding into each other in the first mipmaps.
constexpr int kGutter = 4;
/// Sprites under this size, and frames, are often shown at their full size on dense screens and get twice the pixels.
constexpr float kSmallSprite = 128;

struct Picture {
  // Clamps to the nearest edge, so At(-3, 5) gives column 0 of row 5. SpreadColour and the gutter
  // copy in Atlas::Add rely on this to reach past the edge. The picture must have at least one
  // pixel.
  Pixel& At(int x, int y) { return pixels[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)]; }

  int width = 0, height = 0;
  std::vector<Pixel> pixels;
};

struct Drawing {
  std::string name;
  // In the units of the SVG; the picture may hold more pixels than that.
  engine::Vec2 size{};
  std::vector<float> border;
  Picture picture;
};

/// The numbers in an attribute of the root element; none when it is missing.
std::vector<float> RootNumbers(const std::string& svg, const std::string& attribute) {
  std::smatch match;
  // White space must come before the name, so "width" does not match inside "stroke-width".
  if (!std::regex_search(svg, match, std::regex("<svg[^>]*\\s" + attribute + "=[\"']([^\"']*)"))) return {};
  std::istringstream numbers(match[1]);
  // Reading stops at the first thing that is not a number, so numbers need spaces between them:
  // "12,8" gives only 12.
  return {std::istream_iterator<float>(numbers), {}};
}

std::vector<float> ReadBorder(const std::string& svg, engine::Vec2 size) {
  std::vector<float> border = RootNumbers(svg, "data-border");
  // No number becomes four zeros, and a single one counts for all sides. "12 8" becomes 12 8 12 8:
  // 12 at the left and right, 8 at the bottom and top.
  if (border.size() <= 1) border.resize(4, border.empty() ? 0 : border[0]);
  if (border.size() == 2) border = {border[0], border[1], border[0], border[1]};
  if (border.size() != 4 || border[0] + border[2] > size.x || border[1] + border[3] > size.y) {
    throw std::runtime_error("data-border must be 1, 2 or 4 numbers (left bottom right top) that fit the picture");
  }
  return border;
}

Picture Rasterize(const std::string& svg, engine::Vec2 size) {
  // The size is the scaled one, and the limit comes to 2032 pixels. Atlas::Add pads that to 2040,
  // which still fits a page side of 2048.
  if (std::max(size.x, size.y) > kPageSide - 4 * kGutter) throw std::runtime_error("too large for an atlas page");
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  Surface surface(IMG_LoadSizedSVG_RW(stream, engine::Round(size.x), engine::Round(size.y)), SDL_FreeSurface);
  SDL_RWclose(stream);
  if (!surface) throw std::runtime_error(IMG_GetError());
  const auto* first = static_cast<const Pixel*>(surface->pixels);
  return {surface->w, surface->h, {first, first + surface->w * surface->h}};
}

/// Gives clear pixels the colour of the shape beside them; filtering would otherwise darken every edge.
void SpreadColour(Picture& picture) {
  for (int y = 0; y < picture.height; y++) {
    for (int x = 0; x < picture.width; x++) {
      Pixel& pixel = picture.At(x, y);
      for (int step = 0; pixel.a == 0 && step < 4 * kGutter; step++) {
        // Looks left, right, up and down at a distance of 1, then of 2, and so on up to 4. Step 5,
        // for example, looks 2 pixels to the right.
        int reach = (step / 4 + 1) * (step % 2 ? 1 : -1);
        Pixel other = step % 4 < 2 ? picture.At(x + reach, y) : picture.At(x, y + reach);
        if (other.a == 0) continue;
        // Alpha stays 0, so a pixel filled here is never a source for another one and the order of
        // the scan does not matter.
        pixel = {other.r, other.g, other.b, 0};
        break;
      }
    }
  }
}

Drawing Draw(const Baker& baker, const std::string& source) try {
  std::string svg = baker.Read(source);
  std::vector<float> width = RootNumbers(svg, "width"), height = RootNumbers(svg, "height");
  if (width.empty() || height.empty()) throw std::runtime_error("the svg element needs a width and a height");
  Drawing drawing{std::filesystem::path(source).stem(), {width[0], height[0]}};
  drawing.border = ReadBorder(svg, drawing.size);

  std::vector<float> scale = RootNumbers(svg, "data-scale");
  // Counts only without data-scale. A sprite of 100 by 60 is then drawn at 200 by 120, and one of
  // 300 by 200 without a border at its own size.
  bool dense = std::ranges::max(drawing.border) > 0 || std::max(width[0], height[0]) < kSmallSprite;
  drawing.picture = Rasterize(svg, drawing.size * (!scale.empty() ? scale[0] : dense ? 2 : 1));
  SpreadColour(drawing.picture);
  return drawing;
} catch (const std::exception& error) {
  throw std::runtime_error(fmt::format("{}: {}", source, error.what()));
}

/// The pages of one topic folder and the index that says where each sprite lies.
class Atlas {
 public:
  explicit Atlas(std::string topic) : topic(std::move(topic)) {}

  void Add(Drawing& drawing) {
    Picture& picture = drawing.picture;
    // Adds a gutter at both ends and rounds up to a multiple of the gutter: 30 becomes 40, and 33
    // becomes 44.
    auto padded = [](int side) { return (side + 3 * kGutter - 1) / kGutter * kGutter; };
    auto corner = packer.Add(padded(picture.width), padded(picture.height));
    // Without room on this page, the picture goes onto a fresh one. If even that has no room,
    // value() below throws.
    if (!corner) {
      FinishPage();
      corner = packer.Add(padded(picture.width), padded(picture.height));
    }
    glm::ivec2 at = corner.value() + kGutter;
    // Runs one gutter past the picture on each side, where At repeats the edge pixels.
    for (int y = -kGutter; y < picture.height + kGutter; y++) {
      for (int x = -kGutter; x < picture.width + kGutter; x++) page.At(at.x + x, at.y + y) = picture.At(x, y);
    }
    // The area is in pixels of the page and leaves out the gutter, while size and border keep the
    // units of the SVG.
    index.push_back(Json::Members{{"name", drawing.name},
                                  {"page", PagePath()},
                                  {"area", Json::Array{at.x, at.y, picture.width, picture.height}},
                                  {"size", Json::Array{drawing.size.x, drawing.size.y}},
                                  {"border", Json::Array(drawing.border.begin(), drawing.border.end())}});
  }

  std::vector<BakedFile> Finish() {
    FinishPage();
    files.push_back({fmt::format("sprites/{}.json", topic), Json(index).Dump()});
    return std::move(files);
  }

 private:
  // The open page's number is the count of pages finished before it, from 0. The index must
  // therefore join the files last, or it would be counted as a page.
  std::string PagePath() const { return engine::AtlasPage::FileName(topic, static_cast<int>(files.size())); }

  void FinishPage() {
    // Takes the used height from the packer, so this has to come before the packer is replaced.
    files.push_back({PagePath(), engine::AtlasPage::Write(page.width, packer.UsedHeight(), page.pixels)});
    packer = engine::ShelfPacker(kPageSide);
    // The same buffer serves the next page, which would otherwise show remains of this one between
    // its pictures.
    std::ranges::fill(page.pixels, Pixel{});
  }

  std::string topic;
  engine::ShelfPacker packer{kPageSide};
  Picture page{kPageSide, kPageSide, std::vector<Pixel>(kPageSide* kPageSide)};
  Json::Array index;
  std::vector<BakedFile> files;
};

std::vector<BakedFile> BakeTopic(const Baker& baker, const std::string& topic,
                                 const std::vector<std::string>& sources) {
  std::vector<Drawing> drawings;
  for (const std::string& source : sources) drawings.push_back(Draw(baker, source));
  // Tallest first, so that pictures of similar height are packed one after another. The stable
  // sort leaves equal heights in the order of the sources, which keeps the pages the same from run
  // to run.
  std::ranges::stable_sort(drawings, std::greater(), [](const Drawing& drawing) { return drawing.picture.height; });
  Atlas atlas(topic);
  for (Drawing& drawing : drawings) atlas.Add(drawing);
  return atlas.Finish();
}

void AddAtlases(Baker& baker) {
  std::map<std::string, std::vector<std::string>> sourcesByTopic;
  for (const std::string& source : baker.Sources("sprites", ".svg")) {
    // The topic is the folder directly below "sprites", however deep the file lies:
    // "sprites/hud/icons/Coin.svg" belongs to "hud".
    sourcesByTopic[std::next(std::filesystem::path(source).begin())->string()].push_back(source);
  }
  // The image library sets itself up on first use, which two threads must not do at once.
  IMG_Init(IMG_INIT_PNG);
  for (const auto& entry : sourcesByTopic) {
    // The recipe copies its entry, because the map is gone by the time it runs.
    baker.Add(
        {.name = "sprites/" + entry.first, .sources = entry.second, .revision = kRevision, .make = [&baker, entry] {
           return BakeTopic(baker, entry.first, entry.second);
         }});
  }
}

const Step kAtlases(AddAtlases);

}  // namespace
}  // namespace bake
