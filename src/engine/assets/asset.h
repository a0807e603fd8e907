#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/reflect/type.h"

namespace engine {

/// Data that is loaded by its path, exists once, and is shared by all that refer to it.
class Asset : public Object {
 public:
  /// Empty for an asset that was made at run time or written in place.
  const std::string& Path() const { return path; }
  /// The last part of the path.
  std::string AssetName() const;
  std::string ToString() const override;

 private:
  friend class AssetCache;

  std::string path;
  /// The cache has let go of it, so a new instance of a template takes a fresh one.
  bool dropped = false;
};

/// The annotation by which an asset class says where its assets come from. Without it they are files in
/// content/assets/ that name their class in "$type", and the game may change them.
struct AssetKind {
  /// Holds <path>.json. A file may name another as its "base", unless the class has a member of that name.
  std::string folder = "assets";
  /// Replaces the reading of that file. Answers null when there is no such asset.
  std::shared_ptr<Asset> (*load)(const std::string& path) = nullptr;
  /// Mutable assets are dropped when the main scene changes, so that each scene finds them as authored.
  bool isMutable = false;
  /// Picks the paths of assets that are large and can be made again: the cache keeps one only while something uses
  /// it, and a template keeps only its path, so that it is made when the first instance needs it and freed with the
  /// last one.
  bool (*isMadeOnUse)(std::string_view path) = nullptr;
};

namespace Assets {

Instance Load(std::string_view path, const TypeInfo& type);

/// Null when there is no such asset, or when it is of another class.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
  const Instance asset = Load(path, TypeOf<T>());
  T* typed = asset.As<T>();
  return typed ? std::shared_ptr<T>(asset.GetShare(), typed) : nullptr;
}

/// What a template holds for a reference to an asset: the asset itself, or, for one that is made on use, an empty asset
/// of that path that has been dropped already, so that each instance takes the real one through `Current`.
Instance Refer(std::string_view path, const TypeInfo& type);
/// The asset that stands for `asset` now: itself, or its fresh copy once it has been dropped.
Instance Current(const Instance& asset);
void DropMutable();

}  // namespace Assets

}  // namespace engine
