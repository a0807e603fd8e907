/*
 * Loads assets through a cache that hands out the same object for the same folder, path and loader
 * class. An asset without a loader is read from a JSON file and the chain of its bases, created,
 * put in the cache and only then filled, base first. Loads can nest, and a stack of recordings
 * gathers the files that each of them rests on. Dropping mutable assets marks the objects that are
 * still held elsewhere, and `Current` exchanges a marked one for a fresh load.
 */
#include "engine/assets/asset.h"

#include <map>
#include <set>

#include "engine/assets/content.h"
#include "engine/assets/unload.h"
#include "engine/core/service.h"

namespace engine {

REGISTER_TYPE(Asset);

// Without a slash, `rfind` gives npos, and adding 1 wraps to 0, so the whole path is the name.
std::string Asset::AssetName() const { return path.substr(path.rfind('/') + 1); }

std::string Asset::ToString() const { return path.empty() ? ClassName() : path; }

/// Holds one object for each path of each kind.
class AssetCache : public Service<AssetCache> {
 public:
  engine::Instance Load(const std::string& path, const TypeInfo& declared) {
    const AssetKind& kind = KindOf(declared);
    // The class is part of the key only for kinds with a loader. A JSON asset asked for as two
    // different classes is one object.
    const Key key{kind.folder, path, kind.load ? declared.FullName() : ""};
    if (const auto found = entries.find(key); found != entries.end()) {
      // A hit reports the files remembered from the first load, so a recording lists them whether
      // or not the asset was cached.
      if (found->second.Get()) Note(found->second.files);
      if (found->second.asset) return found->second.asset;
      if (const std::shared_ptr<Asset> used = found->second.used.lock()) return engine::Instance(used.get());
      // The asset was made on use and has been freed since, so it is loaded anew.
      entries.erase(found);
    }
    Recording recording(*this);
    engine::Instance asset;
    if (kind.load) {
      asset = Keep(key, kind, engine::Instance(kind.load(path).get()));
    } else {
      const std::vector<Layer> layers = ReadLayers(kind.folder, path, declared);
      for (const Layer& layer : layers) recording.files.insert(layer.file);
      asset = Keep(key, kind, Create(layers, declared));
      // It is in the cache already, so assets may refer to each other in a circle.
      if (asset) Fill(asset, layers);
    }
    // Looked up again because filling the asset can run other cache calls, which may have removed
    // the entry.
    if (const auto kept = entries.find(key); asset && kept != entries.end()) {
      kept->second.files.assign(recording.files.begin(), recording.files.end());
    }
    return asset;
  }

  std::vector<std::string> FilesBehind(FunctionRef<void()> work) {
    Recording recording(*this);
    work();
    return {recording.files.begin(), recording.files.end()};
  }

  engine::Instance Refer(const std::string& path, const TypeInfo& declared) {
    if (!IsMadeOnUse(KindOf(declared), path)) return Load(path, declared);
    const engine::Instance unmade = declared.Create();
    Asset& asset = *unmade.As<Asset>();
    asset.path = path;
    asset.dropped = true;
    return unmade;
  }

  engine::Instance Current(const engine::Instance& instance) {
    const Asset* asset = instance.As<Asset>();
    // Loads by the object's own class, which may be more derived than the one first asked for.
    return asset && asset->dropped ? Load(asset->path, instance.Class()) : instance;
  }

  void Unload(const Asset& asset) {
    // Whoever holds the asset keeps it. It is not marked as dropped, so `Current` goes on
    // answering this object, while the next Load makes another.
    std::erase_if(entries, [&](const auto& entry) { return entry.second.Get() == &asset; });
  }

  /// Also forgets the assets made on use that nothing uses any longer.
  void DropMutable() {
    std::erase_if(entries, [](const auto& entry) {
      Asset* asset = entry.second.Get();
      // Marked before its entry goes, as the mark is all that tells later holders to ask for a
      // fresh copy.
      if (asset) asset->dropped = entry.second.isMutable;
      return !asset || entry.second.isMutable;
    });
  }

 private:
  struct Key {
    auto operator<=>(const Key&) const = default;

    std::string folder;
    std::string path;
    /// Two classes with loaders of their own may make different things of one file.
    std::string loadedAs;
  };
  struct Entry {
    /// Empty for an asset that is made on use, which `used` follows instead.
    engine::Instance asset;
    std::weak_ptr<Asset> used;
    bool isMutable;
    /// Of the asset and of all that it loaded while it was read or made.
    std::vector<std::string> files;

    /// Null once an asset made on use has been freed.
    Asset* Get() const { return asset ? asset.As<Asset>() : used.lock().get(); }
  };
  /// Gathers the files behind the assets loaded while it lasts, for itself and for each recording around it.
  struct Recording {
    explicit Recording(AssetCache& cache) : cache(cache) { cache.recordings.push_back(this); }
    // Leaves the stack first, so that Note does not insert the set into itself. Files put straight
    // into this recording reach the surrounding ones only here.
    ~Recording() {
      cache.recordings.pop_back();
      cache.Note(files);
    }
    // The stack holds the recording's address, so a copy would be unknown to it.
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    AssetCache& cache;
    std::set<std::string> files;
  };

  struct Layer {
    std::string file;
    std::shared_ptr<const Json> json;
  };

  static const AssetKind& KindOf(const TypeInfo& declared) {
    static const AssetKind kDataAsset{.isMutable = true};
    const AssetKind* annotated = declared.Annotation<AssetKind>();
    // A class without the annotation gets the default folder and counts as mutable.
    return annotated ? *annotated : kDataAsset;
  }

  static bool IsMadeOnUse(const AssetKind& kind, const std::string& path) {
    return kind.isMadeOnUse && kind.isMadeOnUse(path);
  }

  /// The asset's file behind those of its bases; empty when one of them cannot be had.
  static std::vector<Layer> ReadLayers(const std::string& folder, std::string path, const TypeInfo& declared) {
    std::vector<Layer> layers;
    // Each base is put in front: if A names B and B names C, the result is C, B, A. The chain ends
    // at a file whose "base" is absent or not text, or when the class has a member of that name,
    // which makes it plain data.
    while (true) {
      const std::string file = fmt::format("{}/{}.json", folder, path);
      const bool isCircular = std::ranges::count(layers, file, &Layer::file) > 0;
      const std::shared_ptr<const Json> json = isCircular ? nullptr : Content::ReadJson(file);
      if (!json) {
        const char* fault = isCircular ? "is its own base" : "cannot be loaded";
        // If the asset's own file is missing, `layers` is still empty and the answer is empty
        // without a message here.
        if (!layers.empty()) Log::Error("{}: base: \"{}\" {}", layers.front().file, path, fault);
        return {};
      }
      layers.insert(layers.begin(), {file, json});
      const Json* base = declared.FindMember("base") ? nullptr : json->Find("base");
      if (!base || !base->IsText()) return layers;
      path = base->AsText();
    }
  }

  static engine::Instance Create(const std::vector<Layer>& layers, const TypeInfo& declared) {
    if (layers.empty()) return {};
    engine::Instance asset;
    ContentReader reader(layers.back().file);
    reader.Within("$type", [&] {
      const TypeInfo* type = &declared;
      for (const Layer& layer : layers) {
        // Later layers win, so the "$type" nearest to the asset itself decides, and `declared`
        // serves when no layer names one.
        if (layer.json->Find("$type")) type = &reader.ClassOf(*layer.json, TypeOf<Asset>());
      }
      asset = type->Create();
    });
    return asset;
  }

  static void Fill(const engine::Instance& asset, const std::vector<Layer>& layers) {
    const TypeInfo& type = asset.Class();
    for (const Layer& layer : layers) {
      ContentReader reader(layer.file);
      reader.Within("", [&] {
        // A file that is not an object is read as the class's shorthand, and its expansion
        // supplies the members.
        const Json expanded = layer.json->IsObject() ? Json() : type.ExpandShorthand(*layer.json);
        for (const auto& [name, value] : (expanded.IsNull() ? *layer.json : expanded).AsObject()) {
          const bool isHeading = name == "$type" || (name == "base" && value.IsText() && !type.FindMember(name));
          if (!isHeading) reader.ReadMember(type, asset.Address(), name, value);
        }
      });
    }
    // Runs once, after the last layer, when the members of all layers have been read.
    ContentReader(layers.back().file).Within("", [&] { type.RunAfterLoad(asset.Address()); });
  }

  engine::Instance Keep(const Key& key, const AssetKind& kind, const engine::Instance& instance) {
    Asset* asset = instance.As<Asset>();
    // Nothing is stored for a null asset, so a failed load is tried again on the next request.
    if (!asset) return {};
    asset->path = key.path;
    if (IsMadeOnUse(kind, key.path)) {
      // The share has the same owner as the instance, but the entry holds it weakly and so does
      // not keep the asset alive.
      entries[key] = {{}, std::shared_ptr<Asset>(instance.GetShare(), asset), kind.isMutable};
    } else {
      entries[key] = {instance, {}, kind.isMutable};
    }
    return instance;
  }

  template <class Files>
  void Note(const Files& files) {
    // Reaches every open recording, since an outer load rests on the files of the inner ones too.
    for (Recording* recording : recordings) recording->files.insert(files.begin(), files.end());
  }

  std::map<Key, Entry> entries;
  std::vector<Recording*> recordings;
};

Instance Assets::Load(std::string_view path, const TypeInfo& type) {
  return AssetCache::Instance().Load(std::string(path), type);
}

Instance Assets::Refer(std::string_view path, const TypeInfo& type) {
  return AssetCache::Instance().Refer(std::string(path), type);
}

Instance Assets::Current(const Instance& asset) { return AssetCache::Instance().Current(asset); }

std::vector<std::string> Content::FilesBehind(FunctionRef<void()> work) {
  return AssetCache::Instance().FilesBehind(work);
}

void Assets::DropMutable() { AssetCache::Instance().DropMutable(); }

void Assets::Unload(const Asset& asset) { AssetCache::Instance().Unload(asset); }

}  // namespace engine
