/*
 * Finds content by name, first among mounted contents, then in the source folder and last in the
 * baked one. Parsed JSON and digests are cached by file name, failures included, so a missing file
 * stays missing for them until something is mounted under its name. Plain reads are not cached.
 * The ContentReader functions at the end turn written references into objects, throw when there is
 * none, and collect faults.
 */
#include "engine/assets/content.h"

#include <map>
#include <set>

#include "engine/assets/asset.h"
#include "engine/core/service.h"
#include "engine/scene/templates.h"
#include "engine/scene/tree_builder.h"
#include "engine/system/files.h"

namespace engine {
namespace {

struct ContentFiles : Service<ContentFiles> {
  std::map<std::string, std::string, std::less<>> mounted;
  std::map<std::string, std::shared_ptr<const Json>, std::less<>> parsed;
  /// Why a file in `parsed` is null, with its name.
  std::map<std::string, std::string, std::less<>> faults;
  // An entry without a value records that the file could not be read, which differs from having no
  // entry.
  std::map<std::string, std::optional<uint64_t>, std::less<>> digests;
};

/// Names can come from saves and from the network, so none may lead out of the content folders.
std::optional<std::string> Locate(std::string_view file) {
  // Refuses two dots in a row anywhere, so a name like "a..b" is not found either.
  if (file.find("..") != file.npos) return std::nullopt;
  for (const std::string& root : {Content::SourceDirectory(), Content::BakedDirectory()}) {
    std::string path = fmt::format("{}/{}", root, file);
    // A directory of that name in the first root does not hide a file in the second.
    if (Files::Exists(path) && !Files::IsDirectory(path)) return path;
  }
  return std::nullopt;
}

}  // namespace

namespace {

std::string& ChosenSourceDirectory() {
  static std::string folder;
  return folder;
}

}  // namespace

std::string Content::SourceDirectory() {
  const std::string& chosen = ChosenSourceDirectory();
  // An empty choice means the default, so setting an empty folder goes back to it.
  return chosen.empty() ? Files::ProgramDirectory() + "/content" : chosen;
}

void Content::SetSourceDirectory(std::string folder) { ChosenSourceDirectory() = std::move(folder); }

std::string Content::BakedDirectory() { return Files::ProgramDirectory() + "/baked"; }

bool Content::Exists(std::string_view file) { return ContentFiles::Instance().mounted.contains(file) || Locate(file); }

std::optional<std::string> Content::Read(std::string_view file) {
  const auto& mounted = ContentFiles::Instance().mounted;
  if (const auto found = mounted.find(file); found != mounted.end()) return found->second;
  const std::optional<std::string> path = Locate(file);
  return path ? Files::Read(*path) : std::nullopt;
}

std::optional<std::string> Content::ReadStart(std::string_view file, size_t bytes) {
  const auto& mounted = ContentFiles::Instance().mounted;
  if (const auto found = mounted.find(file); found != mounted.end()) return found->second.substr(0, bytes);
  const std::optional<std::string> path = Locate(file);
  return path ? Files::ReadStart(*path, bytes) : std::nullopt;
}

std::shared_ptr<const Json> Content::ReadJson(std::string_view file) {
  auto& parsed = ContentFiles::Instance().parsed;
  if (const auto found = parsed.find(file); found != parsed.end()) return found->second;
  // The slot is created null before reading, so a failure leaves null behind and later calls
  // return it at once. References into a map stay valid while others are added.
  std::shared_ptr<const Json>& json = parsed[std::string(file)];
  std::string& fault = ContentFiles::Instance().faults[std::string(file)];
  try {
    if (const std::optional<std::string> text = Read(file)) json = std::make_shared<Json>(Json::Parse(*text));
    // A missing file only leaves its reason for ReadFault, whereas an error thrown while reading
    // or parsing is logged too.
    if (!json) fault = fmt::format("{}: there is no such file", file);
  } catch (const std::exception& error) {
    fault = fmt::format("{}: {}", file, error.what());
    Log::Error("{}", fault);
  }
  return json;
}

std::optional<uint64_t> Content::Digest(std::string_view file) {
  auto& digests = ContentFiles::Instance().digests;
  if (const auto found = digests.find(file); found != digests.end()) return found->second;
  std::optional<uint64_t>& digest = digests[std::string(file)];
  if (const std::optional<std::string> text = Read(file)) {
    // FNV-1a, which no library or device can change.
    digest = 0xcbf29ce484222325;
    // The cast matters where char is signed: a byte above 127 would otherwise extend its sign into
    // the upper bits and change the digest. The product wraps at 64 bits.
    for (const char c : *text) *digest = (*digest ^ static_cast<uint8_t>(c)) * 0x100000001b3;
  }
  return digest;
}

std::string Content::ReadFault(std::string_view file) {
  // Reading first ensures that a null result has its entry in `faults`, so the lookup below cannot
  // miss.
  if (ReadJson(file)) return {};
  return ContentFiles::Instance().faults.find(file)->second;
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view ending) {
  // The set sorts the names and merges a file that exists in several places into one.
  std::set<std::string> paths;
  const auto add = [&](std::string_view file) {
    // With the ending ".json", "hero.json" is listed as "hero".
    if (file.ends_with(ending)) paths.emplace(file.substr(0, file.size() - ending.size()));
  };
  for (const std::string& root : {SourceDirectory(), BakedDirectory()}) {
    for (const std::string& file : Files::List(fmt::format("{}/{}", root, folder))) add(file);
  }
  for (const auto& [file, contents] : ContentFiles::Instance().mounted) {
    // The slash keeps a folder "assets" from matching "assets2/a.json", and the + 1 cuts it off
    // the name.
    if (file.starts_with(fmt::format("{}/", folder))) add(std::string_view(file).substr(folder.size() + 1));
  }
  return {paths.begin(), paths.end()};
}

void Content::Mount(std::string file, std::string contents) {
  // Both caches are cleared while `file` still holds the name, as it is moved from below. JSON
  // handed out earlier stays alive with its holders but keeps the old contents.
  ContentFiles::Instance().parsed.erase(file);
  ContentFiles::Instance().digests.erase(file);
  ContentFiles::Instance().mounted[std::move(file)] = std::move(contents);
}

Instance ContentReader::ResolveLink(const std::string& path, const LinkShape& shape) {
  if (!path.starts_with('@')) throw JsonError(fmt::format("\"{}\": a template's path begins with \"@\"", path));
  const std::string_view rest = std::string_view(path).substr(1);
  // The name ends at the next "@" or ":". "@Door@Hinge" gives Door and then "Hinge", as the second
  // "@" is dropped; "@Door:Light" keeps its colon, so ":Light" is followed from the root.
  const std::string_view name = rest.substr(0, rest.find_first_of("@:"));
  const Ref<SceneObject> root = Templates::Load(name);
  if (!root) throw JsonError(fmt::format("there is no template \"{}\"", name));
  std::string_view inside = rest.substr(name.size());
  if (inside.starts_with('@')) inside.remove_prefix(1);
  return TreeBuilder::FollowLink(inside, *root, *root, shape);
}

Instance ContentReader::ResolveAsset(const std::string& path, const TypeInfo& type) {
  const Instance asset = Assets::Load(path, type);
  if (!asset) throw JsonError(fmt::format("there is no {} \"{}\"", type.Name(), path));
  return asset;
}

void ContentReader::Report(const std::string& where, const std::string& message) {
  failed = true;
  const std::string fault = fmt::format("{}: {}{}{}", file, where, where.empty() ? "" : ": ", message);
  // Only the first fault is kept, while each one is logged.
  if (firstFault.empty()) firstFault = fault;
  Log::Error("{}", fault);
}

}  // namespace engine
