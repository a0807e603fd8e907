#pragma once

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace engine {

class Texture;

/// A picture from content/sprites, known by its file's name alone: `Assets::Load<Sprite>("Icon_heart")`.
class Sprite final : public Asset {
 public:
  static void Describe(Type<Sprite>& type);
  /// Null when there is none of that name.
  static std::shared_ptr<Sprite> Find(std::string_view name) { return Assets::Load<Sprite>(name); }
  /// For a picture made at run time.
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<const Texture> texture);

  /// Its atlas page, which is read on first use.
  const std::shared_ptr<const Texture>& GetTexture() const;
  /// Where it lies on the texture. Min() is its top left corner.
  Rect Uv() const { return UvOn(*GetTexture()); }
  /// The same, for a caller that has its texture at hand: finding that is a look-up by name.
  Rect UvOn(const Texture& texture) const;
  /// As authored, in canvas units.
  Vec2 Size() const { return size; }
  /// The left, bottom, right and top margins that keep their size when it is stretched.
  Vec4 Border() const { return border; }
  bool HasBorder() const { return border != Vec4{}; }
  /// The texture coordinate of a point of the picture: (0, 0) is its bottom left corner and (1, 1) its top right.
  Vec2 UvAt(Vec2 point) const { return UvAt(Uv(), point); }
  /// The same for the picture whose Uv() that is; for many points at once, since Uv() looks up the texture.
  static Vec2 UvAt(const Rect& uv, Vec2 point);

 private:
  static std::shared_ptr<Asset> Load(const std::string& name);

  std::string page;
  /// In the page's pixels.
  Rect area;
  Vec2 size{};
  Vec4 border{};
  mutable std::shared_ptr<const Texture> texture;
  /// Finds the page quicker than its name: asked for at every picture.
  mutable Ref<Object> pageAtlases;
  mutable uint32_t pageNumber = 0;
};

}  // namespace engine
