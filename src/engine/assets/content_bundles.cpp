/*
 * Fetches content text by bundle and asset name from a folder or a web server, in two stages.
 * Start waits for the index and ReadIndex keeps it; from then on LoadText hands out a request for
 * each listed asset. A caller awaits Done and then takes Text, where a failed read or download
 * arrives as an empty result, not as an exception.
 */
#include "engine/assets/content_bundles.h"

#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/system/download.h"
#include "engine/system/files.h"

namespace engine {

BundleRequest::BundleRequest(std::string where) : address(std::move(where)), startFrame(Time::Frame()) {
  if (address.starts_with("http://") || address.starts_with("https://")) download = std::make_unique<Download>(address);
}

// Defined here because the header only declares Download, and unique_ptr needs the whole type to
// destroy it.
BundleRequest::~BundleRequest() = default;

bool BundleRequest::IsDone() const { return Time::Frame() > startFrame && (!download || download->IsDone()); }

Wait BundleRequest::Done() const {
  // The condition holds a share of the request, so it outlives a caller that drops it; the request
  // must therefore be owned by a shared_ptr.
  return Until([request = shared_from_this()] { return request->IsDone(); });
}

std::optional<std::string> BundleRequest::Text() const {
  if (!IsDone()) return std::nullopt;
  if (download) return download->Succeeded() ? std::optional(std::string(download->Contents())) : std::nullopt;
  try {
    return Files::Read(address);
  } catch (const FileError& error) {
    Log::Warning("{0}", error.what());
    return std::nullopt;
  }
}

std::string ContentBundles::ShippedFilesDirectory() { return Content::BakedDirectory(); }

void ContentBundles::SetBaseAddress(std::string address) {
  baseAddress = std::move(address);
  if (!baseAddress.ends_with('/')) baseAddress += '/';
}

Routine ContentBundles::Start() {
  index.reset();
  const auto request = std::make_shared<BundleRequest>(baseAddress + "Version.json");
  co_await request->Done();
  if (const std::optional<std::string> text = request->Text()) ReadIndex(*text);
}

void ContentBundles::ReadIndex(const std::string& text) {
  try {
    // Filled apart from the member, so that a fault halfway leaves no partial index.
    Index read;
    ReadJson(read, Json::Parse(text).At("bundles"));
    index = std::move(read);
  } catch (const JsonError& error) {
    Log::Warning("The bundle index at {0} is malformed: {1}", baseAddress, error.what());
  }
}

void ContentBundles::Reset() {
  baseAddress.clear();
  index.reset();
}

std::shared_ptr<BundleRequest> ContentBundles::LoadText(const std::string& bundle, const std::string& asset) const {
  const std::vector<std::string>* assets = index ? index->Find(bundle) : nullptr;
  if (!assets || std::ranges::find(*assets, asset) == assets->end()) return nullptr;
  return std::make_shared<BundleRequest>(fmt::format("{}{}/{}.json", baseAddress, bundle, asset));
}

}  // namespace engine
