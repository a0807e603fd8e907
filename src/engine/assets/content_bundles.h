#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/service.h"
#include "engine/scene/routine.h"

namespace engine {

class Download;

/// One file on its way from a folder or a web server. It never arrives in the frame that asked for it.
class BundleRequest : public std::enable_shared_from_this<BundleRequest> {
 public:
  explicit BundleRequest(std::string address);
  ~BundleRequest();

  /// For `co_await`.
  Wait Done() const;
  /// Nothing until it is done, and after a failure.
  std::optional<std::string> Text() const;

 private:
  bool IsDone() const;

  std::string address;
  int startFrame;
  std::unique_ptr<Download> download;
};

/// Content that can be replaced after shipping. A base address holds the index "Version.json", which lists the assets
/// of each bundle, and a folder for each bundle: "data/common/WeaponItemData.json".
class ContentBundles : public Service<ContentBundles> {
 public:
  /// Holds the shipped bundles, in its folder "AssetBundles".
  static std::string ShippedFilesDirectory();

  /// A folder, or an http or https address.
  void SetBaseAddress(std::string address);
  /// Loads the index.
  Routine Start();
  bool IsIndexLoaded() const { return index.has_value(); }
  void Reset();

  /// Null when the index does not list the asset.
  std::shared_ptr<BundleRequest> LoadText(const std::string& bundle, const std::string& asset) const;

 private:
  using Index = OrderedMap<std::string, std::vector<std::string>>;

  void ReadIndex(const std::string& text);

  std::string baseAddress;
  std::optional<Index> index;
};

}  // namespace engine
