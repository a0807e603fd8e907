#include "engine/ui/sprites/sprite.h"

#include <deque>

#include "engine/assets/content.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/sprites/atlas_page.h"

namespace engine {
namespace {

/// The indexes and pages that the bake has made of content/sprites. A page is held while the main scene that first
/// used it lasts; after that only as long as someone else holds it, so that a picture of the title or a movie does not
/// stay in memory for the whole game, and a page is never read twice while it lives.
class Atlases : public Object, public Service<Atlases> {
 public:
  struct Entry {
    static void Describe(Type<Entry>& type) {
      type.Fields<&Entry::name, &Entry::page, &Entry::area, &Entry::size, &Entry::border>();
    }

    std::string name;
    std::string page;
    Vec4 area{};
    Vec2 size{};
    Vec4 border{};
  };

  Atlases() {
    for (const std::string& topic : Content::List("sprites")) {
      std::vector<Entry> listed;
      Content::Load(fmt::format("sprites/{}.json", topic), listed);
      for (const Entry& entry : listed) {
        if (!entries.emplace(entry.name, entry).second) Log::Error("Two sprites are named {}", entry.name);
      }
    }
    Scenes::MainSceneChanging().Add(this, &Atlases::LetGoOfPages);
  }

  std::optional<Entry> Find(const std::string& name) const {
    auto found = entries.find(name);
    return found == entries.end() ? std::nullopt : std::optional(found->second);
  }

  /// Stands for the page's file in Page, which is asked for at every picture.
  uint32_t Number(const std::string& file) {
    const auto [found, isNew] = numbers.emplace(file, static_cast<uint32_t>(pages.size()));
    if (isNew) pages.push_back({.file = file});
    return found->second;
  }

  const std::shared_ptr<const Texture>& Page(uint32_t number) {
    LoadedPage& page = pages.at(number);
    if (!page.held) page.held = page.shared.lock();
    if (!page.held) page.shared = page.held = ReadPage(page.file);
    return page.held;
  }

 private:
  struct LoadedPage {
    std::string file;
    std::shared_ptr<const Texture> held;
    std::weak_ptr<const Texture> shared;
  };

  void LetGoOfPages() {
    for (LoadedPage& page : pages) page.held.reset();
  }

  static std::shared_ptr<const Texture> ReadPage(const std::string& file) {
    std::optional<AtlasPage::Unpacked> read = AtlasPage::Read(Content::Read(file).value_or(""));
    if (!read) {
      Log::Error("Cannot read the atlas page {}", file);
      return std::make_shared<Texture>(1, 1);
    }
    auto page = std::make_shared<Texture>(read->width, read->height, std::move(read->pixels));
    page->sampling.mipmaps = true;
    // Pages are the largest pictures of all: once the device has one, its file is what holds it in main memory.
    page->SetSource([file] {
      std::optional<AtlasPage::Unpacked> again = AtlasPage::Read(Content::Read(file).value_or(""));
      return again ? std::move(again->pixels) : std::vector<Pixel>();
    });
    return page;
  }

  std::unordered_map<std::string, Entry> entries;
  /// By number. Its elements stay in place, so that a page can be handed out by reference.
  std::deque<LoadedPage> pages;
  std::unordered_map<std::string, uint32_t> numbers;
};

}  // namespace

REGISTER_TYPE(Sprite, Asset);

void Sprite::Describe(Type<Sprite>& type) { type.Annotate(AssetKind{.folder = "sprites", .load = Load}); }

std::shared_ptr<Asset> Sprite::Load(const std::string& name) {
  std::optional<Atlases::Entry> entry = Atlases::Instance().Find(name);
  if (!entry) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->page = entry->page;
  sprite->area = {entry->area.x, entry->area.y, entry->area.z, entry->area.w};
  sprite->size = entry->size;
  sprite->border = entry->border;
  return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<const Texture> texture) {
  auto sprite = std::make_shared<Sprite>();
  sprite->size = {texture->Width(), texture->Height()};
  sprite->area = Rect::FromCorners({}, sprite->size);
  sprite->texture = std::move(texture);
  return sprite;
}

const std::shared_ptr<const Texture>& Sprite::GetTexture() const {
  // Only a picture made at run time holds its texture; an atlas page is held by the atlases.
  if (texture) return texture;
  Atlases& atlases = Atlases::Instance();
  // A number is kept along with the atlases that gave it: a new engine has atlases of its own.
  if (pageAtlases.Get() != &atlases) {
    pageAtlases = atlases;
    pageNumber = atlases.Number(page);
  }
  return atlases.Page(pageNumber);
}

Rect Sprite::UvOn(const Texture& picture) const {
  const Vec2 pageSize(picture.Width(), picture.Height());
  return Rect::FromCorners(area.Min() / pageSize, area.Max() / pageSize);
}

Vec2 Sprite::UvAt(const Rect& uv, Vec2 point) { return uv.Min() + uv.Size() * Vec2(point.x, 1 - point.y); }

}  // namespace engine
